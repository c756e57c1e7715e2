#pragma once
// ClearProgramLightPedestal: the stand of one clear-program light. Control buttons switch its light
// on and off; every switch plays the trap sound, whether or not the light changes.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"

namespace game {

class ClearProgramLight;

class ClearProgramLightPedestal : public bb::Component {
    BB_COMPONENT(ClearProgramLightPedestal)
public:
    void OpenClearProgramLight();
    void CloseClearProgramLight();

    // Scene value; when unset, the light of the pedestal's first child is used.
    bb::Ref<ClearProgramLight> _clearProgramLight;

    static void Describe(bb::TypeInfo<ClearProgramLightPedestal>& t);

private:
    void SwitchLight(bool on);
};

} // namespace game
