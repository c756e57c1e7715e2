/*
 * Switches a light by activating or deactivating its whole object. The open and close calls both
 * go through SwitchLight, which plays the sound first and then finds the light if none is set.
 */
#include "game/mechanisms/ClearProgramLightPedestal.h"

#include "engine/io/Log.h"
#include "game/audio/AudioManager.h"
#include "game/mechanisms/ClearProgramLight.h"

namespace game {

void ClearProgramLightPedestal::OpenClearProgramLight() {
    SwitchLight(true);
}

void ClearProgramLightPedestal::CloseClearProgramLight() {
    SwitchLight(false);
}

void ClearProgramLightPedestal::SwitchLight(bool on) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(AUDIO_SOUND_ID::SOUND_TRAP_OPEN_CLOSE);
    }
    // The emptiness test must come first, as front() needs a child. Only the first child is looked
    // at, and a light found there is kept in the field, so later switches skip the search.
    if (!_clearProgramLight && !object().children().empty()) {
        _clearProgramLight = object().children().front()->GetComponent<ClearProgramLight>();
    }
    if (!_clearProgramLight) {
        bb::Log::Warning("Pedestal {} has no clear-program light to switch", object().name());
        return;
    }
    _clearProgramLight->object().SetActive(on);
}

void ClearProgramLightPedestal::Describe(bb::TypeInfo<ClearProgramLightPedestal>& t) {
    t.Field("_clearProgramLight", &ClearProgramLightPedestal::_clearProgramLight)
        .Op("OpenClearProgramLight", &ClearProgramLightPedestal::OpenClearProgramLight)
        .Op("CloseClearProgramLight", &ClearProgramLightPedestal::CloseClearProgramLight);
}

} // namespace game

BB_REGISTER_COMPONENT(game::ClearProgramLightPedestal);
