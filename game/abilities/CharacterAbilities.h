#pragma once
// CharacterAbilities: the one list of the character's abilities and the typed lookup of their
// components. The list order, Teleport, Clone, Sacle (the AbilityType order), is the order in
// which the game walks them: the character's first frame, the respawn, a teleport point, and a new
// game taking them all away (which hides their HUD buttons in this order).

#include "engine/core/SceneObject.h"
#include "game/abilities/CloneAbility.h"
#include "game/abilities/ScaleAbility.h"
#include "game/abilities/TeleportAbility.h"

#include <array>
#include <cstddef>

namespace game {

class CharacterAbilities {
    template <class... A> struct List {
        static constexpr std::array<AbilityType, sizeof...(A)> types{A::kType...};
    };
    // The one place that names the ability classes; each class names its own AbilityType.
    using Classes = List<TeleportAbility, CloneAbility, ScaleAbility>;

public:
    // The ability types, in list order.
    static constexpr auto kTypes = Classes::types;
    static constexpr std::size_t kCount = kTypes.size();

    // The component of `type` on `character`, or nullptr (also for a type without one, as None).
    static Ability* Find(const bb::SceneObject& character, AbilityType type);
    // As Find, adding the component when the character has none.
    static Ability* FindOrAdd(bb::SceneObject& character, AbilityType type);
    // The character's ability components in list order; nullptr where one is missing.
    static std::array<Ability*, kCount> All(const bb::SceneObject& character);

private:
    template <class... A>
    static Ability* Find(List<A...>, const bb::SceneObject& character, AbilityType type);
    template <class... A> static Ability* Add(List<A...>, bb::SceneObject& character, AbilityType type);
};

} // namespace game
