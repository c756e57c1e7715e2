#pragma once
// HudPluginMode: the plugin icons without a mouse. Tab (or the pad's Back) opens it while the HUD is
// up; the arrows or the d-pad pick one of the icons shown, Enter, Space or A lifts it, the arrows
// move it from slot to slot, and Enter, Space or A drops it there, through the icon's own drag (so
// the drop rules are the pointer's). Escape (routed here by UIBackKey), B or Tab again leave the
// mode and put a lifted icon back. While it is open the game's named controls are suppressed, so
// the arrows, Space and A do not walk or jump the character; they come back after the frame that
// closes it.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MainDragBtnUIIcon.h"

#include <vector>

namespace game {

class MainUI;
class MainDragBtnUI;

class HudPluginMode : public bb::Component {
    BB_COMPONENT(HudPluginMode)
public:
    // The frame drawn around the current choice, and the line that tells the keys (both may be absent).
    bb::Ref<bb::RectTransform> cursor;
    bb::Ref<bb::SceneObject> hint;

    bool isOpen() const { return m_open; }
    // The icon lifted, or none while picking one.
    MainDragBtnUIIcon* lifted() const { return m_lifted.get(); }
    // Opens the mode on the first icon shown; false (and closed) when no icon is shown.
    bool Open();
    // Puts a lifted icon back and closes the mode.
    void Leave();

    static void Describe(bb::TypeInfo<HudPluginMode>& t);

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Step(int by);
    void Confirm();
    void Close();
    void ShowChoice();
    std::vector<MainDragBtnUIIcon*> ShownIcons() const;
    std::vector<MainDragBtnUI*> ShownSlots() const;
    MainUI* hud() const;
    void Suppress(bool suppressed);

    bool m_open = false;
    bool m_releaseControls = false; // closed this frame: the controls come back after it
    int m_choice = 0;
    bb::Ref<MainDragBtnUIIcon> m_lifted;
};

} // namespace game
