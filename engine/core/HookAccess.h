#pragma once
// Engine modules (physics contacts, UI, animation events) deliver hooks through this door; game
// code has no reason to include it.

#include "engine/core/Component.h"

namespace bb {

struct HookAccess {
    static void TriggerEnter(Component& c, BoxCollider2D& other) { c.OnTriggerEnter2D(other); }
    static void TriggerStay(Component& c, BoxCollider2D& other) { c.OnTriggerStay2D(other); }
    static void TriggerExit(Component& c, BoxCollider2D& other) { c.OnTriggerExit2D(other); }
    static void CollisionEnter(Component& c, const Collision2D& col) { c.OnCollisionEnter2D(col); }
    static void CollisionExit(Component& c, const Collision2D& col) { c.OnCollisionExit2D(col); }
    static void Update(Component& c) { c.Update(); }
    static void FixedUpdate(Component& c) { c.FixedUpdate(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
};

} // namespace bb
