/*
 * Builds the options page in code and runs it. Each value button is stored as a row with a
 * function that makes its text, so Refresh can redraw the whole page from the current options; a
 * change writes the option and then goes through Changed. Rebinding spans frames: BeginRebind
 * remembers the action and column, and Update hands each frame to Capture until an input or Escape
 * ends the wait. Show suppresses the game's controls, and Hide or OnDisable must release them.
 */
#include "game/ui/OptionsUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/language/Translation.h"
#include "game/options/GameOptions.h"
#include "game/options/InputLabels.h"
#include "game/options/OptionsStore.h"
#include "game/options/OptionsTexts.h"
#include "game/ui/MainUI.h"
#include "game/ui/UIManager.h"

#include <cmath>
#include <fmt/format.h>
#include <tuple>

namespace game {

namespace {

using T = OptionsTexts;

// `chinese` in the player's language, for a text the page puts together itself.
std::string Tr(const char* chinese) {
    return Translation::Text(chinese);
}

// An input's name in the player's language (mouse buttons are named in words).
std::string NameOf(const bb::ControlInput& input) {
    // The mouse words are looked up at each call, so a change of language shows at the next
    // refresh.
    const std::string left = Tr(T::kMouseLeft), right = Tr(T::kMouseRight), middle = Tr(T::kMouseMiddle);
    return InputLabels::Name(input, {left.c_str(), right.c_str(), middle.c_str()});
}

// Two inputs named A and B give "A / B"; an empty list gives the kNone text instead of a blank
// cell.
std::string NamesOf(const std::vector<bb::ControlInput>& inputs) {
    std::string out;
    for (const bb::ControlInput& input : inputs)
        out += (out.empty() ? "" : " / ") + NameOf(input);
    return out.empty() ? std::string(T::kNone) : out;
}
constexpr bb::Color kButtonColor = bb::Color::Hex(0x16202C);
constexpr bb::Color kTextColor = bb::Color::Hex(0xE6ECF5);
constexpr bb::Color kAccent = bb::Color::Hex(0x7FE7F2);
constexpr bb::Color kHeading = bb::Color::Hex(0xF2C46B);

// Layout, in canvas units from the centre of `rows`: two columns, a row every 64.
constexpr float kColumn = 390;
constexpr float kTop = 330;
constexpr float kStep = 64;
// Ten units less than kStep, which leaves a gap of 10 between one row's button and the next.
constexpr float kRowHeight = 54;

std::string OnOff(bool on) {
    return Tr(on ? T::kOn : T::kOff);
}

void PlayClick() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_UI_CLICK);
}

// The settings panel is up beneath the page (opened from it in play or in the menu).
bool SettingsShown() {
    UIManager* ui = UIManager::Instance();
    // The cast gives null when the UI manager's HUD is not a MainUI, and the panel then counts as
    // not shown.
    auto* hud = ui != nullptr ? dynamic_cast<MainUI*>(ui->mainUI.get()) : nullptr;
    return hud != nullptr && hud->settingUI && hud->settingUI->isShown();
}

std::vector<bb::ControlInput> SlotInputs(const GameAction& action, bool keyboard,
                                         const bb::ControlBindings& defaults) {
    // The list holds the action's inputs from every device, so those belonging to the other column
    // are removed.
    std::vector<bb::ControlInput> inputs = GameActions::Current(action, defaults, Options().bindings);
    std::erase_if(inputs, [&](const bb::ControlInput& i) { return GameActions::IsKeyboard(i) != keyboard; });
    return inputs;
}

} // namespace

void OptionsUI::Describe(bb::TypeInfo<OptionsUI>& t) {
    t.Field("rows", &OptionsUI::rows)
        .Op("Show", &OptionsUI::Show)
        .Op("BackClick", &OptionsUI::BackClick)
        .Op("ResetClick", &OptionsUI::ResetClick);
}

OptionsUI* OptionsUI::Find() {
    // The back key asks every frame, and a search walks every object: the page found is kept until
    // it is destroyed (the reference then reads none).
    static bb::Ref<OptionsUI> found;
    // Only a page that was found is reused. A search that gave none is repeated at the next call,
    // so a page created later is still picked up.
    if (OptionsUI* page = found.get()) return page;
    bb::Engine* engine = bb::Engine::Current();
    found = engine != nullptr ? engine->FindObjectOfType<OptionsUI>(true) : nullptr;
    return found.get();
}

