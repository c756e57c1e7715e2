/*
 * Takes one diamond through its cycle of hovering, being touched, hiding and coming back. A touch
 * hides the object and reports to the Diamonds set two parents up. Once full, that set calls
 * ResetDiamond on the diamonds it lists.
 */
#include "game/boss/Diamond.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenManager.h"
#include "game/boss/Diamonds.h"
#include "game/framework/Const.h"

namespace game {

namespace {
constexpr float kHoverDepth = 0.1f;
constexpr float kHoverSeconds = 2;
} // namespace

void Diamond::Start() {
    bb::Transform* t = &transform();
    bb::TweenManager::Of(engine())
        .To([t] { return t->position().y; },
            [t](float y) {
                // Only y is replaced in the current position, so x and z set elsewhere meanwhile
                // are kept.
                bb::Vec3 p = t->position();
                p.y = y;
                t->SetPosition(p);
            },
            t->position().y - kHoverDepth, kHoverSeconds)
        .SetLoops(-1, bb::LoopType::Yoyo)
        .SetTarget(object().handle());
}

void Diamond::OnRoleEnter(Role& /*role*/) {
    CollectionDiamond();
}

void Diamond::CollectionDiamond() {
    // Hiding must come before counting: the last diamond's count resets the whole set, and hiding
    // afterwards would undo its own return.
    object().SetActive(false);
    bb::SceneObject* parent = object().parent();
    bb::SceneObject* set = parent != nullptr ? parent->parent() : nullptr;
    if (set == nullptr) return;
    if (auto* diamonds = set->GetComponent<Diamonds>()) diamonds->CollectionAmount();
}

void Diamond::ResetDiamond() {
    object().SetActive(true);
    auto* collider = GetComponent<bb::BoxCollider2D>();
    if (collider == nullptr) return;
    // The collider stays off for a while, so a player still standing here doesn't collect the
    // diamond at once.
    collider->SetEnabled(false);
    bb::Ref<bb::BoxCollider2D> later(collider);
    bb::TweenManager::Of(engine()).DelayedCall(
        Const::BOSS_HIT_RESET_TIME,
        [later] {
            // The diamond may be gone when the delay ends, hence the Ref and this check.
            if (later) later->SetEnabled(true);
        },
        true);
}

void Diamond::Describe(bb::TypeInfo<Diamond>& t) {
    t.Op("CollectionDiamond", &Diamond::CollectionDiamond).Op("ResetDiamond", &Diamond::ResetDiamond);
}

} // namespace game

BB_REGISTER_COMPONENT(game::Diamond);
