#include "game/mechanisms/ControlButton.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/persistence/SaveLoadManager.h"

#include <memory>

namespace game {

void ControlButton::Start() {
    OpenAndCloseTrap();
}

void ControlButton::OnRoleEnter(Role& /*role*/) {
    Press(false);
}

void ControlButton::OnRoleExit(Role& /*role*/) {
    Unpress();
}

void ControlButton::Press(bool init) {
    if (init && _pressed) return;
    _pressed = true;
    // A Close button is done with its first press; a Twins pair writes when it completes.
    if (!init && _clearProgramType == ClearProgramType::Close) Record();
    ExecuteClearProgramLight();
}

void ControlButton::ExecuteClearProgramLight() {
    switch (_clearProgramType) {
    case ClearProgramType::Close:
    case ClearProgramType::Press:
        CloseAndOpenTrap(false);
        break;
    case ClearProgramType::Delay: {
        CloseAndOpenTrap(false);
        // Every press schedules its own release; earlier ones still run.
        bb::Ref<ControlButton> self(this);
        bb::TweenManager::Of(engine()).DelayedCall(
            _delay,
            [self] {
                if (self) self->OpenAndCloseTrap();
            },
            true);
        break;
    }
    case ClearProgramType::Twins:
        CloseAndOpenTrap(!controlButton || !controlButton->Pressed());
        break;
    }
}

void ControlButton::Unpress() {
    if (!_pressed) return;
    const bool releases = _clearProgramType == ClearProgramType::Press ||
                          (_clearProgramType == ClearProgramType::Twins && !_open);
    if (releases) OpenAndCloseTrap();
}

void ControlButton::Init(GameData& gameData, PlayerData& /*playerData*/) {
    if (!Stored()) return;
    const std::shared_ptr<TrapData> record = gameData.GetTrap(SaveKey());
    if (!record || !record->status) {
        Unpress();
        return;
    }
    if (_clearProgramType == ClearProgramType::Twins && controlButton) {
        // The pair was completed by this button: its partner only shows the pressed look.
        controlButton->SetPressed(true);
        controlButton->ShowPressed(true);
    }
    _pressed = false;
    Press(true);
}

void ControlButton::CloseAndOpenTrap(bool justShow) {
    ShowPressed(true);
    if (justShow) return;
    for (const auto& pedestal : _clearOpenedProgram) {
        if (pedestal) pedestal->CloseClearProgramLight();
    }
    for (const auto& pedestal : _clearClosedProgram) {
        if (pedestal) pedestal->OpenClearProgramLight();
    }
    LogSwitch("Lights switched");
    if (_clearProgramType == ClearProgramType::Twins) {
        _open = true;
        if (controlButton) controlButton->_open = true;
        Record();
    }
}

void ControlButton::OpenAndCloseTrap() {
    // The first frame applies the released lights to every button: only a release after a press is news.
    if (_pressed) LogSwitch("Lights back");
    _pressed = false;
    ShowPressed(false);
    for (const auto& pedestal : _clearOpenedProgram) {
        if (pedestal) pedestal->OpenClearProgramLight();
    }
    for (const auto& pedestal : _clearClosedProgram) {
        if (pedestal) pedestal->CloseClearProgramLight();
    }
}

void ControlButton::LogSwitch(const char* what) const {
    // Routes wait on these lines: "Lights switched: Level12/ControlButton (Twins)".
    const bb::SceneObject* room = object().parent();
    bb::Log::Info("{}: {}{}{} ({})", what, room != nullptr ? room->name() : std::string(),
                  room != nullptr ? "/" : "", object().name(), bb::EnumToName(_clearProgramType));
}

void ControlButton::ShowPressed(bool pressed) {
    if (_unpress) _unpress->SetActive(!pressed);
    if (_press) _press->object().SetActive(pressed);
}

void ControlButton::Record() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (saves == nullptr) return;
    // A restored button finds its record already there and leaves it as it is.
    const std::shared_ptr<TrapData> record = saves->gameData().GetTrap(SaveKey());
    if (record && record->status) return;
    saves->gameData().SetTrap(SaveKey(), std::make_shared<TrapData>(true));
}

void ControlButton::Describe(bb::TypeInfo<ControlButton>& t) {
    t.Field("_unpress", &ControlButton::_unpress)
        .Field("_press", &ControlButton::_press)
        .Field("_clearOpenedProgram", &ControlButton::_clearOpenedProgram)
        .Field("_clearClosedProgram", &ControlButton::_clearClosedProgram)
        .Field("_clearProgramType", &ControlButton::_clearProgramType)
        .Field("_delay", &ControlButton::_delay)
        .Field("controlButton", &ControlButton::controlButton)
        .Op("Unpress", &ControlButton::Unpress)
        .Op("ExecuteClearProgramLight", &ControlButton::ExecuteClearProgramLight);
}

} // namespace game

BB_REGISTER_COMPONENT(game::ControlButton);
