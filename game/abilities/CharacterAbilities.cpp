/*
 * Turns a runtime AbilityType into a component class by comparing it with the kType of each class
 * in the list. The public calls pass an empty Classes value, from which the private templates
 * deduce the classes.
 */
#include "game/abilities/CharacterAbilities.h"

namespace game {

template <class... A>
Ability* CharacterAbilities::Find(List<A...>, const bb::SceneObject& character, AbilityType type) {
    // Stays null when no class matches; the void casts give both branches of the conditional one
    // type.
    Ability* found = nullptr;
    ((type == A::kType ? (void)(found = character.GetComponent<A>()) : (void)0), ...);
    return found;
}

template <class... A>
Ability* CharacterAbilities::Add(List<A...>, bb::SceneObject& character, AbilityType type) {
    // Does not look for an existing component, so FindOrAdd must call Find first.
    Ability* added = nullptr;
    ((type == A::kType ? (void)(added = character.AddComponent<A>()) : (void)0), ...);
    return added;
}

Ability* CharacterAbilities::Find(const bb::SceneObject& character, AbilityType type) {
    return Find(Classes{}, character, type);
}

Ability* CharacterAbilities::FindOrAdd(bb::SceneObject& character, AbilityType type) {
    if (Ability* existing = Find(character, type)) return existing;
    return Add(Classes{}, character, type);
}

std::array<Ability*, CharacterAbilities::kCount> CharacterAbilities::All(const bb::SceneObject& character) {
    std::array<Ability*, kCount> abilities{};
    for (std::size_t i = 0; i < kCount; ++i)
        abilities[i] = Find(character, kTypes[i]);
    return abilities;
}

} // namespace game