void OptionsUI::Awake() {
    Build();
}

void OptionsUI::Start() {
    // Show may have run before the first Start; m_shown then keeps the page from being hidden
    // again just after it opened.
    if (!m_shown) object().SetActive(false);
}

// ---- showing -------------------------------------------------------------------------------------

const bb::ControlBindings& OptionsUI::Defaults() const {
    // The function returns a reference, so the empty bindings used without a store must outlive
    // the call.
    static const bb::ControlBindings none;
    return m_store ? m_store->defaults() : none;
}

void OptionsUI::Show() {
    PlayClick();
    // Fetched before Refresh, because the control cells read the default bindings through m_store.
    m_store = OptionsStore::Instance();
    m_shown = true;
    SetStatus("");
    Refresh();
    // Over the menu's canvas as well as over the settings panel.
    UIManager::SetRootSortingOrder(2);
    // m_shown is already true here, so a Start that follows from this activation leaves the page
    // visible.
    object().SetActive(true);
    OwnInput(true);
    bb::Log::Info("Options shown");
}

void OptionsUI::Hide() {
    if (!m_shown) return;
    // Must come while the page is still up: it resumes the navigation that a pending rebind had
    // paused and puts the waiting cell's text back.
    EndWait();
    // Cleared before the object is deactivated, so OnDisable finds nothing left to release.
    m_shown = false;
    m_hiddenFrame = bb::Time::frameCount();
    OwnInput(false);
    // With the settings panel still up beneath, the raised order is kept; otherwise it returns to
    // 0.
    if (!SettingsShown()) UIManager::SetRootSortingOrder(0);
    object().SetActive(false);
    bb::Log::Info("Options hidden");
}

bool OptionsUI::ownsKeys() const {
    // The frame that hides the page still counts as owned, so the press that closed it is not
    // taken again elsewhere. Hidden in frame 120, the page owns the keys through 120 and lets go
    // at 121.
    return m_shown || m_hiddenFrame == bb::Time::frameCount();
}

void OptionsUI::BackClick() {
    PlayClick();
    Hide();
}

void OptionsUI::OnDisable() {
    // The page went away with its scene or the UI: nothing may stay suppressed or paused.
    if (m_shown) {
        EndWait();
        m_shown = false;
        OwnInput(false);
    }
}

void OptionsUI::OwnInput(bool owned) {
    if (auto* input = engine().GetSystem<bb::InputSystem>()) input->SuppressControls(owned);
}

// ---- changing ------------------------------------------------------------------------------------

void OptionsUI::Changed() {
    PlayClick();
    // The new value is in the options by now, so this announces it before Refresh reads it back
    // into the rows.
    OptionsChanged();
    Refresh();
}

void OptionsUI::ResetClick() {
    // A rebind still waiting would otherwise take the next press and alter the bindings just
    // reset.
    EndWait();
    GameActions::Reset(Options().bindings);
    Changed();
    SetStatus(T::kResetDone);
}

void OptionsUI::BeginRebind(const GameAction& action, bool keyboard) {
    // Held as a pointer until EndWait, so the action must outlive the wait. It also marks the page
    // as waiting: null means no rebind is open.
    m_waiting = &action;
    m_waitKeyboard = keyboard;
    // The press that chose the row is still down this frame: the wait starts with the next one.
    m_waitFrame = bb::Time::frameCount();
    // Otherwise the key or button pressed as the answer could also move the selection on the page.
    if (auto* events = engine().GetSystem<bb::EventSystem>()) events->SetNavigationPaused(true);
    SetStatus(keyboard ? T::kWaitingKeyHint : T::kWaitingPadHint);
    Refresh();
}

void OptionsUI::EndWait() {
    // Callers need not know whether a wait is open; without one, neither the navigation nor the
    // rows are touched.
    if (!m_waiting) return;
    m_waiting = nullptr;
    if (auto* events = engine().GetSystem<bb::EventSystem>()) events->SetNavigationPaused(false);
    Refresh();
}

