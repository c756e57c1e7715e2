#pragma once
// A loaded scene: a name and the root objects that belong to it.

#include <string>

namespace bb {

enum class LoadSceneMode { Additive, Single };

struct Scene {
    std::string name;
    int id = 0;
    bool persistent = false; // the start scene: never unloaded
    bool loaded = false;     // its objects exist
    bool unloading = false;
    bool pending = false; // requested, objects come up next frame
};

} // namespace bb
