/*
 * Builds shader programs from two pairs of sources, one for quads and one for meshes, each cut to
 * a set of feature bits by #if. Preamble turns the bits into defines that go ahead of both stages,
 * and BuildProgram compiles and links them and looks up the uniforms. Colours are premultiplied
 * throughout, so colour with alpha 0 adds light. Nothing is cached here: each call makes a new
 * program, which the caller must keep.
 */
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/base/Log.h"

namespace ff {
namespace {

// Location 6 leaves 3 to 5 to the mesh shader's own attributes. As the outline is flat, a triangle
// takes it from its last vertex and does not blend the corners'.
constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 6) in vec4 outline;
uniform mat4 worldToClip;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vOutline;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
    vOutline = outline;
})";

// With an opaque white letter and a half-covering red outline (0.5, 0, 0, 0.5), vOutline is (0.5,
// 0, 0, -0.5). A black texel of alpha 1 gives (0, 0, 0, 1) plus that, which is the outline itself;
// at a white one the share is 1 - 1 = 0. The grey weights add up to 1 and alpha is left alone, so
// the colour stays premultiplied.
constexpr const char* kQuadFragment = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vOutline;
out vec4 result;

void main() {
    result = vColor;
#if TEXTURED
    vec4 texel = texture(picture, vUv);
    // An outlined glyph is white where the letter covers and black where only its outline does, so that alpha less red
    // is the outline's share. Its outline colour takes away the alpha that the letter's colour gives that share; every
    // other quad's is nothing, which leaves it as it was.
    result = result * texel + vOutline * (texel.a - texel.r);
#endif
#if GREYSCALE
    result.rgb = vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11)));
#endif
})";

// The layout of these two arrays is that of MeshLook and MeshLighting.
constexpr const char* kMeshUniforms = R"(
uniform vec4 look[4];
#define TINT look[0]
#define EMISSIVE look[1].rgb
#define LIT look[1].a
#define FLASH look[2]
#define FOGGED look[3].x
#define COVERS look[3].y

uniform vec4 lighting[6];
#define SUN lighting[0].xyz
#define LIGHT lighting[1].rgb
#define FOG_START lighting[1].a
#define SHADE lighting[2].rgb
#define FOG_SLOPE lighting[2].a
#define RIM_COLOR lighting[3].rgb
#define FOG_COLOR lighting[4].rgb
#define EYE lighting[5]
)";

// A fragment is base * light + added, so that everything but the light itself is settled at the vertices.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
uniform mat4 worldToClip;
// Three rows for the object, or for each joint.
uniform vec4 placement[PLACEMENT_ROWS];
out vec4 vBase;
#if TEXTURED
out vec2 vUv;
#endif
#if TEXTURED || RIM
out vec3 vAdded;
#endif
#if RIM
out vec2 vFacing;
#endif

mat3x4 Placement(float joint) {
    int row = int(joint) * 3;
    return mat3x4(placement[row], placement[row + 1], placement[row + 2]);
}

void main() {
#if FOUR_JOINTS
    mat3x4 rows = Placement(joints.x) * weights.x + Placement(joints.y) * weights.y +
                  Placement(joints.z) * weights.z + Placement(joints.w) * weights.w;
#elif ONE_JOINT
    mat3x4 rows = Placement(joints.x);
#else
    mat3x4 rows = Placement(0.0);
#endif
    vec3 world = vec4(position, 1.0) * rows;
    vec3 outward = vec4(normal, 0.0) * rows;
    outward *= inversesqrt(max(dot(outward, outward), 1e-20));
    gl_Position = worldToClip * vec4(world, 1.0);

    float fog = clamp((gl_Position.w - FOG_START) * FOG_SLOPE, 0.0, 1.0) * FOGGED;
    vec4 base = color * TINT;
    vec3 added = mix(mix(EMISSIVE, FLASH.rgb, FLASH.a), FOG_COLOR * COVERS, fog) * base.a;
    vBase = vec4(base.rgb * (1.0 - FLASH.a) * (1.0 - fog), COVERS) * base.a;
#if RIM
    vFacing = vec2(dot(outward, SUN), dot(outward, normalize(EYE.xyz - world * EYE.w)));
#else
    vBase.rgb *= mix(vec3(1.0), mix(SHADE, LIGHT, smoothstep(-0.3, 0.8, dot(outward, SUN))), LIT);
#endif
#if TEXTURED
    vUv = uv;
#endif
#if TEXTURED || RIM
    vAdded = added;
#else
    vBase.rgb += added;
#endif
})";