void OptionsUI::Rebind(const bb::ControlInput& input) {
    // Taken before EndWait, which sets m_waiting to null.
    const GameAction& action = *m_waiting;
    EndWait();
    const std::string swapped = GameActions::Rebind(action, input, Defaults(), Options().bindings);
    Changed();
    // Put together here, so made in the player's language from its parts.
    const std::string name = NameOf(input);
    // Rebind returns the name of the action that took the old input in exchange, or an empty
    // string if there was no swap. With a swap the message names both actions and the input;
    // otherwise it names one action and the input.
    if (const GameAction* other = GameActions::Find(swapped)) {
        SetStatus(fmt::format(fmt::runtime(Tr(T::kSwappedFormat)), Tr(action.label), name, Tr(other->label)));
    } else {
        SetStatus(fmt::format(fmt::runtime(Tr(T::kBoundFormat)), Tr(action.label), name));
    }
    bb::Log::Info("Rebound {} to {}{}", action.name, GameActions::Text(input),
                  swapped.empty() ? "" : ", swapped with " + swapped);
}

void OptionsUI::Capture() {
    const bb::InputState* state = bb::Input::State();
    if (state == nullptr || bb::Time::frameCount() == m_waitFrame) return;
    // Checked ahead of both columns, so Escape cancels a gamepad wait too and cannot be bound from
    // this page.
    if (state->GetKeyDown("escape")) {
        EndWait();
        SetStatus(T::kCancelled);
        return;
    }
    bb::ControlInput input;
    std::string error;
    if (m_waitKeyboard) {
        // The left button stays the pointer's: a click elsewhere chooses another row.
        const char* mouse = state->GetMouseButtonDown(1)   ? "mouse:right"
                            : state->GetMouseButtonDown(2) ? "mouse:middle"
                                                           : nullptr;
        // A key wins over a mouse button pressed in the same frame, and of several keys only the
        // first is used: "e" is parsed as "key:e". An input that does not parse leaves the wait
        // open for another try.
        if (!state->KeysDown().empty()) {
            if (bb::ControlInput::Parse("key:" + state->KeysDown().front(), input, error)) Rebind(input);
        } else if (mouse != nullptr && bb::ControlInput::Parse(mouse, input, error)) {
            Rebind(input);
        }
        return;
    }
    const std::vector<std::string> pads = state->PadButtonsDown();
    // As with the keys, only the first button counts, and a gamepad wait ignores the keyboard
    // apart from Escape.
    if (!pads.empty() && bb::ControlInput::Parse("pad:" + pads.front(), input, error)) Rebind(input);
}

void OptionsUI::Update() {
    if (!m_shown) return;
    if (m_waiting) {
        Capture();
        // Returns even when Capture has just ended the wait, so the same press, such as Escape,
        // does not also close the page in this frame.
        return;
    }
    if (GameActions::DownAlways(GameActions::kBack) || GameActions::DownAlways(GameActions::kSettings))
        BackClick();
}

// ---- texts ---------------------------------------------------------------------------------------

void OptionsUI::Refresh() {
    for (Row& row : m_rows) {
        if (row.value) row.value->text = row.text();
    }
}

void OptionsUI::SetStatus(std::string text) {
    m_statusText = std::move(text);
    // The text is kept in m_statusText as well, so setting it is harmless when the label has not
    // been built.
    if (m_status) m_status->text = m_statusText;
}

// ---- building ------------------------------------------------------------------------------------

bb::SceneObject* OptionsUI::Make(const char* name, bb::SceneObject* parent, bb::Vec2 centre, bb::Vec2 size) {
    bb::SceneObject* o = engine().CreateObject(name, object().scene());
    o->SetParent(parent, false);
    auto* rect = o->AddComponent<bb::RectTransform>();
    // Both anchors sit at the parent's centre, so the size delta is the object's actual size and
    // the position is an offset from that centre.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return o;
}

