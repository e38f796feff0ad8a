/*
 * Loads each hero's built model through the engine and reports missing bones, missing clips, clip
 * events that name an unknown sound or effect, and actions that do not fit their skill.
 * ModelChecker handles one hero at a time: Check sets the current row and model, and the other
 * methods read them. Clips are looked up through UseClip, which checks their events on the way, so
 * that following an action with ActionFault also covers the events of every clip it reaches.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/tables/EffectID.h"
#include "engine/assets/ListedSource.h"
#include "engine/render/model/ModelData.h"
#include "engine/scene/World.h"
#include "tools/content/checks/ActionCheck.h"
#include "tools/content/checks/Checks.h"

namespace ff::builder {

namespace {

// The effect rows place theirs at these.
constexpr std::string_view kBones[] = {"Top", "Hit", "Shot", "Root"};
// Short names: UseClip puts the hero's code before them.
constexpr const char* kPlainClips[] = {"idle", "run", "dash", "damage", "die", "stun", "stand", "stand1"};

// Joins the hero's column that holds a skill's id to the clip with which that skill's action
// starts.
struct ActionColumn {
    const char* skillColumn;
    const char* firstClip;
};

constexpr ActionColumn kActions[] = {
    {"AttackSkillID", "attack_start"}, {"Skill1_ID", "skill1_start"}, {"Skill2_ID", "skill2_start"}};

// Lets the engine read the built files, so that what is checked is what the game would load.
class BuiltSource : public ListedSource {
public:
    // PathsOf is static because it runs for the base's constructor, before _files is set. The
    // files are referred to, not copied, and must outlive this source.
    explicit BuiltSource(const FileSet& files) : ListedSource("built", PathsOf(files)), _files(files) {}

private:
    static std::vector<std::string> PathsOf(const FileSet& files) {
        std::vector<std::string> paths;
        for (const auto& [path, bytes] : files) {
            paths.push_back(path);
        }
        return paths;
    }

    std::optional<std::string> ReadListed(const std::string& path) const override { return _files.at(path); }

    const FileSet& _files;
};

class ModelChecker {
public:
    ModelChecker(const GameData& data, const FileSet& files, Problems& problems)
        : _data(data), _files(files), _problems(problems), _source(std::make_shared<BuiltSource>(files)) {}

    void Check(const DataRow& hero) {
        // Set before anything else, because Complain and the lookups read it. It points into the
        // GameData, which must stay alive during the check.
        _hero = &hero;
        // A missing model is CheckAssets' to report, and one in another format than glTF cannot be looked into.
        const std::string path = FindBuilt(_files, kModelFolder + hero.Text("Res"));
        // A missing model gives an empty path, which fails this test too.
        if (!path.ends_with(".glb")) {
            return;
        }
        _model = LoadModel({_source, path});
        if (!_model) {
            Complain("is damaged");
            return;
        }
        CheckBones();
        for (const char* shortName : kPlainClips) {
            RequireClip(shortName);
        }
        // The cell is read as text, so both ways of writing a true value are accepted, as in
        // CheckHero.
        if (hero.Text("IsBoss") == "true" || hero.Text("IsBoss") == "1") {
            RequireClip("appear");
        }
        CheckActions();
    }

private:
    // The place is the hero's row even when the fault lies in a clip, so the message names the
    // model as well.
    void Complain(const std::string& fault) {
        _problems.Add(_hero->place, fmt::format("the model {} {}", _hero->Text("Res"), fault));
    }

    void CheckBones() {
        for (const std::string_view bone : kBones) {
            if (std::ranges::count(_model->nodes, bone, &ModelNode::name) == 0) {
                Complain(fmt::format("has no child '{}'", bone));
            }
        }
    }

    void RequireClip(const std::string& shortName) {
        if (!UseClip(shortName)) {
            Complain(fmt::format("has no clip '{}'", shortName));
        }
    }

    void CheckActions() {
        for (const auto& [skillColumn, firstClip] : kActions) {
            // A skill that is not found is passed over: either the hero has none, or CheckRows
            // reports the id.
            const DataRow* skill = _data.Find("Skill", _hero->Int(skillColumn));
            if (!skill) {
                continue;
            }
            // The finder goes through UseClip, so the clips of an action have their events checked
            // as they are followed. A filled Missile cell makes it a missile skill.
            const std::string fault = ActionFault([this](const std::string& shortName) { return UseClip(shortName); },
                                                  firstClip, skill->Int("Count"), !skill->Text("Missile").empty());
            if (!fault.empty()) {
                Complain(fault);
            }
        }
    }

    // Finds a clip where the game would, and checks what its events name.
    const Clip* UseClip(const std::string& shortName) {
        // The code is the part before the first underscore, or the whole name without one. For a
        // Res of "abc_x", "idle" becomes "abc_idle".
        const std::string code = _hero->Text("Res").substr(0, _hero->Text("Res").find('_'));
        // For a hero of Grade 6, "skill1_start" becomes "abc_skill1_start_G6", while
        // "attack_start" gets no ending.
        const bool hasOwnCopy = _hero->Int("Grade") == 6 && shortName.find("skill") != shortName.npos;
        const std::string name = fmt::format("{}_{}{}", code, shortName, hasOwnCopy ? "_G6" : "");

        // A clip inside the model comes before a bundled one of the same name.
        const auto inModel = std::ranges::find(_model->clips, name, [](const auto& clip) { return clip->name; });
        const Clip* clip = inModel != _model->clips.end() ? inModel->get() : FindBundledClip(code, name);
        if (clip) {
            std::ranges::for_each(clip->events, [this](const ClipEvent& event) { CheckEvent(event); });
        }
        return clip;
    }

    const Clip* FindBundledClip(const std::string& code, const std::string& name) const {
        const std::string path =
            FindBuilt(_files, fmt::format("bundled/BundleData/Arts/Character/Animation/{}/{}", code, name));
        // The handle from LoadClip ends with this line; the plain pointer relies on the World in
        // CheckModels to keep the clip alive.
        return path.empty() ? nullptr : LoadClip({_source, path}).get();
    }

    void CheckEvent(const ClipEvent& event) {
        const auto* text = std::get_if<std::string>(&event.argument);
        const auto* number = std::get_if<int>(&event.argument);
        // An event may name its effect by text or by number; a number is turned into the name that
        // EffectInfo rows use. An argument of any other kind is looked up as an empty name.
        const std::string named = text ? *text : number ? std::string(EnumName(static_cast<EffectID>(*number))) : "";
        if (event.name == "PlaySound" && !HasSound(_files, named)) {
            Complain(fmt::format("plays the sound '{}', which does not exist", named));
        } else if (event.name.starts_with("Add") && !HasEffectRow(_data, named)) {
            Complain(fmt::format("shows the effect '{}', which has no row", named));
        }
    }

    const GameData& _data;
    const FileSet& _files;
    Problems& _problems;
    std::shared_ptr<const AssetSource> _source;
    // Null until the first Check.
    const DataRow* _hero = nullptr;
    std::shared_ptr<const ModelData> _model;
};

}  // namespace

void CheckModels(const GameData& data, const FileSet& files, Problems& problems) {
    // Owns what the engine loads.
    const World world;
    // Declared after the World, so that it lets go of its last model before the World is
    // destroyed. One checker serves all heroes, so the built files are listed once.
    ModelChecker checker(data, files, problems);
    for (const DataRow& hero : data.Rows("Hero")) {
        checker.Check(hero);
    }
}

}  // namespace ff::builder
