// What every page about one hero shows: the model, name, class, stars, stats, and the skills with their tips.
// It goes on the page's own object, and finds its widgets in the page's layout.
#pragma once

#include "engine/ui/Label.h"
#include "lobby/heroes/HeroPower.h"
#include "screens/cells/GradeStars.h"

namespace ff {

class HeroSheet : public Component {
public:
    // `beyond`, the number of level-limit raises, decides the model's aura. A missing model leaves the stand empty.
    void Show(RowPtr<Hero> hero, const PowerParts& power, int beyond);
    void Clear();
    // For a page that names the classes in words of its own.
    void SetClassName(const std::string& name) { Label_HeroType->SetText(name); }
    // For a page with its own skill tip text: {0} is the tip, {1} the cool-down.
    void SetCoolTimeKey(std::string key) { _coolTimeKey = std::move(key); }

    CALLBACK(OnSkill1_Press);
    CALLBACK(OnSkill2_Press);
    CALLBACK(OnSkillButtonRelease);

private:
    void ShowModel(int beyond);
    void ShowSkillTip(int index, TableText Hero::*name, TableText Hero::*tip);

    FIELD(Object, _heroObjDummy);
    FIELD(Label, _label_HeroName);
    FIELD(GradeStars, _stars);
    FIELD(Sprite, _sprite_HeroType);
    FIELD(Label, Label_HeroType);
    FIELD(Label, _label_AttackPoint);
    FIELD(Label, _label_DefencePoint);
    FIELD(Label, _label_Hp);
    FIELD(Label, _label_AttackSpeed);
    FIELD(Object, Obj_SkillHeading);
    FIELDS(Object, Button_Skill);
    FIELDS(Sprite, _activeSkill);
    FIELD(Object, Obj_SkillToolTip);
    FIELD(Label, Label_SkillName);
    FIELD(Label, Label_SkillToolTip);
    RowPtr<Hero> _hero;
    std::string _coolTimeKey = "HeroInfoUI_CoolTime";
};

// A class named in the words of the page whose texts start with `page`, such as "OtherUserLobbyUI_AttackType".
// Those pages have no word for a mage, and name it an attacker.
std::string PageClassName(std::string_view page, CardType type);

}  // namespace ff
