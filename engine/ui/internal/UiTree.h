#pragma once
// The UI in drawing order: root canvases by ascending sorting order (ties in creation order), each
// depth first over active objects, parents before children, siblings in order. Hit testing reads
// the same order backwards, so what is drawn on top is hit first.
//
// The walk reads the live lists (LiveList<Canvas>, <Graphic>, <Selectable>, <Modal>) and is kept
// until something it depends on changes: a member of those lists comes or goes, the hierarchy
// changes (Engine::structureVersion), or a root canvas's sorting order changes. A frame with no
// such change costs a comparison of a few numbers.

#include <cstdint>
#include <vector>

namespace bb {
class Engine;
class Canvas;
class Graphic;
class Modal;
class SceneObject;
class Selectable;
} // namespace bb

namespace bb::internal {

struct UiGraphic {
    Graphic* graphic;
    const Canvas* canvas; // its root canvas
};

struct UiSelectable {
    Selectable* selectable;
    const Canvas* canvas; // the nearest enabled canvas above it (itself included)
};

struct UiFrame {
    std::vector<Canvas*> roots;            // active, enabled root canvases in drawing order
    std::vector<UiGraphic> graphics;       // active, enabled graphics in drawing order
    std::vector<UiSelectable> selectables; // active, enabled selectables in drawing order
    Modal* topmostModal = nullptr;         // the modal drawn last (the one that takes the input)
};

// The UI of `engine` as it stands now (rebuilt only if it changed since the last call).
const UiFrame& CurrentUi(Engine& engine);
// True if `object` is `root` or lies below it.
bool IsWithin(const SceneObject& object, const SceneObject& root);

} // namespace bb::internal
