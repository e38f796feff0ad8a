#include "engine/render/DrawList.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstring>

namespace ff {
namespace {

constexpr uint64_t kPrimeA = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrimeB = 0xC2B2AE3D27D4EB4Full;

uint64_t Round(uint64_t hash, uint64_t word) {
    return std::rotl(hash ^ (word * kPrimeB), 31) * kPrimeA;
}

}  // namespace

// Pictures may be made on other threads.
uint64_t NewDrawStamp() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

uint64_t DrawList::Mixed(uint64_t hash, std::span<const std::byte> bytes) {
    const std::byte* data = bytes.data();
    size_t left = bytes.size();
    // A frame's vertices are tens of kilobytes: four lanes that do not wait on one another take them at about four
    // times the pace of one.
    constexpr size_t kLanes = 4;
    if (left >= kLanes * sizeof(uint64_t)) {
        std::array<uint64_t, kLanes> lanes{hash, hash ^ kPrimeA, hash ^ kPrimeB, hash + kPrimeA};
        for (; left >= sizeof(lanes); left -= sizeof(lanes), data += sizeof(lanes)) {
            std::array<uint64_t, kLanes> words{};
            std::memcpy(words.data(), data, sizeof(words));
            for (size_t lane = 0; lane < kLanes; ++lane) {
                lanes[lane] = Round(lanes[lane], words[lane]);
            }
        }
        for (const uint64_t lane : lanes) {
            hash = Round(hash, lane);
        }
    }
    for (; left >= sizeof(uint64_t); left -= sizeof(uint64_t), data += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, data, sizeof(word));
        hash = Round(hash, word);
    }
    // The length goes in too, so that a value cut short never hashes like one that is not.
    uint64_t tail = 0;
    std::memcpy(&tail, data, left);
    return Round(Round(hash, tail), bytes.size());
}

void DrawList::Cover() {
    _firstShown = _steps.size();
    _drawn = 0;
}

uint64_t DrawList::Hash() const {
    return Mixed(_prepared, std::as_bytes(std::span(&_drawn, 1)));
}

void DrawList::Run() {
    _coveredSteps = 0;
    for (size_t i = 0; i < _steps.size(); ++i) {
        if (_steps[i].draws && i < _firstShown && !_insists) {
            ++_coveredSteps;
            continue;
        }
        _steps[i].step();
    }
    Clear();
}

void DrawList::Clear() {
    _steps.clear();
    _firstShown = 0;
    _prepared = 0;
    _drawn = 0;
    _insists = false;
}

}  // namespace ff
