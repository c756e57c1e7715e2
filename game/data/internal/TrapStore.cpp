/*
 * Applies one storing rule to whichever trap map the caller passes in, creating the map when it is
 * absent.
 */
#include "game/data/internal/TrapStore.h"

namespace game {

namespace internal {

void SetTrapIn(std::optional<RecordMap<TrapData>>& traps, const std::string& key,
               std::shared_ptr<TrapData> trapData) {
    // Done before the null check, so a null record still turns an absent map into an empty one.
    if (!traps) traps.emplace();
    if (!trapData) return;
    if (const auto stored = traps->Find(key)) {
        // Only the flag is copied, so a mechanism holding the stored record stays linked to the
        // map.
        stored->status = trapData->status;
        return;
    }
    traps->Put(key, std::move(trapData));
}

std::shared_ptr<TrapData> GetTrapIn(std::optional<RecordMap<TrapData>>& traps, const std::string& key) {
    if (!traps) traps.emplace();
    return traps->Find(key);
}

} // namespace internal

} // namespace game
