#pragma once
// Deep copies of scene objects: every child and component, with each serialized field copied and
// references into the copied subtree pointed at the copies. The copies come out staged.

#include <memory>
#include <vector>

namespace bb {

class SceneObject;

class ObjectCopier {
public:
    // Copies `original`'s subtree; the copies are appended to `out` (root first).
    static SceneObject* Copy(const SceneObject& original, std::vector<std::unique_ptr<SceneObject>>& out);
};

} // namespace bb
