#pragma once
// ContactReceiver: a mechanism that reacts when a character touches it. Role's contact table says
// which tags react and whether a clone's touch counts; the component of the touched object whose
// type the tag names (every such tag is its mechanism's type name) receives the calls. A new
// mechanism implements this and adds one row to the table.

namespace game {

class Role;

class ContactReceiver {
public:
    virtual ~ContactReceiver() = default;

    // `role` (the player, or a clone where the row lets one in) began touching this object.
    virtual void OnRoleEnter(Role& role) = 0;
    // `role` stopped touching it; a clone's contact end counts as the player's.
    virtual void OnRoleExit(Role& /*role*/) {}
};

} // namespace game
