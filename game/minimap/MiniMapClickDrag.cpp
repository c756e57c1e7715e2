/*
 * Turns pointer input on the minimap picture into camera moves, zooming and the choice of a
 * teleport point. Dragging passes through MoveCamera and scrolling through Zoom, both of which ask
 * Bound for limits. A click is taken from screen to texture pixel by ClickToTexturePixel and from
 * pixel to world by SelectAt, where a raycast looks for an object and a dialog asks before the
 * teleport. The camera's position and orthographicSize are the state they share, so a click
 * follows whatever pan and zoom are in force.
 */
#include "game/minimap/MiniMapClickDrag.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/mechanisms/TeleportPoint.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kLeastScroll = 0.1f;

bb::Vec3 MousePosition() {
    const bb::Vec2 m = bb::Input::MousePosition();
    return {m.x, m.y, 0};
}

// The teleport point on `object` or on the nearest of its parents.
TeleportPoint* PointOf(bb::SceneObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (auto* point = object->GetComponent<TeleportPoint>()) return point;
    }
    return nullptr;
}
} // namespace

void MiniMapClickDrag::Start() {
    if (!miniMapRect) miniMapRect = GetComponent<bb::RectTransform>();
    Bound();
    _lastMousePos = MousePosition();
}

MiniMapSimpleBound* MiniMapClickDrag::Bound() {
    // Looked up again on each call until found, so a camera assigned after Start still gets its
    // limits.
    if (!_autoBound && miniMapCam) _autoBound = miniMapCam->GetComponent<MiniMapSimpleBound>();
    return _autoBound.get();
}

bb::RectTransform* MiniMapClickDrag::MapRect() const {
    return miniMapRect ? miniMapRect.get() : GetComponent<bb::RectTransform>();
}

void MiniMapClickDrag::OnBeginDrag(bb::PointerEventData& /*event*/) {
    _lastMousePos = MousePosition();
}

void MiniMapClickDrag::OnDrag(bb::PointerEventData& /*event*/) {
    const bb::Vec3 m = MousePosition();
    const bb::Vec3 p = _lastMousePos;
    _lastMousePos = m;
    // The camera goes against the pointer, so the map seems to follow the hand: 10 to the right at
    // dragSpeed 0.1 moves the camera 1 to the left.
    MoveCamera({-(m.x - p.x) * dragSpeed, -(m.y - p.y) * dragSpeed});
}

void MiniMapClickDrag::MoveCamera(bb::Vec2 worldDelta) {
    if (!miniMapCam) return;
    bb::Transform& camera = miniMapCam->transform();
    const bb::Vec3 c = camera.position();
    const bb::Vec3 target{c.x + worldDelta.x, c.y + worldDelta.y, c.z};
    MiniMapSimpleBound* bound = Bound();
    camera.SetPosition(bound != nullptr ? bound->ClampCameraPos(target) : target);
}

void MiniMapClickDrag::OnScroll(bb::PointerEventData& event) {
    Zoom(event.scrollDelta.y);
}

void MiniMapClickDrag::Zoom(float delta) {
    if (std::fabs(delta) < kLeastScroll || !miniMapCam) return;
    // A positive delta makes the view smaller, which zooms in: size 10, delta 1 and zoomSpeed 2
    // give 8.
    float size = miniMapCam->orthographicSize - delta * zoomSpeed;
    if (size < minSize) {
        size = minSize;
    } else if (size > maxSize) {
        size = maxSize;
    }
    if (MiniMapSimpleBound* bound = Bound()) {
        // The bound's limits come last and win over minSize and maxSize: 30 is cut to a maxSize of
        // 20, then to a cameraOriginalMaxSize of 15.
        size = std::min(size, bound->cameraOriginalMaxSize);
        size = std::max(size, bound->cameraOriginalMinSize);
    }
    // The position is not clamped here: the next pan brings it back into the bounds.
    miniMapCam->orthographicSize = size;
}

