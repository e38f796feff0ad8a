// The GL work of one picture, held back until it is known whether the picture differs from the one on screen.
//
// Each step is added with what it draws with, by value, and that goes into a hash: two lists that would draw the
// same picture hash alike, so a picture that matches the one on screen need not be drawn again. A drawing step that
// something opaque later covers entirely is left out, and its part of the hash with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

namespace ff {

// A number that nothing else drawn with has had: what a draw list knows a texture or a mesh by, since another may
// later be made at the same address.
uint64_t NewDrawStamp();

class DrawList {
public:
    using Step = std::function<void()>;

    // Readies what later steps draw in: a clearing, a viewport, a clip, a compiled state. It is always run.
    template <class... Key>
    void Prepare(Step step, const Key&... key) {
        (MixInto(_prepared, key), ...);
        _steps.push_back({std::move(step), false});
    }
    // Draws into the picture. MixDrawn adds what else it draws with, such as its vertices.
    template <class... Key>
    void Draw(Step step, const Key&... key) {
        (MixInto(_drawn, key), ...);
        _steps.push_back({std::move(step), true});
    }
    // Keys and values are hashed byte by byte, so they must have no padding.
    template <class T, size_t N>
    void MixDrawn(std::span<T, N> values) {
        static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
        _drawn = Mixed(_drawn, std::as_bytes(values));
    }

    // What is drawn from here on hides all that was drawn before.
    void Cover();
    // The list does work besides drawing, so it must run even when the picture would be the same, and in full.
    void Insist() { _insists = true; }
    bool Insists() const { return _insists; }

    uint64_t Hash() const;
    // Runs the steps in order, less the covered ones, and empties the list.
    void Run();
    // Empties it without running anything.
    void Clear();

    // Of the last run: how many drawing steps were left out because they were covered.
    int CoveredSteps() const { return _coveredSteps; }

private:
    struct Entry {
        Step step;
        bool draws;
    };

    static uint64_t Mixed(uint64_t hash, std::span<const std::byte> bytes);
    template <class T>
    static void MixInto(uint64_t& hash, const T& value) {
        static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
        hash = Mixed(hash, std::as_bytes(std::span(&value, 1)));
    }

    std::vector<Entry> _steps;
    // Drawing steps before this one are covered.
    size_t _firstShown = 0;
    uint64_t _prepared = 0;
    uint64_t _drawn = 0;
    bool _insists = false;
    int _coveredSteps = 0;
};

}  // namespace ff
