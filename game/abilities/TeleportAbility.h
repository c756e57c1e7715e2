#pragma once
// TeleportAbility: moves the character `teleportDistance` along one axis, through anything in
// between, when the landing spot is free and on screen. The axis is toggled by the player
// (right mouse button, or the touch switch on phones); the direction alternates after every
// attempt. A granted jump is staged by the player manager: the character freezes and plays "bug",
// and the move happens when that animation reports its end (PlayerManager::BugStartDone).

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/abilities/Ability.h"

namespace game {

class TeleportAbility : public Ability {
    BB_COMPONENT(TeleportAbility)
public:
    static constexpr AbilityType kType = AbilityType::Teleport;

    float teleportDistance = 5;
    bb::LayerMask obstacleLayers;
    // false: horizontal; true: vertical.
    bool isUpDown = false;
    // false: the next attempt goes right (or up); true: left (or down).
    bool back = false;

    void ResetAbility() override { status = AbilityStatus::Done; }

    // The landing point for `direction` +1 or -1: the character's position moved along the axis,
    // lifted 0.5 (the lift and `offset` cancel when the character lands).
    bb::Vec3 GetTargetPosition(int direction) const;
    // Starts the staged jump when the 0.3-unit probe beyond the landing point is clear and the point
    // is on screen; otherwise the refused-teleport animation, Done, and the direction flips.
    void AttemptTeleport(int direction, bb::Vec3 targetPosition);
    // Strictly inside the main camera's view with a 0.01 margin, and in front of it. Logs the
    // viewport point.
    bool IsObjectInScreen(bb::Vec3 targetPosition) const;
    // A ray from (start.x, start.y) along the current axis in `diraction` (+1 or -1).
    bb::RaycastHit2D Raycast(bb::Vec3 start, int diraction, float length, bb::LayerMask layer) const;

    static void Describe(bb::TypeInfo<TeleportAbility>& t);

protected:
    void FirstFrame() override;
    void EveryFrame() override;
    // An attempt at this frame's landing point.
    void Fire() override;

private:
    void Land(bb::Vec3 targetPosition);

    // This frame's direction and landing point, taken before the ring is placed.
    int m_direction = 1;
    bb::Vec3 m_target;
};

} // namespace game
