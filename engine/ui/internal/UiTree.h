#pragma once
// Walks the UI in drawing order: root canvases by ascending sorting order (ties in creation order),
// each depth first over active objects, parents before children, siblings in order. Hit testing
// reads the same order backwards, so what is drawn on top is hit first.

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

// Active, enabled root canvases in drawing order.
std::vector<Canvas*> RootCanvases(Engine& engine);
// Active, enabled graphics in drawing order.
void CollectGraphics(Engine& engine, std::vector<UiGraphic>& out);
// Active, enabled selectables in drawing order.
void CollectSelectables(Engine& engine, std::vector<Selectable*>& out);
// The active, enabled modal panel drawn last (the one that takes the input), or nullptr.
Modal* TopmostModal(Engine& engine);
// True if `object` is `root` or lies below it.
bool IsWithin(const SceneObject& object, const SceneObject& root);

} // namespace bb::internal
