#pragma once
// ActionKeyLabel: a hint's text that names the key of a game action (the "F" on the HUD's ability
// buttons), following the player's rebinding: the action's first keyboard input, set at start and
// after every OptionsChanged().

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/options/GameActions.h"
#include "game/options/OptionsStore.h"

#include <string>

namespace game {

class ActionKeyLabel : public bb::Component {
    BB_COMPONENT(ActionKeyLabel)
public:
    // The action's name (GameActions: "Ability", "Teleport", ...).
    std::string action;

    // Sets the Text on this object from the current bindings.
    void Refresh();

    static void Describe(bb::TypeInfo<ActionKeyLabel>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int m_listener = 0;
    bool m_started = false;
    bb::Ref<OptionsStore> m_store; // taken at the start: never looked up while the game quits
    ActionInputs m_shownFor;       // the rebindings the text was made for
};

} // namespace game
