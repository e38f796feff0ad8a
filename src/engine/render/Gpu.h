// The renderer's hold on the GL context: its programs, the objects it has made and the work it has sent.
//
// Every program writes premultiplied colour, so one blend function serves normal and additive drawing alike. That
// matters to a software rasteriser, which compiles a new routine for each combination of states.
#pragma once

#include <array>
#include <cstdint>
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
    Gpu() { Forget(); }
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
    void SetDepthWrite(bool on);
    // Which way round a triangle faces the eye when its corners go clockwise on screen.
    void SetClockwiseFront(bool clockwise);
    // What the context holds is unknown from here on. Call it as a picture begins: code of others may use the context
    // between pictures. Until then, a state that is set as it stands makes no GL call.
    void Forget();
    // Draws from the current vertex array.
    void DrawTriangles(int indexCount, unsigned indexType);

    DrawCounters counters;

private:
    enum Flag : uint8_t { kDepthTest, kDepthWrite, kBlend, kCull, kClockwise, kFlagCount };
    enum class Known : int8_t { kUnknown = -1, kOff, kOn };

    // Whether the flag had to change.
    bool Change(Flag flag, bool on);

    std::array<Known, kFlagCount> _flags;
    static constexpr unsigned kUnknownProgram = ~0u;

    unsigned _program = kUnknownProgram;
    std::shared_ptr<GpuName::Bin> _bin = std::make_shared<GpuName::Bin>();
    std::vector<GpuName::Entry> _made;
    std::array<Program, kShaderVariants> _programs;
};

}  // namespace ff
