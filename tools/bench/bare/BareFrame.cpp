/*
 * Builds a shader program, a texture and a vertex buffer once, in the constructor, so that Draw
 * has nothing to do but set state and issue two draw calls. The buffer holds the small triangles
 * first and the full-screen layers after them, and Draw picks each part by its vertex range: the
 * triangles opaque, then the layers blended over them. The GL names belong to the context that was
 * current at construction, so that context must be current again for Draw and for the destructor.
 */
#include "tools/bench/bare/BareFrame.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <stdexcept>
#include <vector>

namespace ff::bench {
namespace {

constexpr int kLayers = 3;
// Two triangles of three vertices cover the screen once, so the three layers take 18 vertices.
constexpr int kLayerVertices = kLayers * 6;
constexpr int kTriangleColumns = 100;
constexpr int kTriangleRows = 80;
// 100 by 80 triangles make 24,000 vertices, which is also the index at which Draw starts the
// layers.
constexpr int kTriangleVertices = kTriangleColumns * kTriangleRows * 3;
// The two legs of a triangle. A grid cell is 12.8 by 9 pixels in a 1280 by 720 window, so
// neighbours do not overlap.
constexpr float kTriangleSidePixels = 8.0f;
constexpr int kTexturePixels = 256;

// The version line must be the first thing in the source, so nothing may come between the opening
// bracket and it.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
out vec2 uv;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    uv = position * 0.5 + 0.5;
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(picture, uv);
})";

// A stage that does not compile makes the link fail, so the one check after linking covers both
// shaders.
GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // The shader is only marked here: GL keeps it while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw std::runtime_error("the bare frame's program does not link");
    }
    return program;
}

// The triangles, and then the layers.
std::vector<glm::vec2> Vertices() {
    // Clip space is 2 units across whatever the window's size, so 8 pixels become 16 / 1280 =
    // 0.0125 across and 16 / 720 = 0.022 up.
    const glm::vec2 side = 2.0f * kTriangleSidePixels / glm::vec2(kWindowWidth, kWindowHeight);
    std::vector<glm::vec2> vertices;
    for (int row = 0; row < kTriangleRows; ++row) {
        for (int column = 0; column < kTriangleColumns; ++column) {
            const glm::vec2 corner = 2.0f * glm::vec2(column, row) / glm::vec2(kTriangleColumns, kTriangleRows) - 1.0f;
            vertices.insert(vertices.end(), {corner, {corner.x + side.x, corner.y}, {corner.x, corner.y + side.y}});
        }
    }
    // Draw counts on the layers coming after the last triangle.
    for (int layer = 0; layer < kLayers; ++layer) {
        vertices.insert(vertices.end(), {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}});
    }
    return vertices;
}

}  // namespace

BareFrame::BareFrame() : _program(BuildProgram()) {
    // Alpha is 128 as well, so the colour is already multiplied by it, as the blending in Draw
    // expects.
    const std::vector<uint8_t> halfGrey(size_t{4} * kTexturePixels * kTexturePixels, 128);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTexturePixels, kTexturePixels, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 halfGrey.data());
    // The default filter reads mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    const std::vector<glm::vec2> vertices = Vertices();
    glGenVertexArrays(1, &_layout);
    // Bound before the attribute calls below, which are recorded in it; Draw then needs to bind
    // nothing else for its vertices.
    glBindVertexArray(_layout);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(glm::vec2), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

BareFrame::~BareFrame() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_layout);
    glDeleteTextures(1, &_texture);
    glDeleteProgram(_program);
}

void BareFrame::Draw() const {
    // The game may have drawn in this context.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The scissor test would also limit the clear, so this comes before it. Blending is off for
    // the triangles and comes back for the layers.
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE, GL_DITHER, GL_BLEND}) {
        glDisable(capability);
    }
    glViewport(0, 0, kWindowWidth, kWindowHeight);
    glClear(GL_COLOR_BUFFER_BIT);

    glUseProgram(_program);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_layout);
    glDrawArrays(GL_TRIANGLES, 0, kTriangleVertices);
    glEnable(GL_BLEND);
    // A layer adds its colour to what its alpha leaves of the picture: over black, three layers
    // give about 0.50, 0.75 and 0.88.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, kTriangleVertices, kLayerVertices);
    glFinish();
}

}  // namespace ff::bench
