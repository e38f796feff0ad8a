// Makes a hero's model a figure for the screens: it idles, greets when tapped and spins when dragged.
#pragma once

#include "core/tables/EffectID.h"
#include "engine/scene/Members.h"

namespace ff {

class ClipPlayer;

class UICharacter : public Component {
public:
    // Makes the model that a Hero row's Res names, below `parent`, with this component on it. Null when it is missing.
    static UICharacter* Create(std::string_view res, Object* parent);

    // By its short name, such as "stand". False when neither the model nor the bundles have the clip.
    bool PlayAnimation(std::string_view animationName);
    // Null when the effect has no row or no template.
    Object* CharacterAddEffect(EffectID effectID, bool attach);

    void SetLayerName(std::string_view layerName);
    void SetParticleScale(float uiChrSize) { _effectScale = uiChrSize; }
    float EffectSclae() const { return _effectScale; }
    // A slow turn without end.
    void StartTweenRotation();

    CALLBACK(OnCharacterClick);
    CALLBACK(OnCharacterMouseDown);
    CALLBACK(OnCharacterMouseUp);

    // From the object's name: "H01_C2" gives "H01" and "_C2".
    std::string DataCode;
    std::string CostumeDataCode;

private:
    void OnCreated() override;
    void Update() override;

    void ReadCodes();
    void AcceptPointer();
    void Spin();

    Handle<ClipPlayer> _animation;
    bool _isMouseDown = false;
    float _rotY = 0.0f;  // Degrees in each frame.
    float _effectScale = 252.0f;
};

}  // namespace ff
