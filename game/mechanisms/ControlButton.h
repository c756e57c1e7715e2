#pragma once
// ControlButton: a floor button that switches clear-program lights. The lights of the first list
// are on while it is released, those of the second list while it is pressed. Its type decides how
// it releases: `Close` never, `Press` when a character steps off, `Delay` `_delay` seconds of real
// time after each press, and `Twins` only switches once it and its partner are pressed together,
// after which both stay pressed. `Close` and `Twins` buttons store true in GameData.Traps once
// pressed or completed, and a stored button is restored pressed, lights included.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mechanisms/ClearProgramLightPedestal.h"
#include "game/mechanisms/Trap.h"
#include "game/player/ContactReceiver.h"

#include <vector>

namespace game {

class ControlButton : public Trap, public ContactReceiver {
    BB_COMPONENT(ControlButton)
public:
    // From a character stepping on (`init` false) and from restoring a stored button (`init` true).
    void Press(bool init);
    // From a character stepping off.
    void Unpress();
    // The contact table: a character (player or clone) steps on or off.
    void OnRoleEnter(Role& role) override;
    void OnRoleExit(Role& role) override;
    void ExecuteClearProgramLight();
    void Init(GameData& gameData, PlayerData& playerData) override;

    bool Pressed() const { return _pressed; }
    void SetPressed(bool pressed) { _pressed = pressed; }
    bool isOpen() const { return _open; }

    // Scene values.
    bb::Ref<bb::SceneObject> _unpress;
    bb::Ref<bb::SpriteRenderer> _press;
    std::vector<bb::Ref<ClearProgramLightPedestal>> _clearOpenedProgram;
    std::vector<bb::Ref<ClearProgramLightPedestal>> _clearClosedProgram;
    ClearProgramType _clearProgramType = ClearProgramType::Close;
    float _delay = 0;
    bb::Ref<ControlButton> controlButton;

    static void Describe(bb::TypeInfo<ControlButton>& t);

protected:
    // Shows the released configuration.
    void Start() override;

private:
    bool Stored() const {
        return _clearProgramType == ClearProgramType::Close || _clearProgramType == ClearProgramType::Twins;
    }
    void CloseAndOpenTrap(bool justShow);
    void OpenAndCloseTrap();
    void ShowPressed(bool pressed);
    void LogSwitch(const char* what) const;
    void Record();

    bool _pressed = false;
    bool _open = false;
};

} // namespace game
