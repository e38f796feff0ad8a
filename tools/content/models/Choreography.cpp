/*
 * Makes the clips of one figure by playing named motions on a Take and raising game events between
 * them. AllClips keeps the common clips first, then those of the figure's attacks and skills,
 * which both end in Deliver. Deliver looks up the kind of delivery and splits the action into a
 * start and an arrival clip if the figure has to travel; LandHits adds the hits. Each clip begins
 * from a fresh Take of the same style, so none depends on the one before.
 */
#include "tools/content/models/Choreography.h"

#include "tools/content/models/Take.h"

#include <fmt/format.h>

#include <algorithm>

namespace ff::builder {
namespace {

constexpr float kRecoverySeconds = 0.18f;
// Serves both as the camera's time in the event and as the length of the hold after it, so the two
// stay equal.
constexpr float kPullBackSeconds = 0.2f;

// How an <Attack> or a <Skill> reaches its targets.
struct Delivery {
    // The value of an action's "by" that picks this row.
    std::string_view name;
    // Empty for a figure that stays where it is.
    const char* moveEvent;
    const char* hitEvent;
    // Empty where the landing of the last missile ends the action.
    const char* endEvent;
    // The first hit's motion, then the two that take turns.
    std::array<const char*, 3> motions;
};

constexpr Delivery kDeliveries[] = {
    {"strike", "MoveToNormalAttack", "SkillAttacked", "ReturnPosition", {"blow", "blow2", "blow"}},
    {"sweep", "Evt_MoveToEnemyCenter", "SkillAttacked", "ReturnPosition", {"sweep", "sweep", "sweep"}},
    {"slam", "Evt_MoveToBattleRoot", "SkillAttacked", "ReturnPosition", {"sweep", "sweep", "sweep"}},
    {"shoot", "", "MissileTargetCharacter", "", {"shot", "shot", "shot"}},
    {"cast", "", "SkillAttacked", "EndAnimationEvent", {"cast", "pulse", "pulse"}},
};

const Delivery& DeliveryOf(const Element& action) {
    action.Allow("by hits finish effect cinematic");
    const auto found = std::ranges::find(kDeliveries, action.Text("by"), &Delivery::name);
    // The dereference below relies on Refuse not returning.
    if (found == std::end(kDeliveries)) {
        action.Refuse("by is strike, sweep, slam, shoot or cast");
    }
    return *found;
}

// Serves one figure for a single call of AllClips, which moves the clips out. It refers to the
// figure and the skeleton without copying them, so both must outlive it.
class Choreographer {
public:
    Choreographer(const Recipes& recipes, const Element& figure, const Skeleton& skeleton, float size)
        : _figure(figure), _style(recipes, figure), _skeleton(skeleton), _size(size) {}

    std::vector<GlbClip> AllClips() {
        for (const char* name : {"idle", "stand", "run", "dash", "stun", "die"}) {
            Keep(name, Take(_style).Play(name));
        }
        for (const char* name : {"damage", "stand1"}) {
            Keep(name, Take(_style).Play(name).Settle(kRecoverySeconds));
        }
        if (_figure.Flag("boss")) {
            Take appear(_style);
            appear.StartLike("lurk").Raise("AddEffectFromString", "kB01_appear");
            Keep("appear", appear.Play("appear").Settle(2.0f * kRecoverySeconds));
        }
        for (const Element& attack : _figure.Children("Attack")) {
            AddAttack(attack);
        }
        int slot = 0;
        for (const Element& skill : _figure.Children("Skill")) {
            // Slots count from 1 in the order of the elements. AddClips in Figures.cpp recognises
            // these clips by their "skill" prefix.
            AddSkill(skill, fmt::format("skill{}", ++slot));
        }
        return std::move(_clips);
    }

private:
    void Keep(std::string name, const Take& take) { _clips.push_back(take.Clip(std::move(name), _skeleton, _size)); }

    void AddAttack(const Element& attack) {
        Take start(_style);
        // Only a figure that travels gets ready first; the others go straight to their hits.
        if (*DeliveryOf(attack).moveEvent) {
            start.Play("ready");
        }
        Deliver(attack, start, "attack_start", "attack1");
    }

    void AddSkill(const Element& skill, const std::string& name) {
        const bool cinematic = skill.Flag("cinematic");
        Take start(_style);
        // Monsters use their skills too often for the camera to dwell on them.
        const bool closeUp = _figure.Has("ranks");
        if (closeUp) {
            // Whoever stands nearer the camera would cover the caster.
            start.Raise("SetCameraTargetThis", cinematic ? "6,0.3" : "7,0.3").Raise("MyTeamHide");
        }
        if (cinematic) {
            start.Raise("HideBG").Raise("EnemyTeamHide").Raise("SetTimeScale", 0.6f);
            start.Raise("AddEffectFromString", "kfxBG_LineYellow");
        }
        start.Raise("AddEffectFromString", _figure.Text("aura", "kSkill01")).Play("gather");
        if (cinematic) {
            // Undoes the slow motion and the hiding from above before the hits are delivered. An
            // event added to one block needs its counterpart in the other.
            start.Raise("SetTimeScale", 1.0f).Raise("ShowBG").Raise("EnemyTeamShow");
        }
        if (closeUp) {
            // The team comes back only once the camera has drawn away from it.
            start.Raise("SetCameraTargetCenter", fmt::format("10,{}", kPullBackSeconds));
            start.Hold(kPullBackSeconds).Raise("MyTeamShow");
        }
        if (skill.Has("effect")) {
            start.Raise("AddEffectToEnemyPlace", skill.Text("effect"));
        }
        Deliver(skill, start, name + "_start", name);
    }

    // A figure that has to travel lands its hits in a second clip, which the game plays on arrival.
    void Deliver(const Element& action, Take& start, const std::string& startName, const std::string& arrivalName) {
        const Delivery& delivery = DeliveryOf(action);
        if (!*delivery.moveEvent) {
            Keep(startName, LandHits(action, start));
            return;
        }
        // The arrival clip is named before the move is raised, so the game already knows what
        // follows when the figure sets off.
        Keep(startName, start.Raise("NextAnimation", arrivalName).Raise(delivery.moveEvent).Hold(0.05f));
        // The temporary Take lives until Keep returns, so the reference that LandHits passes on is
        // still valid there.
        Keep(arrivalName, LandHits(action, Take(_style).StartLike("dash")));
    }

    static Take& LandHits(const Element& action, Take& take) {
        const Delivery& delivery = DeliveryOf(action);
        const int hits = action.Whole("hits", 1);
        for (int hit = 0; hit < hits; ++hit) {
            // The first hit takes motion 0, then odd hits take 1 and even ones 2. Four strikes are
            // blow, blow2, blow, blow2.
            const std::string usual = delivery.motions[hit == 0 ? 0 : 2 - hit % 2];
            // A "finish" replaces the motion of the last hit, which is also the first if there is
            // just one. The hit event stays the same.
            take.Play(hit == hits - 1 ? action.Text("finish", usual) : usual, delivery.hitEvent);
        }
        take.Settle(kRecoverySeconds);
        if (*delivery.endEvent) {
            take.Raise(delivery.endEvent).Hold(0.05f);
        }
        return take;
    }

    const Element& _figure;
    Style _style;
    const Skeleton& _skeleton;
    float _size;
    std::vector<GlbClip> _clips;
};

}  // namespace

std::vector<GlbClip> Choreograph(const Recipes& recipes, const Element& figure, const Skeleton& skeleton, float size) {
    return Choreographer(recipes, figure, skeleton, size).AllClips();
}

}  // namespace ff::builder
