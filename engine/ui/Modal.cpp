/*
 * Draws a shade over the rectangle of the outermost canvas above the object and claims every point
 * for raycasts, while a live list per engine keeps track of the modals.
 */
#include "engine/ui/Modal.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace bb {

BB_REGISTER_COMPONENT(Modal)

void Modal::Describe(TypeInfo<Modal>& t) {
    t.Base<Graphic>();
}

void Modal::JoinLists() {
    Graphic::JoinLists();
    LiveList<Modal>::Of(engine()).Join(*this);
}

void Modal::LeaveLists() {
    LiveList<Modal>::Of(engine()).Leave(*this);
    Graphic::LeaveLists();
}

Modal::Modal() {
    color = {0.02f, 0.03f, 0.05f, 0.7f};
}

bool Modal::Raycast(Vec2) const {
    return true;
}

void Modal::AppendDrawCommands(std::vector<UiDrawCommand>& out) const {
    // The root canvas spans the screen; a modal outside any canvas is never drawn.
    const RectTransform* screen = m_screen.Get(engine().structureVersion(), [this] {
        const RectTransform* found = nullptr;
        for (const SceneObject* o = &object(); o; o = o->parent()) {
            // The walk goes on to the top and later finds overwrite earlier ones, so the outermost
            // canvas wins over nested ones. The result is cached until the structure version
            // changes.
            if (o->GetComponent<Canvas>()) found = o->GetComponent<RectTransform>();
        }
        return found;
    });
    if (!screen) return;
    UiDrawCommand c;
    c.kind = UiDrawKind::Rect;
    c.rect = RectTransformUtility::ScreenRect(*screen);
    c.color = drawColor();
    out.push_back(std::move(c));
}

} // namespace bb
