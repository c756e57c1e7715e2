#include "game/boss/StandingBeams.h"

#include "engine/core/SceneObject.h"

namespace game {

int StandingBeams::GetChildBeamCount() const {
    return static_cast<int>(object().children().size());
}

Beam* StandingBeams::GetChildBeam(int index) const {
    if (index < 0 || index >= GetChildBeamCount()) return nullptr;
    return object().children()[static_cast<std::size_t>(index)]->GetComponent<Beam>();
}

void StandingBeams::ResetAllChild() {
    // The count is read again each round: a reset never changes it, but nothing here relies on that.
    for (int i = 0; i < GetChildBeamCount(); ++i) {
        if (Beam* beam = GetChildBeam(i)) beam->ResetBeam();
    }
}

void StandingBeams::Describe(bb::TypeInfo<StandingBeams>& t) {
    t.Op("ResetAllChild", &StandingBeams::ResetAllChild);
}

} // namespace game

BB_REGISTER_COMPONENT(game::StandingBeams);
