/*
 * Turns keys and pad input into calls on MiniMapClickDrag once a frame: panning goes to
 * MoveCamera, zooming to Zoom and confirming to SelectAt, so this class keeps no map state of its
 * own. Update first makes sure there is a map with a camera and no open dialog, then looks at
 * back, which ends the frame's work, and only then at pan, zoom and confirm.
 */
#include "game/minimap/MinimapKeyboard.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "game/options/GameActions.h"
#include "game/ui/UIManager.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace game {

namespace {
float Held(std::string_view key, std::string_view pad) {
    const bb::InputState* state = bb::Input::State();
    // Key and pad button together still count as 1, so holding both does not pan at double speed.
    return bb::Input::GetKey(key) || (state != nullptr && state->GetPadButton(pad)) ? 1.0f : 0.0f;
}

bool Pressed(std::initializer_list<std::string_view> keys, std::string_view pad) {
    for (std::string_view key : keys) {
        if (bb::Input::GetKeyDown(key)) return true;
    }
    const bb::InputState* state = bb::Input::State();
    return state != nullptr && state->GetPadButtonDown(pad);
}

bool DialogOpen() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr && ui->dialogUI && ui->dialogUI->object().activeInHierarchy();
}
} // namespace

MiniMapClickDrag* MinimapKeyboard::Map() {
    if (!clickDrag) clickDrag = GetComponent<MiniMapClickDrag>();
    return clickDrag.get();
}

bb::Vec2 MinimapKeyboard::PanInput() const {
    bb::Vec2 heading{Held("right", "dpright") - Held("left", "dpleft"),
                     Held("up", "dpup") - Held("down", "dpdown")};
    const bb::InputState* state = bb::Input::State();
    // The stick is read only when keys and d-pad give nothing, which includes opposite keys
    // cancelling out, as left and right do.
    if (heading.x == 0 && heading.y == 0 && state != nullptr) {
        // SDL's stick reads negative upwards.
        const bb::Vec2 stick{state->GetPadAxis("leftx"), -state->GetPadAxis("lefty")};
        // Each axis is tested by itself and passed on unscaled: with a dead zone of 0.25, a
        // reading of 0.2 gives 0 and 0.3 gives 0.3.
        if (std::fabs(stick.x) > stickDeadZone) heading.x = stick.x;
        if (std::fabs(stick.y) > stickDeadZone) heading.y = stick.y;
    }
    return heading;
}

int MinimapKeyboard::ZoomInput() const {
    const bool in = Pressed({"=", "keypad_+"}, "rightshoulder");
    const bool out = Pressed({"-", "keypad_-"}, "leftshoulder");
    // Pressing both directions in one frame cancels to 0.
    return (in ? 1 : 0) - (out ? 1 : 0);
}

void MinimapKeyboard::Update() {
    MiniMapClickDrag* map = Map();
    if (map == nullptr || !map->miniMapCam || DialogOpen()) return;
    if (GameActions::DownAlways(GameActions::kBack)) {
        if (UIManager* ui = UIManager::Instance()) ui->HideMinimapUI();
        return;
    }
    const bb::Vec2 heading = PanInput();
    if (heading.x != 0 || heading.y != 0) {
        // Scaling by the orthographic size keeps the apparent speed equal at every zoom: over 0.02
        // s, size 75 moves 2.25 units and size 10 moves 0.3. Unscaled time keeps the pan
        // independent of the game's time scale.
        const float reach = panSpeed * map->miniMapCam->orthographicSize * bb::Time::unscaledDeltaTime();
        map->MoveCamera(heading * reach);
    }
    // Zoom takes wheel steps worth zoomSpeed each, so dividing by it makes one press worth
    // zoomStep in size. It needs a zoomSpeed other than 0.
    if (const int zoom = ZoomInput(); zoom != 0)
        map->Zoom(static_cast<float>(zoom) * zoomStep / map->zoomSpeed);
    if (GameActions::DownAlways(GameActions::kConfirm)) {
        // Half the texture's resolution is its middle, pixel (960, 540) at the default 1920 by
        // 1080.
        map->SelectAt(map->renderTextureResolution * 0.5f);
    }
}

void MinimapKeyboard::Describe(bb::TypeInfo<MinimapKeyboard>& t) {
    t.Field("clickDrag", &MinimapKeyboard::clickDrag)
        .Field("panSpeed", &MinimapKeyboard::panSpeed)
        .Field("zoomStep", &MinimapKeyboard::zoomStep)
        .Field("stickDeadZone", &MinimapKeyboard::stickDeadZone);
}

} // namespace game

BB_REGISTER_COMPONENT(game::MinimapKeyboard)
