/*
 * Looks through the staged objects for save points and reports each one that lacks a picture or
 * whose two pictures look alike, with at most one finding per save point.
 */
#include "SceneRules.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLooks.h"
#include "engine/render/SpriteRenderer.h"
#include "game/traps/SavePoint.h"

#include <fmt/format.h>

namespace scenecheck {

namespace {

// Two named looks differ; two custom ones differ by their colours.
bool LookTheSame(const bb::SpriteRenderer& a, const bb::SpriteRenderer& b) {
    // Looks are compared by address, so a named look and a custom one (null) count as different
    // even if their colours match.
    if (a.look != b.look) return false;
    // Colours matter only when both looks are null; a different outline alone is then enough.
    return a.look != nullptr || (a.color == b.color && a.outlineColor == b.outlineColor);
}

} // namespace

void CheckSavePointPictures(const bb::StagedObjects& staged, const std::string& file,
                            std::vector<std::string>& problems) {
    for (const auto& o : staged.objects) {
        const auto* savePoint = o->GetComponent<game::SavePoint>();
        if (savePoint == nullptr) continue;
        const std::string where = fmt::format("{}: object \"{}\", component SavePoint", file, PathOf(*o));
        const bb::SpriteRenderer* locked = savePoint->_lock.get();
        const bb::SpriteRenderer* unlocked = savePoint->_unlock.get();
        // Tested first because LookTheSame takes references and needs both renderers.
        if (locked == nullptr || unlocked == nullptr) {
            problems.push_back(where + ": both pictures (\"_lock\" and \"_unlock\") are needed");
        } else if (LookTheSame(*locked, *unlocked)) {
            problems.push_back(
                fmt::format("{}: \"_lock\" and \"_unlock\" look the same ({}): an activated save "
                            "point must light up",
                            where, unlocked->look ? unlocked->look->name : std::string(bb::SpriteLooks::kCustom)));
        }
    }
}

} // namespace scenecheck
