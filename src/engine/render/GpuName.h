// Ownership of one GL object. The object is made on first drawing, so its owner also works with no GL context.
#pragma once

#include <memory>
#include <vector>

namespace ff {

class GpuName {
public:
    enum class Kind { kTexture, kBuffer, kVertexArray, kFramebuffer, kRenderbuffer };

    struct Entry {
        Kind kind = Kind::kTexture;
        unsigned id = 0;

        bool operator==(const Entry&) const = default;
    };
    // The objects that lost their owner, which the renderer deletes when it next draws.
    using Bin = std::vector<Entry>;

    GpuName() = default;
    GpuName(Entry entry, std::weak_ptr<Bin> bin) : _entry(entry), _bin(std::move(bin)) {}
    GpuName(GpuName&& other) noexcept = default;
    GpuName& operator=(GpuName&& other) noexcept;
    ~GpuName();

    explicit operator bool() const { return !_bin.expired(); }
    unsigned Id() const { return _entry.id; }

private:
    Entry _entry;
    std::weak_ptr<Bin> _bin;
};

}  // namespace ff
