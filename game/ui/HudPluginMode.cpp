/*
 * Drives the icon drag from keys and pad buttons as a small state machine: closed, picking an
 * icon, or, while m_lifted is set, picking a slot. Update acts on at most one input a frame and
 * passes it to Open, Leave, Confirm or Step. m_choice indexes the shown icons in one state and the
 * shown slots in the other, and ShowChoice moves the frame, and a lifted icon, to it. Closing only
 * marks the controls for release; LateUpdate or OnDisable gives them back.
 */
#include "game/ui/HudPluginMode.h"

#include "engine/core/Engine.h"
#include "engine/input/GameControls.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/options/GameActions.h"
#include "game/ui/MainDragBtnUI.h"
#include "game/ui/MainDragBtnUIIcon.h"
#include "game/ui/MainUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

bool PadDown(const char* button) {
    const bb::InputState* state = bb::Input::State();
    return state != nullptr && state->GetPadButtonDown(button);
}

bool OpenPressed() {
    return bb::Input::GetKeyDown("tab") || PadDown("back");
}

bool ConfirmPressed() {
    // The controls are suppressed in the mode, so the jump key is free to drop an icon as well.
    const bb::GameControls* controls = bb::Input::Controls();
    return GameActions::DownAlways(GameActions::kConfirm) ||
           (controls != nullptr && controls->GetButtonDownUnsuppressed(GameActions::kJump));
}

// -1, +1 or 0: up and left go back, down and right go on.
int StepPressed() {
    if (bb::Input::GetKeyDown("up") || bb::Input::GetKeyDown("left") || PadDown("dpup") || PadDown("dpleft"))
        return -1;
    if (bb::Input::GetKeyDown("down") || bb::Input::GetKeyDown("right") || PadDown("dpdown") ||
        PadDown("dpright"))
        return 1;
    return 0;
}

// A modal panel is up: the settings panel or the confirmation dialog.
bool PanelUp(const MainUI* ui) {
    if (ui != nullptr && ui->settingUI && ui->settingUI->isShown()) return true;
    const UIManager* manager = UIManager::Instance();
    return manager != nullptr && manager->dialogUI && manager->dialogUI->object().activeSelf();
}

bb::Vec2 CentreOf(const bb::RectTransform& rect) {
    return MainDragBtnUIIcon::GetScreenRect(rect).center();
}

} // namespace

void HudPluginMode::Describe(bb::TypeInfo<HudPluginMode>& t) {
    t.Field("cursor", &HudPluginMode::cursor).Field("hint", &HudPluginMode::hint);
}

MainUI* HudPluginMode::hud() const {
    return GetComponent<MainUI>();
}

// The list order is the order in which Step walks the slots. Hidden slots are left out, so an
// index fits only the list as it is at that moment.
std::vector<MainDragBtnUI*> HudPluginMode::ShownSlots() const {
    std::vector<MainDragBtnUI*> slots;
    if (MainUI* ui = hud()) {
        for (MainDragBtnUI* slot :
             {ui->pluginBtn.get(), ui->teleportBtn.get(), ui->copyBtn.get(), ui->scaleBtn.get()}) {
            if (slot != nullptr && slot->object().activeInHierarchy()) slots.push_back(slot);
        }
    }
    return slots;
}

// Goes slot by slot, Active before Restraining: two icons in the first slot and one in the second
// get the indexes 0, 1 and 2.
std::vector<MainDragBtnUIIcon*> HudPluginMode::ShownIcons() const {
    std::vector<MainDragBtnUIIcon*> icons;
    for (MainDragBtnUI* slot : ShownSlots()) {
        for (PluginType type : {PluginType::Active, PluginType::Restraining}) {
            bb::Ref<bb::SceneObject> icon = slot->IconOf(type);
            if (!icon || !icon->activeInHierarchy()) continue;
            if (auto* drag = icon->GetComponent<MainDragBtnUIIcon>()) icons.push_back(drag);
        }
    }
    return icons;
}

void HudPluginMode::Suppress(bool suppressed) {
    if (auto* input = engine().GetSystem<bb::InputSystem>()) input->SuppressControls(suppressed);
}

bool HudPluginMode::Open() {
    // Refuses before any state changes, so the controls stay with the game.
    if (PanelUp(hud()) || ShownIcons().empty()) return false;
    m_open = true;
    // Cancels a release still pending from a close in the same frame; otherwise LateUpdate would
    // free the controls while the mode is open.
    m_releaseControls = false;
    m_choice = 0;
    m_lifted = nullptr;
    Suppress(true);
    if (hint) hint->SetActive(true);
    ShowChoice();
    return true;
}

void HudPluginMode::Leave() {
    if (!m_open) return;
    // Has to come before Close, which forgets the icon and would leave it hanging where it was
    // dragged.
    if (m_lifted) m_lifted->CancelDrag();
    Close();
}

