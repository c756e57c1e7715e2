/*
 * Passes a clone's contacts to the tag handling in Role, treating triggers and solid collisions
 * alike. The last argument is true when a contact begins.
 */
#include "game/player/PlayerClone.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"

namespace game {

void PlayerClone::OnTriggerEnter2D(bb::BoxCollider2D& other) {
    CheckTag(other.object().tag(), other.object(), true);
}

void PlayerClone::OnTriggerExit2D(bb::BoxCollider2D& other) {
    // False although the contact began with true: CheckTagExit receives the same value here as
    // from Player.
    CheckTagExit(other.object().tag(), other.object(), false);
}

void PlayerClone::OnCollisionEnter2D(const bb::Collision2D& collision) {
    CheckTag(collision.object->tag(), *collision.object, true);
}

void PlayerClone::OnCollisionExit2D(const bb::Collision2D& collision) {
    CheckTagExit(collision.object->tag(), *collision.object, false);
}

void PlayerClone::Describe(bb::TypeInfo<PlayerClone>& t) {
    t.Base<Role>();
}

} // namespace game

BB_REGISTER_COMPONENT(game::PlayerClone);