// The inputs must stand under the same #if as the outputs of kMeshVertex, or the stages no longer
// match. Without RIM the light is already in vBase; with it, tone is worked out here and runs
// slightly past both ends: 0.6 + 0.24 + 0.2 = 1.04 facing the sun, -0.24 + 0.2 = -0.04 facing
// away. vAdded takes the texel's alpha, so fog and flash keep their colour but stop where the
// picture is clear.
constexpr const char* kMeshFragment = R"(
uniform sampler2D picture;
in vec4 vBase;
#if TEXTURED
in vec2 vUv;
#endif
#if TEXTURED || RIM
in vec3 vAdded;
#endif
#if RIM
in vec2 vFacing;
#endif
out vec4 result;

void main() {
    result = vBase;
    float cover = 1.0;
#if TEXTURED
    vec4 texel = texture(picture, vUv);
    result *= texel;
    cover = texel.a;
#endif
#if RIM
    // The light reaches well round, and the rim avoids undersides: either would draw a line across a face.
    float tone = smoothstep(-0.42, -0.08, vFacing.x) * 0.6 + vFacing.x * 0.24 + 0.2;
    float rim = (1.0 - smoothstep(0.12, 0.42, vFacing.y)) * clamp(vFacing.x + 0.6, 0.0, 1.0);
    result.rgb = result.rgb * mix(SHADE, LIGHT, tone) + (result.rgb * 0.6 + result.a * 0.4) * RIM_COLOR * rim;
#endif
#if TEXTURED || RIM
    result.rgb += vAdded * cover;
#endif
})";

// Each switch is defined even when off, as GLSL ES takes an undefined name in #if for an error.
// The #version line must open the source, so nothing may go before this text.
std::string Preamble(unsigned features) {
    constexpr std::pair<const char*, ShaderFeature> kSwitches[] = {
        {"TEXTURED", kShadeTextured},  {"GREYSCALE", kShadeGreyscale},    {"RIM", kShadeRim},
        {"ONE_JOINT", kShadeOneJoint}, {"FOUR_JOINTS", kShadeFourJoints},
    };
    std::string text = "#version 300 es\nprecision highp float;\n";
    for (const auto& [name, feature] : kSwitches) {
        text += fmt::format("#define {} {}\n", name, features & feature ? 1 : 0);
    }
    const bool skinned = features & (kShadeOneJoint | kShadeFourJoints);
    text += fmt::format("#define PLACEMENT_ROWS {}\n", skinned ? 3 * kMostJoints : 3);
    return features & kShadeMesh ? text + kMeshUniforms : text;
}

// Logs the driver's reason when a shader or a program has not come out well.
void CheckBuilt(GLuint id, GLenum status, void (*getStatus)(GLuint, GLenum, GLint*),
                void (*getReason)(GLuint, GLsizei, GLsizei*, GLchar*), std::string_view failure) {
    GLint built = GL_FALSE;
    getStatus(id, status, &built);
    if (!built) {
        char reason[1024] = "";
        getReason(id, sizeof reason, nullptr, reason);
        Log::Fault("{}: {}", failure, reason);
    }
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    CheckBuilt(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "A shader does not compile");
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program lets go of it.
    glDeleteShader(shader);
}

}  // namespace

Program BuildProgram(unsigned features) {
    const std::string preamble = Preamble(features);
    const bool mesh = features & kShadeMesh;
    const GLuint id = glCreateProgram();
    Attach(id, GL_VERTEX_SHADER, preamble + (mesh ? kMeshVertex : kQuadVertex));
    Attach(id, GL_FRAGMENT_SHADER, preamble + (mesh ? kMeshFragment : kQuadFragment));
    glLinkProgram(id);
    CheckBuilt(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "A shader program does not link");
    // A uniform that the program lacks gets -1, which glUniform calls ignore; of these a quad
    // program has only worldToClip. The sampler is not looked up: it starts at 0 and so reads
    // texture unit 0.
    return {id, glGetUniformLocation(id, "worldToClip"), glGetUniformLocation(id, "placement"),
            glGetUniformLocation(id, "look"), glGetUniformLocation(id, "lighting")};
}

}  // namespace ff
