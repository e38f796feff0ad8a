/*
 * Lists the forms that the recipes call for and builds the model of each. BuildFigure sculpts the
 * body at the rig's own scale, brings body and joints to the figure's size, and then adds nodes,
 * mesh, markers and clips to the file. Every part has to use the same size, or skin, skeleton and
 * markers would no longer fit together.
 */
#include "tools/content/models/Figures.h"

#include "tools/content/models/Choreography.h"
#include "tools/content/sculpt/Sculptor.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace ff::builder {
namespace {

constexpr float kCreaseDegrees = 65.0f;
// From this rank on the game asks for a skill's clips with "_G6" after their names.
constexpr int kTopGrade = 6;

Surface SculptBody(const Recipes& recipes, const Form& form, const Skeleton& skeleton) {
    Sculptor sculptor(recipes, form.rank, skeleton.JointsByName());
    Chisel chisel{.bone = "Hips", .creaseDegrees = kCreaseDegrees};
    for (const Element& body : form.figure.Children("Body")) {
        chisel.Learn(recipes.Named("Palette", body, "palette"));
        sculptor.SculptChildren(body, chisel);
    }
    if (sculptor.Result().empty()) {
        form.figure.Refuse("it has no <Body>");
    }
    // Runs once on the joined surface, as a face of one body may lie inside another.
    RemoveBuriedFaces(sculptor.Result());
    return std::move(sculptor.Result());
}

// The places that the game looks for by name, and the two that frame the portrait.
void AddMarkers(GlbFile& file, const Element& rig, float size) {
    // Shot and the camera target are derived from this point: a hit at (0, 2, 0) gives a default
    // shot at (0, 2, 0.6) and a target at (0, 1, 0).
    const Vec3 hit = rig.Vector("Hit");
    const Vec3 face = rig.Vector("Face");
    const std::pair<const char*, Vec3> markers[] = {
        {"Root", Vec3(0.0f)},
        {"Top", rig.Vector("Top")},
        {"Hit", hit},
        {"Shot", rig.Vector("Shot", hit + Vec3(0.0f, 0.0f, 0.6f))},
        {"CH_CameraTarget", hit * 0.5f},
        {"Face", face},
        {"PortraitCamera", face + Vec3(0.4f, 0.12f, 0.9f) * rig.Number("portraitDistance", 4.0f)},
    };
    for (const auto& [name, position] : markers) {
        // Scaled last, so the offsets above are in the rig's units and grow with the figure.
        file.nodes.push_back({.name = name, .position = position * size});
    }
}

void AddClips(GlbFile& file, const Form& form, std::vector<GlbClip> clips) {
    for (GlbClip& clip : clips) {
        // Has to be asked before the figure's name goes in front.
        const bool isSkill = clip.name.starts_with("skill");
        clip.name = form.figure.Text("name") + "_" + clip.name;
        file.clips.push_back(clip);
        // Both names are kept: at rank 6, skill1 of a figure called Wolf yields Wolf_skill1 and
        // Wolf_skill1_G6.
        if (isSkill && form.rank >= kTopGrade) {
            file.clips.push_back(clip);
            file.clips.back().name += "_G6";
        }
    }
}

}  // namespace

std::vector<Form> AllForms(const Recipes& recipes) {
    std::vector<Form> forms;
    for (const Element& figure : recipes.All("Figure")) {
        if (!figure.Has("ranks")) {
            forms.push_back({figure, figure.Text("name")});
        }
        // Runs zero times for a figure without ranks, which was added above under its bare name.
        // With three ranks the names end in _1, _2 and _3.
        for (int rank = 1; rank <= figure.Whole("ranks", 0); ++rank) {
            forms.push_back({figure, fmt::format("{}_{}", figure.Text("name"), rank), rank});
        }
    }
    return forms;
}

GlbFile BuildFigure(const Recipes& recipes, const Form& form) {
    const Element rig = recipes.Named("Rig", form.figure, "rig");
    const float size = form.figure.Number("size", 1.0f);
    Skeleton skeleton = Skeleton::FromRig(rig);
    Surface body = SculptBody(recipes, form, skeleton);
    Transform(body, glm::scale(Mat4(1.0f), Vec3(size)));
    // Comes after the sculpting, which needs the unscaled joints, and before Nodes and
    // Choreograph, which take the scaled ones.
    for (Vec3& joint : skeleton.joints) {
        joint *= size;
    }

    GlbFile file{.nodes = skeleton.Nodes(), .shadowRadius = rig.Number("shadow", 0.55f) * size};
    file.meshes.push_back({"Skin", std::move(body), Finish::kSkinned});
    AddMarkers(file, rig, size);
    AddClips(file, form, Choreograph(recipes, form.figure, skeleton, size));
    return file;
}

}  // namespace ff::builder
