// Rebinding on the project's own controls: one slot replaced, a conflict within a group swapped,
// play and menu actions free to share, defaults forgotten from the changes, and the bindings built.
#include "game/options/GameActions.h"

#include "game/support/GameTest.h"

#include <algorithm>

namespace {

using game::ActionInputs;
using game::GameActions;

bb::ControlInput In(const char* text) {
    bb::ControlInput input;
    std::string error;
    EXPECT_TRUE(bb::ControlInput::Parse(text, input, error)) << error;
    return input;
}

std::vector<std::string> Texts(const char* action, const bb::ControlBindings& defaults,
                               const ActionInputs& changed) {
    std::vector<std::string> out;
    for (const bb::ControlInput& i : GameActions::Current(*GameActions::Find(action), defaults, changed))
        out.push_back(GameActions::Text(i));
    return out;
}

using List = std::vector<std::string>;

class GameActionsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::vector<std::string> errors;
        defaults = bb::ControlBindings::FromProject(MakeEngine().projectSettings(), errors);
        EXPECT_TRUE(errors.empty());
    }
    std::string Rebind(const char* action, const char* input) {
        return GameActions::Rebind(*GameActions::Find(action), In(input), defaults, changed);
    }
    // Sorted: the order of an action's inputs does not matter.
    List Of(const char* action) const {
        List list = Texts(action, defaults, changed);
        std::sort(list.begin(), list.end());
        return list;
    }

    bb::ControlBindings defaults;
    ActionInputs changed;
};

TEST_F(GameActionsTest, EveryActionHasAKeyAndAPadButtonByDefault) {
    for (const game::GameAction& action : GameActions::All()) {
        SCOPED_TRACE(action.name);
        const std::vector<bb::ControlInput> inputs = GameActions::Defaults(action, defaults);
        EXPECT_TRUE(std::any_of(inputs.begin(), inputs.end(), GameActions::IsKeyboard));
        EXPECT_TRUE(std::any_of(inputs.begin(), inputs.end(),
                                [](const auto& i) { return !GameActions::IsKeyboard(i); }));
    }
}

TEST_F(GameActionsTest, ARebindingReplacesOneSlotAndTheBindingsFollow) {
    EXPECT_EQ(Rebind("Jump", "key:w"), "");
    EXPECT_EQ(Of("Jump"), (List{"key:w", "pad:a"})) << "the pad keeps its A";
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_EQ(Rebind("WalkRight", "pad:rightshoulder"), "SwitchAxis");
    EXPECT_EQ(Of("WalkRight"), (List{"key:d", "key:right", "pad:rightshoulder"}));
    EXPECT_EQ(Of("SwitchAxis"), (List{"mouse:right", "pad:dpright"}));

    const bb::ControlBindings b = GameActions::Apply(defaults, changed);
    ASSERT_EQ(b.axes.size(), 1u);
    EXPECT_EQ(GameActions::Text(b.axes[0].positive.back()), "pad:rightshoulder");
    EXPECT_EQ(b.axes[0].padAxis, "leftx") << "the stick stays";
    for (const bb::ButtonBinding& button : b.buttons) {
        if (button.name == "Jump") {
            EXPECT_EQ(GameActions::Text(button.inputs.front()), "key:w");
        }
    }
}

TEST_F(GameActionsTest, TakingAnotherActionsInputSwapsWithinTheGroupOnly) {
    // Jump takes A (walk left's): walk left gets Space; the arrow stays with it.
    EXPECT_EQ(Rebind("Jump", "key:a"), "WalkLeft");
    EXPECT_EQ(Of("Jump"), (List{"key:a", "pad:a"}));
    EXPECT_EQ(Of("WalkLeft"), (List{"key:left", "key:space", "pad:dpleft"}));
    // Taking it back swaps again, and both are at their defaults once more.
    EXPECT_EQ(Rebind("Jump", "key:space"), "WalkLeft");
    EXPECT_EQ(Of("WalkLeft"), (List{"key:a", "key:left", "pad:dpleft"}));
    EXPECT_EQ(Of("Jump"), (List{"key:space", "pad:a"}));
    EXPECT_TRUE(changed.count("Jump") == 0) << "back at its defaults, forgotten";

    // Confirm (a menu action) may share Space with Jump: no swap.
    EXPECT_EQ(Rebind("Confirm", "key:space"), "");
    EXPECT_EQ(Of("Jump"), (List{"key:space", "pad:a"}));
}

TEST_F(GameActionsTest, ResetForgetsEveryChange) {
    Rebind("Jump", "key:w");
    Rebind("Ability", "pad:a");
    ASSERT_FALSE(changed.empty());
    GameActions::Reset(changed);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(Of("Ability"), (List{"key:f", "pad:x"}));
}

} // namespace
