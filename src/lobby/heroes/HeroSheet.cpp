/*
 * Fills the widgets that the hero pages share from a table row and a set of power parts. Show()
 * clears the previous hero, keeps the new row in _hero and builds the model, texts, stats and
 * skill buttons from it. The skill callbacks read _hero later, so a tip belongs to the hero shown
 * last, and a press after Clear() does nothing.
 */
#include "lobby/heroes/HeroSheet.h"

#include <algorithm>

#include "core/display/TranscendenceMark.h"
#include "core/display/UICharacter.h"
#include "core/tables/SkillRows.h"
#include "core/text/Texts.h"
#include "core/util/CardLook.h"
#include "engine/ui/HitArea.h"

namespace ff {
namespace {

constexpr float kEffectScale = 330.0f;
constexpr float kGripRadius = 0.8f;
// The capsule's centre is set at half this height, 2.1 / 2 = 1.05, so that it rises from the
// model's origin and is not centred on it.
constexpr float kGripHeight = 2.1f;

constexpr std::pair<CardType, std::string_view> kClassNames[] = {
    {CardType::eCT_Tanker, "HeroInfoUI_HeroType_Defence"},     {CardType::eCT_Attack, "HeroInfoUI_HeroType_Attack"},
    {CardType::eCT_Magic, "HeroInfoUI_HeroType_Magic"},        {CardType::eCT_Support, "HeroInfoUI_HeroType_Support"},
    {CardType::eCT_Versatile, "HeroInfoUI_HeroType_AllRound"},
};

// A type that is not listed gives an empty text, which leaves the class label blank.
std::string ClassName(CardType type) {
    for (const auto& [listed, key] : kClassNames) {
        if (listed == type) {
            return GameText(key);
        }
    }
    return "";
}

// These are the endings of text keys, so their spelling has to match the text table letter by
// letter.
constexpr std::pair<CardType, std::string_view> kPageClassNames[] = {
    {CardType::eCT_Tanker, "DeffenceType"},     {CardType::eCT_Attack, "AttackType"},
    {CardType::eCT_Magic, "MagicType"},         {CardType::eCT_Support, "SuportType"},
    {CardType::eCT_Versatile, "AllaroundType"},
};

}  // namespace

REGISTER_COMPONENT(HeroSheet);

// `hero` must be a found row, since its fields are read without a check.
void HeroSheet::Show(RowPtr<Hero> hero, const PowerParts& power, int beyond) {
    // Takes the old model off the stand first; otherwise the new one would join it there.
    Clear();
    _hero = std::move(hero);
    ShowModel(beyond);
    _label_HeroName->SetText(Format("{0} {1}", _hero->Title, _hero->Name));
    _stars->Show(_hero->Grade, _hero->IsAwakeHero);
    _sprite_HeroType->SetSpriteName(CardString::GetTypeIcon(_hero->Type));
    Label_HeroType->SetText(ClassName(_hero->Type));

    _label_AttackPoint->SetText(StatText(power, &HeroPower::attack));
    _label_DefencePoint->SetText(StatText(power, &HeroPower::defence));
    _label_Hp->SetText(StatText(power, &HeroPower::hp));
    _label_AttackSpeed->SetText(StatText(power, &HeroPower::attackSpeed));

    const bool hasSkills = std::ranges::any_of(_hero->_skill, [](const auto& skill) { return skill != nullptr; });
    Obj_SkillHeading->SetActive(hasSkills);
    // The layout needs a button and an icon for each entry of the row's skill array, in the same
    // order.
    for (size_t i = 0; i < _hero->_skill.size(); ++i) {
        const bool hasSkill = _hero->_skill[i] != nullptr;
        _activeSkill.at(i)->SetSpriteName(hasSkill ? _hero->_skillIcon[i] : "");
        // A hero without that skill, such as one that is only there to be spent, has no box for it either.
        Button_Skill.at(i)->SetActive(hasSkill);
    }
}

void HeroSheet::Clear() {
    _hero = nullptr;
    _heroObjDummy->DestroyChildren();
}

void HeroSheet::ShowModel(int beyond) {
    // Without a model only this step ends early; Show() still fills in the texts and stats.
    UICharacter* model = UICharacter::Create(_hero->Res, _heroObjDummy);
    if (!model) {
        return;
    }
    model->SetParticleScale(kEffectScale);
    // At this size a player will also take the hero by the head or the feet.
    model->Owner().GetOrAdd<HitArea>().SetCapsule(kGripRadius, kGripHeight, {0.0f, kGripHeight / 2.0f, 0.0f});
    if (const std::optional<EffectID> mark = TranscendenceMark(beyond)) {
        model->CharacterAddEffect(*mark, true);
    }
}

void HeroSheet::OnSkill1_Press() {
    // The skill rows form an array, but names and tips are separate columns, so the index and the
    // two member pointers must speak of the same skill.
    ShowSkillTip(0, &Hero::Skill1_Name, &Hero::Skill1_Tip);
}

void HeroSheet::OnSkill2_Press() {
    ShowSkillTip(1, &Hero::Skill2_Name, &Hero::Skill2_Tip);
}

void HeroSheet::OnSkillButtonRelease() {
    Obj_SkillToolTip->SetActive(false);
}

void HeroSheet::ShowSkillTip(int index, TableText Hero::*name, TableText Hero::*tip) {
    if (!_hero || !_hero->_skill[index]) {
        return;
    }
    const Hero& hero = *_hero;
    Obj_SkillToolTip->SetActive(true);
    Label_SkillName->SetText(hero.*name);
    Label_SkillToolTip->SetText(GameText(_coolTimeKey, hero.*tip, hero._skill[index]->CoolTime));
}

std::string PageClassName(std::string_view page, CardType type) {
    // Joins page and ending into a key: "OtherUserLobbyUI" with the support class looks up
    // "OtherUserLobbyUI_SuportType". An unlisted type gives an empty text.
    const auto found = std::ranges::find(kPageClassNames, type, &std::pair<CardType, std::string_view>::first);
    return found == std::end(kPageClassNames) ? "" : GameText(std::string(page) + "_" + std::string(found->second));
}

}  // namespace ff
