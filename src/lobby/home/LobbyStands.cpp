/*
 * Creates a hero's model under its stand and returns the model's object, leaving its removal to
 * the caller.
 */
#include "lobby/home/LobbyStands.h"

#include "core/display/TranscendenceMark.h"
#include "core/display/UICharacter.h"
#include "engine/text/Format.h"

namespace ff {

Object* StandHero(const Hero& hero, int beyond, size_t position) {
    // Positions count from 0 and stands from 1: position 4 is "Lobby_CH05".
    Object* stand = Object::FindActive(Format("Lobby_CH0{0}", position + 1));
    UICharacter* model = stand ? UICharacter::Create(hero.Res, stand) : nullptr;
    if (!model) {
        return nullptr;
    }
    model->SetLayerName("Character");
    if (const std::optional<EffectID> mark = TranscendenceMark(beyond)) {
        model->CharacterAddEffect(*mark, true);
    }
    return &model->Owner();
}

}  // namespace ff
