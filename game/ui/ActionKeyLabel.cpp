/*
 * Keeps a Text showing the key bound to one action. Awake registers an options listener, Start
 * takes the store and writes the first text, and Refresh remembers the bindings it wrote for, so
 * that the listener can tell a rebinding from a change of some other option.
 */
#include "game/ui/ActionKeyLabel.h"

#include "engine/ui/Text.h"
#include "game/options/GameActions.h"
#include "game/options/GameOptions.h"
#include "game/options/InputLabels.h"
#include "game/options/OptionsStore.h"
#include "game/options/OptionsTexts.h"

namespace game {

void ActionKeyLabel::Describe(bb::TypeInfo<ActionKeyLabel>& t) {
    t.Field("action", &ActionKeyLabel::action);
}

void ActionKeyLabel::Awake() {
    bb::Ref<ActionKeyLabel> self(this);
    m_listener = AddOptionsListener([self] {
        // Before Start there is no store to take the defaults from, so an early notice is dropped;
        // Start's own Refresh then reads the current bindings.
        if (self && self->m_started && Options().bindings != self->m_shownFor) self->Refresh();
    });
}

void ActionKeyLabel::Start() {
    m_store = OptionsStore::Instance();
    m_started = true;
    Refresh();
}

void ActionKeyLabel::OnDestroy() {
    if (m_listener != 0) RemoveOptionsListener(m_listener);
    m_listener = 0;
}

void ActionKeyLabel::Refresh() {
    m_shownFor = Options().bindings;
    const GameAction* a = GameActions::Find(action);
    auto* text = GetComponent<bb::Text>();
    const OptionsStore* store = m_store.get();
    if (a == nullptr || text == nullptr || store == nullptr) return;
    for (const bb::ControlInput& input : GameActions::Current(*a, store->defaults(), Options().bindings)) {
        if (!GameActions::IsKeyboard(input)) continue;
        text->text = InputLabels::Name(
            input, {OptionsTexts::kMouseLeft, OptionsTexts::kMouseRight, OptionsTexts::kMouseMiddle});
        return;
    }
    // Reached when none of the action's inputs is a keyboard one.
    text->text = OptionsTexts::kNone;
}

} // namespace game

BB_REGISTER_COMPONENT(game::ActionKeyLabel)
