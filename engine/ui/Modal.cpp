#include "engine/ui/Modal.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace bb {

BB_REGISTER_COMPONENT(Modal)

void Modal::Describe(TypeInfo<Modal>& t) {
    t.Base<Graphic>();
}

Modal::Modal() {
    color = {0.02f, 0.03f, 0.05f, 0.7f};
}

bool Modal::Raycast(Vec2) const {
    return true;
}

void Modal::AppendDrawCommands(std::vector<UiDrawCommand>& out) const {
    // The root canvas spans the screen; a modal outside any canvas is never drawn.
    const RectTransform* screen = nullptr;
    for (const SceneObject* o = &object(); o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) screen = o->GetComponent<RectTransform>();
    }
    if (!screen) return;
    UiDrawCommand c;
    c.kind = UiDrawKind::Rect;
    c.rect = RectTransformUtility::ScreenRect(*screen);
    c.color = drawColor();
    out.push_back(std::move(c));
}

} // namespace bb
