#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

namespace ff {
namespace {

struct Calls {
    void (*make)(GLsizei, GLuint*);
    void (*remove)(GLsizei, const GLuint*);
};

// In the order of GpuName::Kind.
const Calls kCalls[] = {
    {glGenTextures, glDeleteTextures},           {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},   {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
};

void Delete(GpuName::Entry entry) {
    kCalls[static_cast<int>(entry.kind)].remove(1, &entry.id);
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace

void DescribeVertices(int stride, std::initializer_list<VertexField> fields) {
    for (const VertexField& field : fields) {
        glEnableVertexAttribArray(field.slot);
        glVertexAttribPointer(field.slot, field.count, field.type, field.normalized, stride,
                              reinterpret_cast<const void*>(field.offset));
    }
}

Gpu::~Gpu() {
    std::ranges::for_each(_made, Delete);
    for (const Program& program : _programs) {
        glDeleteProgram(program.id);
    }
}

GpuName Gpu::Make(GpuName::Kind kind) {
    GpuName::Entry& entry = _made.emplace_back(GpuName::Entry{kind});
    kCalls[static_cast<int>(kind)].make(1, &entry.id);
    return {entry, _bin};
}

GpuName Gpu::MakeBuffer(unsigned target, std::span<const std::byte> contents) {
    GpuName buffer = Make(GpuName::Kind::kBuffer);
    glBindBuffer(target, buffer.Id());
    glBufferData(target, std::ssize(contents), contents.data(), GL_STATIC_DRAW);
    return buffer;
}

void Gpu::DeleteAbandoned() {
    for (const GpuName::Entry& entry : *_bin) {
        Delete(entry);
        std::erase(_made, entry);
    }
    _bin->clear();
}

const Program& Gpu::Use(unsigned features) {
    Program& program = _programs[features];
    if (program.id == 0) {
        program = BuildProgram(features);
    }
    glUseProgram(program.id);
    return program;
}

void Gpu::SetState(DepthUse depth, bool blended, bool culled) {
    Switch(GL_DEPTH_TEST, depth != DepthUse::kIgnore);
    glDepthMask(depth == DepthUse::kTestAndWrite);
    Switch(GL_BLEND, blended);
    Switch(GL_CULL_FACE, culled);
}

void Gpu::DrawTriangles(int indexCount, unsigned indexType) {
    glDrawElements(GL_TRIANGLES, indexCount, indexType, nullptr);
    ++counters.calls;
    counters.triangles += indexCount / 3;
}

}  // namespace ff