bool MiniMapClickDrag::ClickToTexturePixel(bb::Vec2 screen, bb::Vec2& pixel) const {
    bb::RectTransform* rect = MapRect();
    if (rect == nullptr) return false;
    bb::Vec2 local;
    if (!bb::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, nullptr, local))
        return false;
    const bb::UiRect r = rect->rect();
    // The size test also keeps the mapping below from dividing by zero.
    if (r.width <= 0 || r.height <= 0 || !r.Contains(local)) return false;
    // r.x is the left edge, so the difference counts from there: r.x -200, width 400, local.x 100
    // and a texture 1024 wide give 300 / 400 * 1024 = 768.
    pixel = {(local.x - r.x) / r.width * renderTextureResolution.x,
             (local.y - r.y) / r.height * renderTextureResolution.y};
    return true;
}

void MiniMapClickDrag::OnPointerClick(bb::PointerEventData& event) {
    const bb::UiRect shown =
        MapRect() != nullptr ? bb::RectTransformUtility::ScreenRect(*MapRect()) : bb::UiRect{};
    bb::Log::Info("scaleFactor:{}, scaleFactorX:{}, scaleFactorY:{}", canvas ? canvas->scaleFactor() : 1.0f,
                  shown.width / renderTextureResolution.x, shown.height / renderTextureResolution.y);
    bb::Vec2 pixel;
    if (ClickToTexturePixel(event.position, pixel)) SelectAt(pixel);
}

bool MiniMapClickDrag::SelectAt(bb::Vec2 texturePixel) {
    if (!miniMapCam) return false;
    // A camera at z = -10 needs a depth of 10 to reach that plane.
    const float depth = -miniMapCam->transform().position().z; // the chapter's plane, z = 0
    const bb::Vec3 world = miniMapCam->ScreenToWorldPoint({texturePixel.x, texturePixel.y, depth});
    bb::Physics2D::SyncTransforms();
    // With no direction and no length the ray tests just the clicked point.
    const bb::RaycastHit2D hit = bb::Physics2D::Raycast(world.xy(), {0, 0}, 0, clickLayer);
    if (!hit) return false;
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) return false;
    bb::Ref<bb::SceneObject> picked(hit.object);
    ui->ShowDialogUI(
        kQuestion,
        [picked] {
            // The answer comes later; if the object has gone by then, PointOf gets null and
            // nothing happens.
            if (TeleportPoint* point = PointOf(picked.get())) point->TeleportToPoint();
        },
        nullptr);
    return true;
}

// Half the width maps to the camera's own x: with width 200, aspect 2 and size 5, localPos.x 150
// gives (0.75 - 0.5) * 2 * 10 = 5 to its right.
bb::Vec3 MiniMapClickDrag::ConvertMinimapLocalPosToWorld(bb::Vec2 localPos) const {
    bb::RectTransform* rect = MapRect();
    if (rect == nullptr || !miniMapCam) return {};
    const bb::UiRect r = rect->rect();
    const bb::Vec3 c = miniMapCam->transform().position();
    const float size = miniMapCam->orthographicSize;
    // The cameras are all orthographic: the vertical offset goes into z, the camera's horizontal plane.
    return {(localPos.x / r.width - 0.5f) * 2 * (miniMapCam->aspect() * size) + c.x, c.y,
            (localPos.y / r.height - 0.5f) * 2 * size + c.z};
}

void MiniMapClickDrag::Describe(bb::TypeInfo<MiniMapClickDrag>& t) {
    t.Field("miniMapCam", &MiniMapClickDrag::miniMapCam)
        .Field("dragSpeed", &MiniMapClickDrag::dragSpeed)
        .Field("minSize", &MiniMapClickDrag::minSize)
        .Field("maxSize", &MiniMapClickDrag::maxSize)
        .Field("clickLayer", &MiniMapClickDrag::clickLayer)
        .Field("zoomSpeed", &MiniMapClickDrag::zoomSpeed)
        .Field("minScale", &MiniMapClickDrag::minScale)
        .Field("maxScale", &MiniMapClickDrag::maxScale)
        .Field("miniMapRect", &MiniMapClickDrag::miniMapRect)
        .Field("canvas", &MiniMapClickDrag::canvas)
        .Field("renderTextureResolution", &MiniMapClickDrag::renderTextureResolution);
}

} // namespace game

BB_REGISTER_COMPONENT(game::MiniMapClickDrag)
