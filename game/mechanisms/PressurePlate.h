#pragma once
// PressurePlate: a breakable platform. Every distinct character standing on it (the movement's foot
// rays report them every physics step) moves it one status on, All -> Half -> NoMore, and each one
// stepping off moves it one back. At NoMore its collider goes off, so whoever stands on it falls
// through, and `delay` seconds of real time later it comes back in its starting status with no one
// counted. It counts characters, not their weight, and nothing of it is saved.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "game/data/Enums.h"

#include <vector>

namespace game {

class Role;

class PressurePlate : public bb::Component {
    BB_COMPONENT(PressurePlate)
public:
    // The scene value is the starting status.
    PressurePlateStatus status = PressurePlateStatus::All;
    // Seconds broken before the plate returns.
    float delay = 0;
    // The three looks.
    bb::Ref<bb::SceneObject> all, half, noMore;

    // Every physics step in which `player`'s foot rays find this plate; a character already counted
    // is counted once.
    void Pressure(Role& player);
    // Once, when `player` no longer finds this plate under it. It steps the plate back whether or
    // not `player` was counted.
    void Unpressure(Role& player);
    // The characters counted, in the order they arrived.
    int countedCount() const { return static_cast<int>(players.size()); }

    static void Describe(bb::TypeInfo<PressurePlate>& t);

protected:
    void Start() override;
    // Steps the plate back for one character that vanished (a removed clone), at most one a frame.
    void Update() override;

private:
    void ChangeStatus(PressurePlateStatus pressurePlateStatus);
    void ResetTween();

    PressurePlateStatus originalStatus = PressurePlateStatus::All;
    bb::Ref<bb::BoxCollider2D> plateCollider;
    bb::Tween tween;
    std::vector<bb::Ref<Role>> players;
};

} // namespace game
