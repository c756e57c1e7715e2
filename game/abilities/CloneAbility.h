#pragma once
// CloneAbility: makes a clone of the character in the other half of the screen (a translation by
// half the width of the view's central 4:3 area, so wide screens play like 4:3 ones). The clone is a
// full copy of the player object that walks with the same input; where its spot is blocked a
// short-lived marker (PlayerCloneBug) appears instead. Passive clones live `abilityDuration`
// seconds; in Active mode the ability key toggles one kept clone on and off.
//
// A character exactly at the centre gets no clone; the attempt still ends, so a passive ability
// starts its next cooldown instead of waiting for a respawn.

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/abilities/Ability.h"
#include "game/player/PlayerCloneBug.h"

namespace game {

class CloneAbility : public Ability {
    BB_COMPONENT(CloneAbility)
public:
    float screenLeftEdge = 0;
    float screenRightEdge = 0;
    float screenCenterX = 0;
    // The whole width of the 4:3 area: only a bound on a clone's distance from the centre.
    float halfScreenWidth = 0;
    bb::Ref<PlayerCloneBug> _playerCloneBug;
    float bugDuration = 0;
    bb::LayerMask obstacleLayers;
    // The clone kept in Active mode.
    bb::Ref<bb::SceneObject> playerClone;

    void ResetAbility() override { status = AbilityStatus::Done; }

    // From the main camera's view and its aspect; the old values stay without a camera.
    void UpdateScreenBounds();
    bb::Vec3 GetTargetPosition(float objectX) const;
    bb::Vec3 CalculateRightClonePosition() const;
    bb::Vec3 CalculateLeftClonePosition() const;
    void AttemptCreateClone(float objectX, bb::Vec3 clonePosition);
    // A 0.1-unit ray to the right of (start.x, start.y).
    bb::RaycastHit2D Raycast(bb::Vec3 start, bb::LayerMask layer) const;
    // The clone object, or nullptr when the character cannot be copied.
    bb::SceneObject* CreateClone(bb::Vec3 position);
    void CreateCloneBug(bb::Vec3 position);
    void DestroyConle();
    static void UnenableComponent(bb::Component* component);

    static void Describe(bb::TypeInfo<CloneAbility>& t);

protected:
    void FirstFrame() override;
    void EveryFrame() override;
    void LateUpdate() override { UpdateScreenBounds(); }

private:
    bool OnAClone() const;
};

} // namespace game
