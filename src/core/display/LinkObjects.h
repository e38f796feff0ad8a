// The names of the templates and atlases that many screens and the battle share. A layout may set any of them.
#pragma once

#include "core/util/Instances.h"
#include "engine/scene/Members.h"

namespace ff {

class LinkObjects : public FirstOfKind<LinkObjects> {
public:
    // Layouts, for Instantiate.
    PROPERTY(std::string, DamageFont_Green, "DamageFont_Green");
    PROPERTY(std::string, DamageFont_Blue, "DamageFont_Blue");
    PROPERTY(std::string, DamageFont_Red, "DamageFont_Red");
    PROPERTY(std::string, Res_HPBarUI, "HPBarUI");
    PROPERTY(std::string, Res_LevelUpUI, "LevelUpUI");
    PROPERTY(std::string, Res_CriticalLabelUI, "CriticalLabelUI");
    PROPERTY(std::string, Res_MissLabelUI, "MissLabelUI");
    PROPERTY(std::string, Res_BuffIcon, "BuffIcon");
    PROPERTY(std::string, ApplyEffect, "ApplyEffect");

    // Atlases, for Sprite::SetSprite.
    PROPERTY(std::string, ItemIconAtlas, "items");
    PROPERTY(std::string, ShareUIAtlas, "items");  // The icons of rewards.
    PROPERTY(std::string, CardIconAtlas, "cards");
    PROPERTY(std::string, ShopUIAtlas, "shop");
    PROPERTY(std::string, ShopUI2Atlas, "shop");
    PROPERTY(std::string, PopupPackageAtlas, "shop");
    PROPERTY(std::string, PopupPackageEngAtlas, "shop");
    PROPERTY(std::string, PopupPackageIndonesiaAtlas, "shop");
    PROPERTY(std::string, PopupPackageAtlas2, "shop");
    PROPERTY(std::string, PopupPackageEngAtlas2, "shop");
    PROPERTY(std::string, PopupPackageIndonesiaAtlas2, "shop");

private:
    void OnCreated() override;
};

}  // namespace ff
