/*
 * Turns a frame's input into UI events, focus changes and an outline. DispatchUI refits the
 * canvases, feeds either the fingers or the mouse through Press, Move and Release, and then
 * navigates. Press picks the targets and stores them in the pointer's event data, where Move and
 * Release find them, so without a Press neither of them delivers anything. Hit tests, navigation
 * and drawing read the widget lists of CurrentUi. The focus changes hands in Focus alone, and both
 * pointer presses and navigation go through it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/HookGuard.h"
#include "engine/core/LiveList.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/internal/Navigation.h"
#include "engine/ui/internal/UiTree.h"

#include <algorithm>

namespace bb {
namespace {

// A disabled handler does not count, so an event bubbles past an object whose handlers are all
// switched off.
template <class H> bool HasHandler(const SceneObject& o) {
    for (const auto& c : o.components()) {
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The first object from `start` up the hierarchy that handles H.
template <class H> SceneObject* FindHandler(SceneObject* start) {
    // A null start gives nullptr, so a press that hit nothing needs no special case in the
    // callers.
    for (SceneObject* o = start; o; o = o->parent()) {
        if (HasHandler<H>(*o)) return o;
    }
    return nullptr;
}

// The hook name of a handler interface, for reports of its exceptions.
template <class H> constexpr std::string_view HookOf() {
    if constexpr (std::is_same_v<H, IPointerDownHandler>) return "OnPointerDown";
    if constexpr (std::is_same_v<H, IPointerUpHandler>) return "OnPointerUp";
    if constexpr (std::is_same_v<H, IPointerClickHandler>) return "OnPointerClick";
    if constexpr (std::is_same_v<H, IBeginDragHandler>) return "OnBeginDrag";
    if constexpr (std::is_same_v<H, IDragHandler>) return "OnDrag";
    if constexpr (std::is_same_v<H, IEndDragHandler>) return "OnEndDrag";
    if constexpr (std::is_same_v<H, IScrollHandler>) return "OnScroll";
    return "pointer handler";
}

// Calls every H on `target`. Handlers are listed first, so one that changes the object's
// components does not disturb the loop.
template <class H, class Fn> void Execute(SceneObject* target, Fn fn) {
    // Targets kept since the press may be empty by now; then no one is called.
    if (!target) return;
    std::vector<std::pair<Component*, H*>> handlers;
    for (const auto& c : target->components()) {
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled())
            handlers.emplace_back(c.get(), h);
    }
    for (const auto& [component, handler] : handlers) {
        H* h = handler; // a lambda cannot capture a structured binding in clang 14 (the fuzz build)
        HookGuard::Run(*component, HookOf<H>(), [&] { fn(*h); });
    }
}

} // namespace

EventSystem* EventSystem::current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<EventSystem>() : nullptr;
}

const InputState* EventSystem::Input(Engine& engine) const {
    if (m_input) return m_input;
    const InputSystem* system = engine.GetSystem<InputSystem>();
    return system ? &system->state() : nullptr;
}

void EventSystem::FitCanvases(Engine& engine) const {
    const internal::UiFrame& ui = internal::CurrentUi(engine);
    // Both DispatchUI and CollectDrawCommands come through here; the second call of a frame
    // returns early unless something changed in between.
    FitKey key{m_screenSize, engine.structureVersion(), {}};
    for (const Canvas* c : ui.roots)
        key.roots.emplace_back(
            c, Vec3{c->referenceResolution.x, c->referenceResolution.y, c->matchWidthOrHeight});
    // The layout depends on the screen, the tree and the canvases' settings; a widget's own setters
    // lay out its children at once, so an unchanged key means nothing moved.
    if (key == m_fitted) return;
    // Copied because a fit can change the structure while the loops below still walk the list.
    const std::vector<Canvas*> roots = ui.roots;
    for (int pass = 0; pass < 2; ++pass) {
        // A canvas's first fit adds its rect transform, whose Awake moves it: fit once more then.
        const std::uint64_t before = engine.structureVersion();
        for (Canvas* c : roots)
            c->FitToScreen(m_screenSize);
        // A first pass that leaves the version alone, say at 40, is enough. If it raises it to 41,
        // one more pass runs, and the limit of two keeps a layout that changes every time from
        // looping forever.
        if (engine.structureVersion() == before) break;
    }
    // Read again because the fit itself may have raised the version; with the number from before
    // it, the next call would see a changed key and fit once more for nothing.
    key.structure = engine.structureVersion();
    m_fitted = std::move(key);
}

std::vector<Graphic*> EventSystem::RaycastAll(Engine& engine, Vec2 screen) const {
    const internal::UiFrame& ui = internal::CurrentUi(engine);
    const std::vector<internal::UiGraphic> graphics = ui.graphics; // a handler may change the tree
    const Modal* modal = ui.topmostModal;
    std::vector<Graphic*> hits;
    // The list is in drawing order, back to front, so walking it backwards yields the topmost
    // graphic first.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = it->graphic;
        // An open modal panel lets the pointer reach only its own widgets; its shade takes the rest.
        if (modal && !internal::IsWithin(g->object(), modal->object())) continue;
        if (!g->Raycast(screen)) continue;
        hits.push_back(g);
        // The panel's own graphic is its shade and ends the list. If the point misses the shade,
        // the walk goes on, but the test above still keeps out everything outside the panel.
        if (g == modal) break;
    }
    return hits;
}

SceneObject* EventSystem::TopmostObject(Engine& engine, Vec2 screen) const {
    const std::vector<Graphic*> hits = RaycastAll(engine, screen);
    // A press on a modal panel's shade reaches no one.
    if (hits.empty() || LiveList<Modal>::Holds(*hits.front())) return nullptr;
    return &hits.front()->object();
}

// ---- pointers -----------------------------------------------------------------------------------

void EventSystem::Press(Engine& engine, Pointer& p, Vec2 position) {
    PointerEventData& d = p.data;
    // The reset below drops the targets and flags of the previous press; only the id has to
    // outlive it.
    const int id = d.pointerId;
    d = PointerEventData{};
    d.pointerId = id;
    d.position = d.pressPosition = position;
    // Set before the filter is asked, so a blocked press still counts as held. Its moves and
    // release then find no targets, and a finger is not pressed a second time when it lifts
    // outside the blocked area.
    p.pressed = true;
    m_navigationActive = false;
    if (m_blocked && m_blocked(position)) return;
    SceneObject* hit = TopmostObject(engine, position);
    d.pointerEnter = hit;
    SceneObject* down = FindHandler<IPointerDownHandler>(hit);
    SceneObject* click = FindHandler<IPointerClickHandler>(hit);
    // Without a down handler the click handler's object stands in as the pressed one, so it still
    // gets the up event if it handles that.
    d.pointerPress = down ? down : click;
    d.pointerClick = click;
    // Searched separately, so the drag target may be another object than the pressed one, such as
    // a draggable list around a button.
    d.pointerDrag = FindHandler<IDragHandler>(hit);
    d.eligibleForClick = true;
    SceneObject* selectable = FindHandler<Selectable>(hit);
    Selectable* s = selectable ? selectable->GetComponent<Selectable>() : nullptr;
    // A press on anything that cannot take the focus clears it. This comes before the down
    // handlers, so a selection they make themselves is kept.
    Focus(s && s->navigation != NavigationMode::None && s->IsInteractable() ? s : nullptr);
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::Move(Pointer& p, Vec2 position) {
    PointerEventData& d = p.data;
    // Taken before the position is overwritten, as it is the step since the last call and not
    // since the press.
    d.delta = position - d.position;
    d.position = position;
    if (!p.pressed) return;
    SceneObject* drag = d.pointerDrag.get();
    if (!drag) return;
    // Measured from the press point, so slow movement adds up over frames. With a threshold of 10
    // and a press at (100, 100), a pointer at (106, 108) is exactly 10 away and begins the drag;
    // (106, 107) does not.
    if (!d.dragging && Vec2::Distance(position, d.pressPosition) >= dragThreshold) {
        d.dragging = true;
        // Stays off until the next press, so dragging back to the start does not bring the click
        // back.
        d.eligibleForClick = false;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A drag taken over by another object ends that object's press.
        SceneObject* press = d.pointerPress.get();
        if (press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // Cleared so that Release does not send the same object a second up event.
            d.pointerPress = nullptr;
        }
    }
    // The move that begins a drag also sends its first OnDrag, with that move's delta. A pointer
    // at rest sends none.
    if (d.dragging && !(d.delta == Vec2{}))
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Engine& engine, Pointer& p, Vec2 position) {
    // The last stretch counts towards a drag too: pressed at x 100 and released at x 140 in one
    // frame, a draggable object gets a drag, not a click.
    Move(p, position);
    PointerEventData& d = p.data;
    p.pressed = false;
    // Looked up after Move, since drag handlers may have changed what lies under the pointer.
    SceneObject* hit = TopmostObject(engine, position);
    d.pointerEnter = hit;
    Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    SceneObject* clickTarget = d.pointerClick.get();
    // The handlers are compared, not the widgets hit: pressing a button's label and releasing over
    // its icon is still a click.
    if (d.eligibleForClick && clickTarget && FindHandler<IPointerClickHandler>(hit) == clickTarget)
        Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging)
        Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.eligibleForClick = false;
    // The mouse's entry lives on between presses, so its targets must not linger.
    d.pointerPress = d.pointerClick = d.pointerDrag = nullptr;
}

void EventSystem::Scroll(Engine& engine, Vec2 position, float delta) {
    if (m_blocked && m_blocked(position)) return;
    SceneObject* target = FindHandler<IScrollHandler>(TopmostObject(engine, position));
    if (!target) return;
    // A separate event, so turning the wheel during a drag leaves the drag's data alone.
    PointerEventData d;
    d.position = position;
    d.scrollDelta = {0, delta};
    d.pointerEnter = target;
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::ProcessMouse(Engine& engine, const InputState& input) {
    Pointer& p = m_pointers[kMousePointerId];
    p.data.pointerId = kMousePointerId;
    const Vec2 at = input.MousePosition();
    // In the order the frame's events came: the press where the button went down, the release where
    // it came up, then the pointer where it is now (a fast hand does all of it within one frame).
    // A button still held after both came up first: the end of one press and the start of the next.
    const bool down = input.GetMouseButtonDown(0), up = input.GetMouseButtonUp(0);
    // Taking the down first here would restart the press and then release it, leaving a button
    // that is still held as unpressed.
    if (down && up && input.GetMouseButton(0)) {
        if (p.pressed) Release(engine, p, input.MouseUpPosition(0));
        Press(engine, p, input.MouseDownPosition(0));
    } else {
        if (down) Press(engine, p, input.MouseDownPosition(0));
        // The pressed test drops an up whose down was never taken, for example one made while
        // fingers were on the screen.
        if (up && p.pressed) Release(engine, p, input.MouseUpPosition(0));
    }
    Move(p, at);
    if (input.ScrollDelta() != 0) Scroll(engine, at, input.ScrollDelta());
}

void EventSystem::ProcessTouches(Engine& engine, const InputState& input) {
    for (const Touch& t : input.Touches()) {
        Pointer& p = m_pointers[t.id];
        p.data.pointerId = t.id;
        // A finger that went down and up within one frame is a tap: pressed, then released.
        if (t.phase == TouchPhase::Began || (t.phase == TouchPhase::Ended && !p.pressed))
            Press(engine, p, t.position);
        // Release moves to the same point again, but the delta is zero by then, so OnDrag is not
        // sent twice.
        Move(p, t.position);
        if (t.phase == TouchPhase::Ended && p.pressed) Release(engine, p, t.position);
    }
    // A lifted finger's entry goes, so a later touch with the same id starts afresh.
    std::erase_if(m_pointers,
                  [&](const auto& entry) { return entry.first != kMousePointerId && !entry.second.pressed; });
}

void EventSystem::DispatchUI(Engine& engine) {
    // Comes first so that the hit tests below use the current rectangles.
    FitCanvases(engine);
    const InputState* input = Input(engine);
    if (!input) return;
    if (!input->Touches().empty())
        ProcessTouches(engine, *input);
    else
        ProcessMouse(engine, *input);
    Navigate(engine, *input);
}

// ---- focus and navigation -----------------------------------------------------------------------

SceneObject* EventSystem::currentSelectedGameObject() const {
    Selectable* s = m_focus.get();
    return s ? &s->object() : nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    Focus(object ? object->GetComponent<Selectable>() : nullptr);
}

// A focus that was disabled or taken out of navigation counts as none: it gets no submit and no
// outline, and UpdateFocus replaces it.
Selectable* EventSystem::focused() const {
    Selectable* s = m_focus.get();
    return s && s->IsInteractable() && s->navigation != NavigationMode::None ? s : nullptr;
}

void EventSystem::Focus(Selectable* selectable) {
    // The old one is told first, so focusing the same widget again ends with it focused.
    if (Selectable* old = m_focus.get()) old->SetFocused(false);
    m_focus = selectable;
    if (selectable) selectable->SetFocused(true);
}

void EventSystem::UpdateFocus(const std::vector<Selectable*>& reachable) {
    auto reached = [&](const Selectable* s) {
        return std::find(reachable.begin(), reachable.end(), s) != reachable.end();
    };
    // A modal panel that opens over the focus keeps it aside until the panel closes.
    if (Selectable* s = m_focus.get();
        s && !reached(s) && s->IsInteractable() && s->navigation != NavigationMode::None) {
        m_covered = s;
        Focus(nullptr);
    }
    std::vector<Handle> now;
    std::vector<Selectable*> appeared;
    for (Selectable* s : reachable) {
        now.push_back(s->handle());
        if (std::find(m_lastVisible.begin(), m_lastVisible.end(), s->handle()) == m_lastVisible.end())
            appeared.push_back(s);
    }
    // Stored before the early return below. When a panel closes, the widgets behind it count as
    // appeared; left out here, they would appear again next frame and take the focus from the one
    // just restored.
    m_lastVisible = std::move(now);
    if (Selectable* covered = m_covered.get(); covered && reached(covered)) {
        m_covered = nullptr;
        Focus(covered);
        return;
    }
    auto firstButton = [](const std::vector<Selectable*>& list) -> Selectable* {
        for (Selectable* s : list) {
            if (LiveList<Button>::Holds(*s)) return s;
        }
        return list.empty() ? nullptr : list.front();
    };
    // New widgets win over a focus that is still valid. One that merely became interactable counts
    // as new as well.
    if (Selectable* opened = firstButton(appeared))
        Focus(opened);
    else if (!focused())
        Focus(firstButton(reachable));
}

void EventSystem::Navigate(Engine& engine, const InputState& input) {
    // Copied: focus changes and submits run game code that may change the tree.
    const internal::UiFrame& ui = internal::CurrentUi(engine);
    const std::vector<internal::UiSelectable> all = ui.selectables;
    const Modal* modal = ui.topmostModal;
    // Two lists on purpose: the search for a neighbour gets the original order, the choice of a
    // first focus gets the one sorted by canvas.
    std::vector<internal::UiSelectable> reachableWithCanvas;
    std::vector<Selectable*> reachable;
    for (const internal::UiSelectable& entry : all) {
        Selectable* s = entry.selectable;
        if (!s->interactable || s->navigation == NavigationMode::None) continue;
        // An open modal panel keeps the keys to its own selectables.
        if (modal && !internal::IsWithin(s->object(), modal->object())) continue;
        reachable.push_back(s);
        reachableWithCanvas.push_back(entry);
    }
    // The topmost canvas first: a panel on a higher canvas opens over the rest.
    std::stable_sort(reachableWithCanvas.begin(), reachableWithCanvas.end(),
                     [](const internal::UiSelectable& a, const internal::UiSelectable& b) {
                         // Orders 0, 5, 0 become 5, 0, 0, and the stable sort keeps the two zeros
                         // as they stood. No canvas counts as 0.
                         return (a.canvas ? a.canvas->sortingOrder : 0) >
                                (b.canvas ? b.canvas->sortingOrder : 0);
                     });
    std::vector<Selectable*> ordered;
    for (const internal::UiSelectable& entry : reachableWithCanvas)
        ordered.push_back(entry.selectable);
    UpdateFocus(ordered);

    // Read even while paused and dropped afterwards, so the latch keeps following the stick.
    std::optional<MoveDirection> move = internal::ReadMove(input, m_stickLatch);
    bool submit = m_submitInputs.empty() ? internal::ReadSubmit(input)
                                         : std::any_of(m_submitInputs.begin(), m_submitInputs.end(),
                                                       [&](const ControlInput& i) { return i.Down(input); });
    if (m_navigationPaused) {
        move.reset();
        submit = false;
    }
    // Set after the pause check, so ignored keys do not bring up the outline.
    if (move || submit) m_navigationActive = true;
    if (move) {
        if (Selectable* from = focused()) {
            // The widget has the first say: when OnMove returns true, as for a slider taking left
            // and right, the focus stays.
            if (!from->OnMove(*move)) {
                if (Selectable* next = internal::FindSelectable(*from, *move, reachable)) Focus(next);
            }
        }
    }
    if (submit) {
        // Asked anew, so a move and a submit in one frame submit the widget moved to.
        if (Selectable* s = focused()) s->OnSubmit();
    }
    // Goes over all of them, so disabled widgets and those behind a panel get their tint too.
    for (const internal::UiSelectable& entry : all)
        entry.selectable->ApplyTint(m_navigationActive);
}

const Canvas* EventSystem::CanvasOf(Engine& engine, const Selectable& selectable) {
    for (const internal::UiSelectable& entry : internal::CurrentUi(engine).selectables) {
        if (entry.selectable == &selectable) return entry.canvas;
    }
    return selectable.object().GetComponentInParent<Canvas>();
}

// ---- drawing ------------------------------------------------------------------------------------

void EventSystem::CollectDrawCommands(Engine& engine, std::vector<UiDrawCommand>& out) const {
    FitCanvases(engine);
    for (const internal::UiGraphic& g : internal::CurrentUi(engine).graphics) {
        const std::size_t first = out.size();
        g.graphic->AppendDrawCommands(out);
        // Stamps only what this graphic added: with 5 commands before and 7 after, those are
        // indices 5 and 6.
        for (std::size_t i = first; i < out.size(); ++i)
            out[i].sortingOrder = g.canvas->sortingOrder;
    }
    Selectable* s = focused();
    const RectTransform* rect = s ? s->FindRectTransform() : nullptr;
    if (!m_navigationActive || !rect) return;
    UiDrawCommand outline;
    outline.kind = UiDrawKind::Outline;
    outline.rect = RectTransformUtility::ScreenRect(*rect);
    outline.color = {1.0f, 0.85f, 0.3f, 1};
    outline.thickness = 3;
    const Canvas* canvas = CanvasOf(engine, *s);
    // Takes the order of the focused widget's canvas, so the outline belongs to that layer and not
    // above the whole UI.
    outline.sortingOrder = canvas ? canvas->sortingOrder : 0;
    out.push_back(std::move(outline));
}

} // namespace bb
