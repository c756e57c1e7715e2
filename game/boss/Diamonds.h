#pragma once
// Diamonds: one set of the arena's diamonds. Collecting every diamond of the set (its length, not
// a fixed size) hits the boss once and puts every diamond back.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class Diamond;

class Diamonds : public bb::Component {
    BB_COMPONENT(Diamonds)
public:
    std::vector<bb::Ref<Diamond>> diamonds;
    // Diamonds collected in the current set.
    int collectionDialomdAmount = 0;

    // Count 0, every diamond back (collectable 3 s later).
    void ResetDiamonds();
    // One more diamond collected; the last of the set damages the boss and resets the set.
    void CollectionAmount();

    static void Describe(bb::TypeInfo<Diamonds>& t);
};

} // namespace game
