#pragma once
// InputDisplay: with the showInputs option on, a row of small keys on the HUD, each lit while its
// input is held: walk left and right, jump, the ability, the teleport axis toggle and the teleport
// point. It reads what the character reads (the named axis and button, so the keyboard and the
// pad alike, and the touch controls), on an object that stays active with the HUD; `panel` is
// the row it shows or hides.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

class InputDisplay : public bb::Component {
    BB_COMPONENT(InputDisplay)
public:
    bb::Ref<bb::SceneObject> panel;
    bb::Ref<bb::Image> left, right, jump, ability, axis, point;
    bb::Color idleColor = bb::Color::Hex(0x1B2636, 0.85f);
    bb::Color heldColor = bb::Color::Hex(0x2E9AA8);

    // The inputs held this frame.
    struct Held {
        bool left = false, right = false, jump = false, ability = false, axis = false, point = false;
    };
    static Held ReadHeld();

    static void Describe(bb::TypeInfo<InputDisplay>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
};

} // namespace game
