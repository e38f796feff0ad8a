#include "engine/render/model/MeshPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Colors.h"
#include "engine/render/Environment.h"
#include "engine/render/Gpu.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/render/model/Mesh.h"

namespace ff {
namespace {

unsigned FeaturesOf(const MeshDrawing& drawing) {
    const Material& material = drawing.material;
    const unsigned joints = drawing.mesh.BlendsJoints() ? kShadeFourJoints : kShadeOneJoint;
    return kShadeMesh | (material.texture ? kShadeTextured : 0u) | (material.rim && material.lit ? kShadeRim : 0u) |
           (drawing.skinned ? joints : 0u);
}

// In the order that the shaders name.
std::array<Vec4, 4> LookOf(const MeshDrawing& drawing) {
    const Material& material = drawing.material;
    return {
        ToVec4(material.color * drawing.tint),
        Vec4(material.emissive, material.lit),
        ToVec4(drawing.flash),
        Vec4(material.fogged, material.blend != Material::Blend::kAdditive, 0.0f, 0.0f),
    };
}

void SetPlacement(const Program& program, std::span<const Mat4> matrices) {
    float rows[kMostJoints][3][4];
    for (size_t i = 0; i < matrices.size(); ++i) {
        for (int cell = 0; cell < 12; ++cell) {
            rows[i][cell / 4][cell % 4] = matrices[i][cell % 4][cell / 4];
        }
    }
    glUniform4fv(program.placement, 3 * static_cast<int>(matrices.size()), &rows[0][0][0]);
}

}  // namespace

void MeshPainter::Begin(const View& view, const Lighting& lighting) {
    const float fogDepth = lighting.fogRange.y - lighting.fogRange.x;
    _worldToClip = view.WorldToClip();
    _lighting = {
        Vec4(lighting.sun / std::max(glm::length(lighting.sun), 1e-6f), 0.0f),
        ToVec4(lighting.light.WithAlpha(lighting.fogRange.x)),
        ToVec4(lighting.shade.WithAlpha(fogDepth > 0.0f ? 1.0f / fogDepth : 0.0f)),
        ToVec4(lighting.rim),
        ToVec4(lighting.fog),
        view.lens.IsOrthographic() ? Vec4(-view.Forward(), 0.0f) : Vec4(view.position, 1.0f),
    };
    _wroteDepth = false;
}

void MeshPainter::Draw(const MeshDrawing& drawing) {
    _quads.Flush();
    const Material& material = drawing.material;
    if (material.texture) {
        material.texture->Bind(_gpu);
    }
    // Only the state drawn in is compiled now, and the others as the next picture begins, so that a new effect does
    // not hold up the frame that first shows it, least of all the game's first.
    const unsigned features = FeaturesOf(drawing);
    _met[features] = _met[features] || !_warm[features];

    const Program& program = _gpu.Use(features);
    glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, &_worldToClip[0][0]);
    glUniform4fv(program.lighting, std::ssize(_lighting), &_lighting[0].x);
    glUniform4fv(program.look, 4, &LookOf(drawing)[0].x);
    SetPlacement(program, drawing.placement);

    // A solid mesh that fades still hides its own far side.
    const bool solid = material.blend == Material::Blend::kSolid;
    _gpu.SetState(solid ? DepthUse::kTestAndWrite : DepthUse::kTest, !solid || drawing.tint.a < 1.0f,
                  !material.doubleSided);
    glFrontFace(glm::determinant(glm::mat3(drawing.placement.front())) < 0.0f ? GL_CW : GL_CCW);
    drawing.mesh.Draw(_gpu);
    _wroteDepth = _wroteDepth || solid;
}

void MeshPainter::WarmUp() {
    WarmUp(kShadeMesh);
}

void MeshPainter::WarmUpMet() {
    if (_met.none()) {
        return;
    }
    _quads.Flush();
    for (unsigned features = 0; features < _met.size(); ++features) {
        if (_met[features]) {
            WarmUp(features);
        }
    }
    _met.reset();
}

// Draws nothing, in each state that the program may later meet.
void MeshPainter::WarmUp(unsigned features) {
    if (_warm[features]) {
        return;
    }
    _warm[features] = true;
    const DrawCounters counters = _gpu.counters;
    const Mesh point({MeshVertex{}}, {0, 0, 0});
    _gpu.Use(features);
    for (const auto& [depth, blended] :
         {std::pair(DepthUse::kTestAndWrite, false), {DepthUse::kTestAndWrite, true}, {DepthUse::kTest, true}}) {
        _gpu.SetState(depth, blended, true);
        point.Draw(_gpu);
    }
    _gpu.counters = counters;
}

}  // namespace ff
