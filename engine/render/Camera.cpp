/*
 * Maps points between world, viewport, screen and device pixels for an orthographic view, and
 * keeps a list of enabled cameras in each engine. The conversions rest on two rectangles:
 * pixelRect, cut from the target's size, and WorldViewRect, built from the transform,
 * orthographicSize and aspect(). Both are worked out afresh on every call, so a resized target or
 * moved camera needs no notification. The enable callbacks keep the list in creation order, and
 * main() and allCameras() read it from the current engine.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/ProjectSettings.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace bb {

namespace {
// A creation stamp: only the order of two cameras of one engine is ever compared, so one counter
// for the process holds nothing of a run.
std::uint64_t g_nextCameraOrder = 1;
} // namespace

// One engine's enabled cameras, in creation order.
struct Camera::EnabledCameras {
    std::vector<Camera*> list;
};

Camera::Camera() : m_order(g_nextCameraOrder++) {}

// Leaves the list even if no disable callback came first; otherwise the engine would keep a
// dangling pointer.
Camera::~Camera() {
    if (m_listedIn) std::erase(m_listedIn->list, this);
}

void Camera::OnEnable() {
    if (m_listedIn) return;
    EnabledCameras& cameras = engine().Slot<EnabledCameras>();
    // Inserting by creation stamp puts a re-enabled camera back in its old place: with 1 and 3
    // listed, camera 2 goes in before 3.
    auto at = std::upper_bound(cameras.list.begin(), cameras.list.end(), m_order,
                               [](std::uint64_t order, const Camera* c) { return order < c->m_order; });
    cameras.list.insert(at, this);
    m_listedIn = &cameras;
}

void Camera::OnDisable() {
    if (!m_listedIn) return;
    std::erase(m_listedIn->list, this);
    m_listedIn = nullptr;
}

void Camera::OnDestroy() {
    OnDisable();
}

// Hands out the live list, so a loop over it must not enable, disable or destroy cameras. Without
// an engine or a list it gives the shared empty one.
const std::vector<Camera*>& Camera::EnabledOfCurrentEngine() {
    static const std::vector<Camera*> none;
    const Engine* engine = Engine::Current();
    const EnabledCameras* cameras = engine ? engine->FindSlot<EnabledCameras>() : nullptr;
    return cameras ? cameras->list : none;
}

IntSize Camera::targetSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return {Screen::width(), Screen::height()};
}

Rect Camera::pixelRect() const {
    const IntSize t = targetSize();
    // The edges are clamped, not the size, so a part hanging outside the output is cut off: x
    // -0.25 with width 1 leaves 0 to 0.75, or 600 of 800 pixels.
    const float x0 = std::clamp(viewportRect.x, 0.0f, 1.0f), y0 = std::clamp(viewportRect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(viewportRect.xMax(), 0.0f, 1.0f),
                y1 = std::clamp(viewportRect.yMax(), 0.0f, 1.0f);
    const Rect area{x0 * t.width, y0 * t.height, std::max(0.0f, x1 - x0) * t.width,
                    std::max(0.0f, y1 - y0) * t.height};
    return fixedAspect > 0 ? FitAspect(area, fixedAspect) : area;
}

Rect Camera::FitAspect(const Rect& area, float aspect) {
    // Written as a negation so that a NaN aspect also returns the area unchanged.
    if (!(aspect > 0) || area.width <= 0 || area.height <= 0) return area;
    // Whole pixels, so the bars and the picture meet on a pixel edge; the view's own aspect stays
    // exact (aspect()), the rounding only stretches the picture by less than a pixel.
    float width = area.width, height = area.height;
    // An area wider than the aspect keeps its height and loses width: 1000 x 600 at 4:3 becomes
    // 800 x 600, starting 100 pixels in.
    if (width / height > aspect) {
        width = std::clamp(std::round(height * aspect), 1.0f, area.width);
    } else {
        height = std::clamp(std::round(width / aspect), 1.0f, area.height);
    }
    // Flooring the offset gives an odd spare pixel to the right or top bar.
    return {area.x + std::floor((area.width - width) / 2), area.y + std::floor((area.height - height) / 2),
            width, height};
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width + 0.5f);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height + 0.5f);
}

// SetAspect's value changes only the world width shown. pixelRect ignores it, so a value unlike
// the rectangle's shape stretches the picture.
float Camera::aspect() const {
    if (m_aspectOverride > 0) return m_aspectOverride;
    if (fixedAspect > 0) return fixedAspect;
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float value) {
    // Zero, negative and NaN values leave the earlier override in place; only ResetAspect removes
    // it.
    if (value > 0) m_aspectOverride = value;
}

void Camera::ResetAspect() {
    m_aspectOverride = 0;
}

Rect Camera::WorldViewRect() const {
    const Vec3 p = transform().position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {p.x - halfW, p.y - halfH, 2 * halfW, 2 * halfH};
}

std::uint32_t Camera::cullingBits() const {
    // Only an empty mask means every layer. A mask whose names are all unknown ends up as 0 and
    // shows nothing.
    if (cullingMask.empty()) return 0xFFFFFFFFu;
    std::uint32_t bits = 0;
    const ProjectSettings& settings = engine().projectSettings();
    for (const std::string& name : cullingMask) {
        const int layer = settings.NameToLayer(name);
        if (layer >= 0) bits |= 1u << layer;
    }
    return bits;
}

// Divides by the view's size, so orthographicSize must not be 0. Points outside the view are not
// clamped and fall outside 0..1.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Rect v = WorldViewRect();
    const Vec3 p = transform().position();
    return {(world.x - v.x) / v.width, (world.y - v.y) / v.height, world.z - p.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Rect v = WorldViewRect();
    const Vec3 p = transform().position();
    return {v.x + viewport.x * v.width, v.y + viewport.y * v.height, p.z + viewport.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Rect r = pixelRect();
    // A rectangle with no width or height yields 0 on that axis instead of dividing by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0,
            screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// With an 800 x 600 target, size 6 and the camera at the origin, the view is 16 x 12 units and
// both scales are 50. The world origin lands on (400, 300), and y = 6 on row 0.
Affine2 Camera::WorldToTargetPixels() const {
    const Rect v = WorldViewRect();
    const Rect r = pixelRect();
    const float height = static_cast<float>(targetSize().height);
    const float sx = r.width / v.width, sy = r.height / v.height;
    // x: r.x + (wx - v.x) * sx;  device y: height - (r.y + (wy - v.y) * sy).
    return {sx, 0, 0, -sy, r.x - v.x * sx, height - r.y + v.y * sy};
}

// Returns a copy, so the caller may enable or disable cameras while walking it.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : EnabledOfCurrentEngine()) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : EnabledOfCurrentEngine()) {
        if (!c->isActiveAndEnabled()) continue;
        static const Name kMainCamera{"MainCamera"};
        if (c->object().CompareTag(kMainCamera)) return c;
        // Remembers the first active camera as the fallback, while the loop goes on looking for a
        // tagged one.
        if (!first) first = c;
    }
    return first;
}

void Camera::Describe(TypeInfo<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearBackground", &Camera::clearBackground)
        .Field("depth", &Camera::depth)
        .Field("viewportRect", &Camera::viewportRect)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("fixedAspect", &Camera::fixedAspect);
}

} // namespace bb

BB_REGISTER_COMPONENT(bb::Camera)
