#pragma once
// The scene check's rules on the chapter's own data, run on the objects of one file once it has
// loaded: each problem found is appended to `problems`, prefixed with `file`.

#include "engine/core/SceneLoader.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace scenecheck {

// The object's names from its root down, as the scene's hierarchy shows it.
inline std::string PathOf(const bb::SceneObject& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name();
}

// Room triggers (CurrLevel) of two rooms never overlap, and where two rooms' views share a border,
// each room's triggers reach that border along its whole length: the triggers meet, and no
// character, however small, can stand between them.
void CheckRoomTriggers(const bb::StagedObjects& staged, const std::string& file,
                       std::vector<std::string>& problems);

// A save point has both pictures, and they differ in look: an activated one visibly lights up.
void CheckSavePointPictures(const bb::StagedObjects& staged, const std::string& file,
                            std::vector<std::string>& problems);

} // namespace scenecheck
