#pragma once
// StandingBeams: a group whose child objects are standing beams (each carries a Beam), counted and
// reached by child index. HorizontalBeams and VerticalBeams are its two kinds, told apart by the
// boss's attacks only.

#include "engine/core/Component.h"
#include "game/boss/Beam.h"

namespace game {

class StandingBeams : public bb::Component {
    BB_COMPONENT(StandingBeams)
public:
    // The number of child objects of the group.
    int GetChildBeamCount() const;
    // The Beam of child `index`, or nullptr (no such child, or no Beam on it).
    Beam* GetChildBeam(int index) const;
    // Resets every child's beam, in child order.
    void ResetAllChild();

    static void Describe(bb::TypeInfo<StandingBeams>& t);
};

} // namespace game