bb::Text* OptionsUI::Label(bb::SceneObject* parent, const char* text, bb::Vec2 centre, bb::Vec2 size,
                           bool heading) {
    auto* label = Make("options-label", parent, centre, size)->AddComponent<bb::Text>();
    label->text = text;
    label->fontSize = heading ? 30 : 28;
    label->fontStyle = heading ? bb::FontStyle::Bold : bb::FontStyle::Normal;
    label->alignment = bb::TextAnchor::MiddleLeft;
    label->color = heading ? kHeading : kTextColor;
    label->raycastTarget = false;
    label->wrap = false;
    return label;
}

bb::Button* OptionsUI::ValueButton(bb::SceneObject* parent, bb::Vec2 centre, bb::Vec2 size,
                                   std::function<void()> click, std::function<std::string()> text) {
    bb::SceneObject* o = Make("options-value", parent, centre, size);
    o->AddComponent<bb::Image>()->color = kButtonColor;
    auto* button = o->AddComponent<bb::Button>();
    button->highlightedColor = bb::Color::Hex(0x2E4A5F);
    button->clicked.AddListener(std::move(click));
    bb::SceneObject* labelObject = Make("options-value-label", o, {0, 0}, size);
    auto* label = labelObject->AddComponent<bb::Text>();
    label->fontSize = 26;
    label->alignment = bb::TextAnchor::MiddleCenter;
    label->color = kAccent;
    // The label covers the whole button, so it must let the pointer through to it.
    label->raycastTarget = false;
    label->wrap = false;
    // Made in the player's language by the row, pieces and all (an input cell mixes key names and
    // mouse words).
    label->translate = false;
    // The label is still empty at this point; its text first appears at the next Refresh, which
    // Show runs before the page becomes visible.
    m_rows.push_back({bb::Ref<bb::Text>(label), std::move(text)});
    return button;
}

void OptionsUI::OptionRow(bb::SceneObject* parent, float y, const char* label, std::function<void()> change,
                          std::function<std::string()> text) {
    Label(parent, label, {-kColumn - 90, y}, {480, kRowHeight}, false);
    bb::Ref<OptionsUI> self(this);
    // The button is centred at -390 + 230 = -160 and is 220 wide, so it spans -270 to -50 and
    // stays left of the page's centre.
    ValueButton(
        parent, {-kColumn + 230, y}, {220, kRowHeight},
        [self, change = std::move(change)] {
            if (!self) return;
            // The change writes the option first; Changed then announces it and redraws the rows,
            // so each row supplies only its own edit.
            change();
            self->Changed();
        },
        std::move(text));
}

void OptionsUI::ActionRow(bb::SceneObject* parent, float y, const GameAction& action) {
    Label(parent, action.label, {kColumn - 200, y}, {300, kRowHeight}, false);
    bb::Ref<OptionsUI> self(this);
    const GameAction* a = &action;
    for (const bool keyboard : {true, false}) {
        // The keyboard cell is centred at 485 and spans 350 to 620; the gamepad cell is centred at
        // 700 and spans 625 to 775, which leaves 5 units between them.
        const bb::Vec2 centre = keyboard ? bb::Vec2{kColumn + 95, y} : bb::Vec2{kColumn + 310, y};
        const bb::Vec2 size = keyboard ? bb::Vec2{270, kRowHeight} : bb::Vec2{150, kRowHeight};
        ValueButton(
            parent, centre, size,
            [self, a, keyboard] {
                if (self) self->BeginRebind(*a, keyboard);
            },
            [self, a, keyboard]() -> std::string {
                // Both the action and the column must match, so only the cell that was clicked
                // shows the waiting text and its neighbour keeps its input names.
                if (self && self->m_waiting == a && self->m_waitKeyboard == keyboard) return Tr(T::kWaiting);
                if (!self) return T::kNone;
                return NamesOf(SlotInputs(*a, keyboard, self->Defaults()));
            });
    }
}

