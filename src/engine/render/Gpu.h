// The renderer's hold on the GL context: its programs, the objects it has made and the work it has sent.
//
// Every program writes premultiplied colour, so one blend function serves normal and additive drawing alike. That
// matters to a software rasteriser, which compiles a new routine for each combination of states.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/render/DrawCounters.h"
#include "engine/render/GpuName.h"
#include "engine/render/Shaders.h"

namespace ff {

enum class DepthUse { kIgnore, kTest, kTestAndWrite };

struct VertexField {
    VertexSlot slot;
    int count;
    unsigned type;
    bool normalized;
    size_t offset;
};

// Tells the current vertex array how to read the current vertex buffer.
void DescribeVertices(int stride, std::initializer_list<VertexField> fields);

class Gpu {
public:
    Gpu() = default;
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    GpuName Make(GpuName::Kind kind);
    // Leaves the new buffer bound to the target.
    GpuName MakeBuffer(unsigned target, std::span<const std::byte> contents);
    void DeleteAbandoned();

    // Makes the program with those ShaderFeature bits current, building it on first use.
    const Program& Use(unsigned features);
    void SetState(DepthUse depth, bool blended, bool culled);
    // Draws from the current vertex array.
    void DrawTriangles(int indexCount, unsigned indexType);

    DrawCounters counters;

private:
    std::shared_ptr<GpuName::Bin> _bin = std::make_shared<GpuName::Bin>();
    std::vector<GpuName::Entry> _made;
    std::array<Program, kShaderVariants> _programs;
};

}  // namespace ff
