/*
 * Remembers the program and flags it last set in the GL context and sends only what differs.
 * SetState, SetDepthWrite and SetClockwiseFront go through Change, while Use compares program ids.
 * Make lists each new object in _made; once its GpuName has gone, the object waits in the shared
 * bin until DeleteAbandoned.
 */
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

// Indexed by Gpu::Flag. The zeros stand for depth writing and winding, which have GL calls of
// their own and never reach Switch.
constexpr GLenum kCapabilities[] = {GL_DEPTH_TEST, 0, GL_BLEND, GL_CULL_FACE, 0};

}  // namespace

void DescribeVertices(int stride, std::initializer_list<VertexField> fields) {
    for (const VertexField& field : fields) {
        glEnableVertexAttribArray(field.slot);
        glVertexAttribPointer(field.slot, field.count, field.type, field.normalized, stride,
                              reinterpret_cast<const void*>(field.offset));
    }
}

// Objects still in the bin are in _made too, so they are deleted once, here. Names that outlive
// the bin then do nothing.
Gpu::~Gpu() {
    std::ranges::for_each(_made, Delete);
    for (const Program& program : _programs) {
        glDeleteProgram(program.id);
    }
}

GpuName Gpu::Make(GpuName::Kind kind) {
    // The id is written straight into _made, and the name takes a copy of the finished entry.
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
        // GL may hand out the same id again, and a stale entry would make the destructor delete
        // the newer object.
        std::erase(_made, entry);
    }
    _bin->clear();
}

const Program& Gpu::Use(unsigned features) {
    Program& program = _programs[features];
    if (program.id == 0) {
        program = BuildProgram(features);
    }
    if (_program != program.id) {
        glUseProgram(program.id);
        _program = program.id;
    }
    return program;
}

void Gpu::SetState(DepthUse depth, bool blended, bool culled) {
    for (const auto& [flag, on] :
         {std::pair(kDepthTest, depth != DepthUse::kIgnore), {kBlend, blended}, {kCull, culled}}) {
        if (Change(flag, on)) {
            Switch(kCapabilities[flag], on);
        }
    }
    SetDepthWrite(depth == DepthUse::kTestAndWrite);
}

void Gpu::SetDepthWrite(bool on) {
    if (Change(kDepthWrite, on)) {
        glDepthMask(on ? GL_TRUE : GL_FALSE);
    }
}

void Gpu::SetClockwiseFront(bool clockwise) {
    if (Change(kClockwise, clockwise)) {
        glFrontFace(clockwise ? GL_CW : GL_CCW);
    }
}

void Gpu::Forget() {
    // Unknown equals neither on nor off, so the next Change of each flag reports true and its GL
    // call is made.
    _flags.fill(Known::kUnknown);
    _program = kUnknownProgram;
}

bool Gpu::Change(Flag flag, bool on) {
    const Known wanted = on ? Known::kOn : Known::kOff;
    if (_flags[flag] == wanted) {
        return false;
    }
    _flags[flag] = wanted;
    return true;
}

void Gpu::DrawTriangles(int indexCount, unsigned indexType) {
    // The null pointer means the start of the index buffer that the current vertex array holds.
    glDrawElements(GL_TRIANGLES, indexCount, indexType, nullptr);
    ++counters.calls;
    counters.triangles += indexCount / 3;
}

}  // namespace ff