void OptionsUI::Build() {
    // m_built is set only once rows is present, and it prevents a second call from adding every
    // row again.
    if (m_built || !rows) return;
    m_built = true;
    bb::SceneObject* parent = rows.get();
    // The row callbacks capture this reference and use it long after Build returns, so the options
    // object must outlive the page.
    GameOptions& o = Options();

    // The left column: the assists, then the display options.
    float y = kTop;
    Label(parent, T::kAssists, {-kColumn, y}, {700, kRowHeight}, true);
    OptionRow(
        parent, y -= kStep, T::kGameSpeed,
        [&o] {
            // 100% down to 50% in steps of 10, then back to 100%.
            const int percent = static_cast<int>(std::lround(o.gameSpeed * 100.0f));
            // Working in whole percents avoids drift from repeated subtraction: 0.7 is rounded to
            // 70 and becomes 0.6. At 50 or below the value wraps to 1.0.
            o.gameSpeed = percent <= 50 ? 1.0f : static_cast<float>(percent - 10) / 100.0f;
        },
        [&o] { return fmt::format(fmt::runtime(T::kPercentFormat), std::lround(o.gameSpeed * 100.0f)); });
    OptionRow(
        parent, y -= kStep, T::kInvincible, [&o] { o.invincible = !o.invincible; },
        [&o] { return OnOff(o.invincible); });
    OptionRow(
        parent, y -= kStep, T::kInfiniteJump, [&o] { o.infiniteJump = !o.infiniteJump; },
        [&o] { return OnOff(o.infiniteJump); });
    // A step of 80 instead of 64 sets the second group apart: the last assist row is at 138, so
    // this heading lands at 58.
    Label(parent, T::kDisplay, {-kColumn, y -= kStep * 1.25f}, {700, kRowHeight}, true);
    OptionRow(
        parent, y -= kStep, T::kReducedFlashing, [&o] { o.reducedFlashing = !o.reducedFlashing; },
        [&o] { return OnOff(o.reducedFlashing); });
    OptionRow(
        parent, y -= kStep, T::kShowTimer, [&o] { o.showTimer = !o.showTimer; },
        [&o] { return OnOff(o.showTimer); });
    OptionRow(
        parent, y -= kStep, T::kShowInputs, [&o] { o.showInputs = !o.showInputs; },
        [&o] { return OnOff(o.showInputs); });
    OptionRow(
        parent, y -= kStep, T::kLanguage,
        [&o] {
            o.language = o.language == GameLanguage::Chinese ? GameLanguage::English : GameLanguage::Chinese;
        },
        [&o] { return o.language == GameLanguage::Chinese ? Tr(T::kChinese) : std::string(T::kEnglish); });

    // The right column: the controls.
    y = kTop;
    Label(parent, T::kControls, {kColumn - 200, y}, {300, kRowHeight}, true);
    // The x positions and widths repeat those of the cells in ActionRow; change them together or
    // the headings no longer sit above their columns.
    for (auto [text, x, width] :
         {std::tuple{T::kKeyboard, kColumn + 95, 270.0f}, {T::kGamepad, kColumn + 310, 150.0f}}) {
        bb::Text* header = Label(parent, text, {x, y}, {width, kRowHeight}, true);
        header->alignment = bb::TextAnchor::MiddleCenter;
        header->fontSize = 26;
    }
    // Rows run down from 266 in steps of 64. The ninth is at -246; a tenth would land at -310, on
    // the status line.
    for (const GameAction& action : GameActions::All())
        ActionRow(parent, y -= kStep, action);

    // The foot: reset, the status line and the way back.
    bb::Ref<OptionsUI> self(this);
    // The foot buttons are rows too, so Refresh also renews their words after a change of
    // language.
    ValueButton(
        parent, {-kColumn + 120, -375}, {320, kRowHeight},
        [self] {
            if (self) self->ResetClick();
        },
        [] { return Tr(T::kReset); });
    ValueButton(
        parent, {kColumn - 120, -375}, {320, kRowHeight},
        [self] {
            if (self) self->BackClick();
        },
        [] { return Tr(T::kBack); });
    // Centred at -310, the line spans -337 to -283, clear of the foot buttons, whose top edge is
    // at -348.
    m_status = Label(parent, "", {0, -310}, {1500, kRowHeight}, false);
    m_status->alignment = bb::TextAnchor::MiddleCenter;
    m_status->color = kAccent;
}

} // namespace game

BB_REGISTER_COMPONENT(game::OptionsUI)
