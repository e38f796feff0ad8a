// A running fingerprint (64-bit FNV-1a) for telling whether something changed. It is no defence against tampering.
#pragma once

#include <cstdint>
#include <string_view>

namespace ff::builder {

class Digest {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes) {
            Mix(static_cast<unsigned char>(byte));
        }
        // Tells "ab", "c" from "a", "bc".
        Mix(bytes.size());
    }

    uint64_t Value() const { return _value; }

private:
    void Mix(uint64_t value) { _value = (_value ^ value) * 0x100000001b3; }

    uint64_t _value = 0xcbf29ce484222325;
};

}  // namespace ff::builder