// The common end of leaving, dropping and disabling. It does not touch the lifted icon, so the
// drag must have been ended before.
void HudPluginMode::Close() {
    m_open = false;
    m_lifted = nullptr;
    // The controls stay suppressed for the rest of this frame, so the key that closed the mode,
    // such as Space, does not also make the character jump.
    m_releaseControls = true;
    if (cursor) cursor->object().SetActive(false);
    if (hint) hint->SetActive(false);
}

void HudPluginMode::OnDisable() {
    // The HUD went away (MainUI::Hide has put a lifted icon back already).
    if (m_open) Close();
    // Done here and not left to LateUpdate, so the controls do not stay suppressed once the HUD is
    // off.
    if (m_releaseControls) Suppress(false);
    m_releaseControls = false;
}

void HudPluginMode::Update() {
    if (!m_open) {
        if (OpenPressed()) Open();
        return;
    }
    // Leaving is tested first, so a panel that comes up wins over a confirm or a step in the same
    // frame.
    if (OpenPressed() || GameActions::DownAlways(GameActions::kBack) || PanelUp(hud())) {
        Leave();
    } else if (ConfirmPressed()) {
        Confirm();
    } else if (const int by = StepPressed()) {
        Step(by);
    } else if (!m_lifted && ShownIcons().empty()) {
        // The last icon can vanish while one is being picked; there is then nothing left to
        // choose.
        Close();
    }
}

void HudPluginMode::LateUpdate() {
    if (!m_releaseControls) return;
    m_releaseControls = false;
    Suppress(false);
}

void HudPluginMode::Step(int by) {
    const int count =
        m_lifted ? static_cast<int>(ShownSlots().size()) : static_cast<int>(ShownIcons().size());
    if (count == 0) return;
    // Wraps in both directions. With 3 entries, going back from 0 gives -1 % 3 = -1, then (-1 + 3)
    // % 3 = 2; the inner remainder alone would stay negative.
    m_choice = ((m_choice + by) % count + count) % count;
    ShowChoice();
}

void HudPluginMode::Confirm() {
    if (m_lifted) {
        // The mode closes whether or not the slot takes the icon, since Drop puts the icon object
        // back in either case.
        m_lifted->Drop();
        Close();
        return;
    }
    const std::vector<MainDragBtnUIIcon*> icons = ShownIcons();
    if (icons.empty()) return Close();
    // The list may have shrunk since the last step, so the index is wrapped again: choice 2 with
    // two icons left picks icon 0.
    MainDragBtnUIIcon* icon = icons[static_cast<std::size_t>(m_choice) % icons.size()];
    const std::vector<MainDragBtnUI*> slots = ShownSlots();
    // Start on the slot after the icon's own, where a move most likely goes.
    m_choice = 0;
    // The parent must be compared before BeginDrag, which can move the icon under another one.
    // With three slots, an icon in the last gives (2 + 1) % 3 = 0; an icon under none of them
    // keeps 0.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (&slots[i]->object() == icon->object().parent())
            m_choice = static_cast<int>((i + 1) % slots.size());
    }
    icon->BeginDrag();
    m_lifted = icon;
    ShowChoice();
}

void HudPluginMode::ShowChoice() {
    const bb::RectTransform* over = nullptr;
    if (m_lifted) {
        const std::vector<MainDragBtnUI*> slots = ShownSlots();
        if (slots.empty()) return;
        over = slots[static_cast<std::size_t>(m_choice) % slots.size()]->GetComponent<bb::RectTransform>();
        // Drop chooses its slot by overlap, so the icon is centred on the chosen slot to make that
        // one win.
        if (over != nullptr) m_lifted->DragTo(CentreOf(*over));
    } else {
        const std::vector<MainDragBtnUIIcon*> icons = ShownIcons();
        if (icons.empty()) return;
        over = icons[static_cast<std::size_t>(m_choice) % icons.size()]->selfRect.get();
    }
    if (!cursor || over == nullptr) return;
    cursor->object().SetActive(true);
    const bb::UiRect r = MainDragBtnUIIcon::GetScreenRect(*over);
    const bb::Vec3 scale = cursor->transform().lossyScale();
    const float margin = 10;
    // The rectangle is in screen units but the size is set in the cursor's own, hence the
    // division; a scale of 0 counts as 1. A width of 120 at scale 2 gives 60 + 20 = 80, which is
    // 160 on screen.
    cursor->SetSizeWithCurrentAnchors(0, r.width / (scale.x != 0 ? scale.x : 1) + margin * 2);
    cursor->SetSizeWithCurrentAnchors(1, r.height / (scale.y != 0 ? scale.y : 1) + margin * 2);
    cursor->transform().SetPosition({r.center().x, r.center().y, 0});
}

} // namespace game

BB_REGISTER_COMPONENT(game::HudPluginMode)
