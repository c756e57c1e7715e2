#pragma once
// EventSystem: the UI's frame stage (DispatchUI). Each frame it fits the canvases to the screen, then
// sends the pointer's events to the topmost widget under it, for the mouse's left button and for
// each finger:
//   down     to the first object, from the widget up, with an IPointerDownHandler;
//   up       to whatever received the down;
//   click    on release over the same click handler that was under the press, if no drag began;
//   drag     begin, drag and end to the first IDragHandler above the pressed widget, once the
//            pointer has moved dragThreshold pixels from where it went down;
//   scroll   to the first IScrollHandler under the mouse.
// While fingers are down the mouse is ignored, so a platform that also reports a finger as the mouse
// is not seen twice. Then it runs keyboard and gamepad navigation: when selectables appear (a panel
// opens), the first new button gets the focus; arrows, the d-pad or the left stick move it; Enter or
// A submits; a focused slider takes left and right. While a modal panel (Modal) is open, the pointer
// and the navigation reach only the widgets inside the topmost one.

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/input/ControlBindings.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiDrawCommand.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace bb {

class Canvas;
class Engine;
class Graphic;
class InputState;
class SceneObject;
class Selectable;

class EventSystem : public EngineSystem {
public:
    EventSystem() = default;

    // The event system of the current engine, or nullptr.
    static EventSystem* current();

    // Screen size in pixels; the lead's window or platform layer keeps it up to date.
    void SetScreenSize(Vec2 size) { m_screenSize = size; }
    Vec2 screenSize() const { return m_screenSize; }
    // The input read each frame; nullptr (the default) reads the engine's InputSystem.
    void SetInput(const InputState* input) { m_input = input; }
    // A test for screen points the UI must not take (an immediate-mode window over them); presses
    // there are not delivered.
    void SetPointerFilter(std::function<bool(Vec2)> blocked) { m_blocked = std::move(blocked); }
    // The inputs that submit the focused widget; empty (the default): Enter, keypad Enter or the
    // pad's A. A game with rebindable controls sets its own.
    void SetSubmitInputs(std::vector<ControlInput> inputs) { m_submitInputs = std::move(inputs); }
    // While paused, navigation neither moves the focus nor submits (a panel waiting for a key).
    void SetNavigationPaused(bool paused) { m_navigationPaused = paused; }
    // Pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10;

    // The focused selectable's object, or nullptr.
    SceneObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(SceneObject* object);
    // True after a navigation key or button, until the next pointer press: the focus is shown then.
    bool navigationActive() const { return m_navigationActive; }

    // The graphics under a screen point, topmost first; with a modal panel open, only its own widgets
    // and, last, its shade.
    std::vector<Graphic*> RaycastAll(Engine& engine, Vec2 screen) const;
    // The UI's draw commands for this frame, back to front (the focus outline last).
    void CollectDrawCommands(Engine& engine, std::vector<UiDrawCommand>& out) const;

    void DispatchUI(Engine& engine) override;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
    };

    const InputState* Input(Engine& engine) const;
    void FitCanvases(Engine& engine) const;
    void ProcessMouse(Engine& engine, const InputState& input);
    void ProcessTouches(Engine& engine, const InputState& input);
    void Press(Engine& engine, Pointer& p, Vec2 position);
    void Move(Pointer& p, Vec2 position);
    void Release(Engine& engine, Pointer& p, Vec2 position);
    void Scroll(Engine& engine, Vec2 position, float delta);
    SceneObject* TopmostObject(Engine& engine, Vec2 screen) const;

    void Navigate(Engine& engine, const InputState& input);
    void UpdateFocus(const std::vector<Selectable*>& reachable);
    // The nearest enabled canvas above a drawn selectable (itself included), or nullptr.
    static const Canvas* CanvasOf(Engine& engine, const Selectable& selectable);
    void Focus(Selectable* selectable);
    Selectable* focused() const;

    // What the root canvases were last fitted to: the layout is redone only when it changes.
    struct FitKey {
        Vec2 screen;
        std::uint64_t structure = 0;
        std::vector<std::pair<const Canvas*, Vec3>> roots; // canvas, reference resolution and match
        bool operator==(const FitKey&) const = default;
    };

    Vec2 m_screenSize{1920, 1080};
    mutable FitKey m_fitted;
    const InputState* m_input = nullptr;
    std::function<bool(Vec2)> m_blocked;
    std::map<int, Pointer> m_pointers;
    Ref<Selectable> m_focus;
    Ref<Selectable> m_covered;         // the focus a modal panel opened over, given back when it closes
    std::vector<Handle> m_lastVisible; // selectables navigable last frame
    bool m_navigationActive = false;
    int m_stickLatch = 0; // the left stick's last direction, so holding it moves once
    std::vector<ControlInput> m_submitInputs;
    bool m_navigationPaused = false;
};

} // namespace bb
