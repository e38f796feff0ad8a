/*
 * Turns mesh drawings into calls in a draw list. Draw copies what a mesh needs into _sent and
 * _placements, and the listed call later gives that copy to Send, which sets the GL state and
 * draws. Begin sets the view and light that later calls of Draw copy, while BeginPicture empties
 * both stores and so must not come while a list that reads them has yet to run. Draw also notes in
 * _met the shader variants that are not yet warm, and WarmUpMet readies those.
 */
#include "engine/render/model/MeshPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Colors.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/Gpu.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace ff {
namespace {

// The bits name a shader variant and also index _warm and _met. A rim needs light, so an unlit
// material gets none, and the number of joints matters only when the drawing is skinned.
unsigned FeaturesOf(const MeshDrawing& drawing) {
    const Material& material = drawing.material;
    const unsigned joints = drawing.mesh.BlendsJoints() ? kShadeFourJoints : kShadeOneJoint;
    return kShadeMesh | (material.texture ? kShadeTextured : 0u) | (material.rim && material.lit ? kShadeRim : 0u) |
           (drawing.skinned ? joints : 0u);
}

// In the order that the shaders name.
std::array<Vec4, 4> LookOf(const MeshDrawing& drawing) {
    const Material& material = drawing.material;
    // Flags travel as 0 or 1 in components that are otherwise free: lit beside the emissive
    // colour, and in the last vector fogged, then 0 for an additive blend and 1 for the others.
    return {
        ToVec4(material.color * drawing.tint),
        Vec4(material.emissive, material.lit),
        ToVec4(drawing.flash),
        Vec4(material.fogged, material.blend != Material::Blend::kAdditive, 0.0f, 0.0f),
    };
}

// Sends three rows of four for each matrix, as the fourth row of an affine matrix is (0, 0, 0, 1).
// glm indexes by column first, so cell 7, which is row 1 and column 3, comes from
// matrices[i][3][1], the y of the translation. There must be no more than kMostJoints matrices, or
// they overrun the local array.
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

MeshPainter::MeshPainter(Gpu& gpu, QuadBatch& quads, DrawList& list) : _gpu(gpu), _quads(quads), _list(list) {}

void MeshPainter::Begin(const View& view, const Lighting& lighting) {
    const float fogDepth = lighting.fogRange.y - lighting.fogRange.x;
    _worldToClip = view.WorldToClip();
    // The floor under the sun's length avoids a division by zero. Fog start and inverse depth
    // travel as alphas: a range from 10 to 50 gives 10 and 0.025, and an empty or reversed range
    // gives 0 for the latter. In the last vector, w tells a direction (0) from a position (1).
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
    // Quads gathered before this mesh must go ahead of it, or the order of drawing would change.
    _quads.Flush();
    // Only the state drawn in is compiled now, and the others as the next picture begins, so that a new effect does
    // not hold up the frame that first shows it, least of all the game's first.
    const unsigned features = FeaturesOf(drawing);
    _met[features] = _met[features] || !_warm[features];

    // A solid mesh that fades still hides its own far side.
    const Material& material = drawing.material;
    const bool solid = material.blend == Material::Blend::kSolid;
    // Values are copied because the list runs later, when the caller's matrices may be gone:
    // MeshView::Draw passes a local array. A solid material with a tint alpha of 0.5 is both solid
    // and blended, so it writes depth while it fades. At least one matrix is required, as the
    // first decides the mirroring.
    const Sent& sent = _sent.emplace_back(Sent{
        .mesh = &drawing.mesh,
        .texture = material.texture.get(),
        .features = features,
        .look = LookOf(drawing),
        .worldToClip = _worldToClip,
        .lighting = _lighting,
        .firstPlacement = _placements.size(),
        .placements = drawing.placement.size(),
        .solid = solid,
        .blended = !solid || drawing.tint.a < 1.0f,
        .culled = !material.doubleSided,
        .mirrored = glm::determinant(glm::mat3(drawing.placement.front())) < 0.0f,
    });
    _placements.insert(_placements.end(), drawing.placement.begin(), drawing.placement.end());
    // Captures an index and not the reference, because _sent may grow and move its items before
    // the list runs.
    _list.Draw([this, index = _sent.size() - 1] { Send(_sent[index]); }, drawing.mesh.Stamp(),
               sent.texture ? sent.texture->Stamp() : 0, features, sent.look, sent.worldToClip, sent.lighting,
               sent.solid, sent.blended, sent.culled, sent.mirrored);
    _list.MixDrawn(drawing.placement);
    _wroteDepth = _wroteDepth || solid;
}

void MeshPainter::Send(const Sent& sent) {
    if (sent.texture) {
        sent.texture->Bind(_gpu);
    }
    const Program& program = _gpu.Use(sent.features);
    glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, &sent.worldToClip[0][0]);
    glUniform4fv(program.lighting, std::ssize(sent.lighting), &sent.lighting[0].x);
    glUniform4fv(program.look, std::ssize(sent.look), &sent.look[0].x);
    SetPlacement(program, std::span(_placements).subspan(sent.firstPlacement, sent.placements));
    _gpu.SetState(sent.solid ? DepthUse::kTestAndWrite : DepthUse::kTest, sent.blended, sent.culled);
    // A mirrored placement reverses the winding of the triangles, so the front face is switched to
    // keep culling the far side.
    _gpu.SetClockwiseFront(sent.mirrored);
    sent.mesh->Draw(_gpu);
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

void MeshPainter::BeginPicture() {
    _sent.clear();
    _placements.clear();
}

// Draws nothing, in each state that the program may later meet.
void MeshPainter::WarmUp(unsigned features) {
    if (_warm[features]) {
        return;
    }
    _warm[features] = true;
    _list.Insist();
    _list.Prepare([this, features] {
        const DrawCounters counters = _gpu.counters;
        _gpu.Use(features);
        // These are the combinations that Draw can ask for: solid, solid while fading, and
        // see-through. Depth testing alone without blending cannot arise, since whatever is not
        // solid is blended.
        for (const auto& [depth, blended] :
             {std::pair(DepthUse::kTestAndWrite, false), {DepthUse::kTestAndWrite, true}, {DepthUse::kTest, true}}) {
            _gpu.SetState(depth, blended, true);
            // All three corners are the same vertex, so the triangle covers no pixels.
            _point.Draw(_gpu);
        }
        // Puts the counters back, so that these draws are not counted with the picture's own.
        _gpu.counters = counters;
    });
}

}  // namespace ff
