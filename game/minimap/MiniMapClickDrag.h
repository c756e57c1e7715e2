#pragma once
// MiniMapClickDrag: the input on the minimap image. Dragging pans the minimap camera (the map moves
// with the pointer, `dragSpeed` world units per pixel, kept inside the bounds), the wheel zooms
// (within [minSize, maxSize] and then within the bounds' zoom limits), and a click on a teleport
// point asks "传送到这个位置？" and, on OK, travels there.
//
// A click is converted through the image's own rectangle: the point's place in the image is the
// same place in the camera's texture, whatever the window's size or shape and wherever the panel
// puts the image. (Treating the screen as the texture only holds for an image that fills the screen.)

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/minimap/MiniMapSimpleBound.h"

namespace game {

class MiniMapClickDrag : public bb::Component,
                         public bb::IBeginDragHandler,
                         public bb::IDragHandler,
                         public bb::IScrollHandler,
                         public bb::IPointerClickHandler {
    BB_COMPONENT(MiniMapClickDrag)
public:
    static constexpr const char* kQuestion = "传送到这个位置？";

    bb::Ref<bb::Camera> miniMapCam;
    float dragSpeed = 0.1f; // world units per screen pixel
    float minSize = 10;
    float maxSize = 150;
    bb::Vec3 _lastMousePos;
    bb::LayerMask clickLayer; // where teleport points are found under a click
    float zoomSpeed = 1;      // orthographic size per wheel step
    float minScale = 1;       // kept for the scene data; nothing reads them
    float maxScale = 5;
    bb::Ref<bb::RectTransform> miniMapRect; // the image's rectangle; its own when unset
    bb::Ref<MiniMapSimpleBound> _autoBound; // from miniMapCam's object when unset
    bb::Ref<bb::Canvas> canvas;             // only its scale factor is logged
    bb::Vec2 renderTextureResolution{1920, 1080};

    void OnBeginDrag(bb::PointerEventData& event) override;
    void OnDrag(bb::PointerEventData& event) override;
    void OnScroll(bb::PointerEventData& event) override;
    void OnPointerClick(bb::PointerEventData& event) override;

    // Moves the camera by `worldDelta`, then clamps it into the bounds.
    void MoveCamera(bb::Vec2 worldDelta);
    // One wheel turn of `delta` steps (positive zooms in); below 0.1 in size nothing happens.
    void Zoom(float delta);
    // The texture pixel under a screen point, through the image's rectangle. False outside it.
    bool ClickToTexturePixel(bb::Vec2 screen, bb::Vec2& pixel) const;
    // Looks for a teleport point under a texture pixel of the map and, if there is one, asks to
    // travel there. False when nothing was found.
    bool SelectAt(bb::Vec2 texturePixel);
    // A point of the image's local pixel space (0..width, 0..height) in the world, in the camera's
    // horizontal x-z plane.
    bb::Vec3 ConvertMinimapLocalPosToWorld(bb::Vec2 localPos) const;

    static void Describe(bb::TypeInfo<MiniMapClickDrag>& t);

protected:
    void Start() override;

private:
    MiniMapSimpleBound* Bound();
    bb::RectTransform* MapRect() const;
};

} // namespace game
