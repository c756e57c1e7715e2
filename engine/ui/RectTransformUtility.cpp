/*
 * Converts between screen, world and rectangle-local points by casting a ray onto the rectangle's
 * plane. The local conversion and the containment test build on that cast, and a failed cast makes
 * both return false. ScreenRect goes the other way, projecting the world corners to the screen.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace bb {
namespace {

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

} // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              const UiCamera* camera, Vec3& world) {
    const Transform& t = rect.transform();
    // The plane's normal from the rectangle's own axes, so a zero z scale does not matter.
    Vec3 normal = Cross(t.TransformDirection({1, 0, 0}), t.TransformDirection({0, 1, 0}));
    // Axes that are parallel or have collapsed to zero span no plane, and dividing by this length
    // would be meaningless.
    if (normal.Length() < 1e-12f) return false;
    normal = normal / normal.Length();
    const ScreenRay ray =
        camera ? camera->ScreenPointToRay(screen) : ScreenRay{{screen.x, screen.y, 0}, {0, 0, 1}};
    const float reach = ray.direction.Length();
    const float denominator = Dot(ray.direction, normal);
    // Edge-on (within float noise of a right angle): no single point to hit.
    if (reach < 1e-12f || std::fabs(denominator) < 1e-5f * reach) return false;
    // Solves Dot(origin + direction * along - position, normal) = 0 for `along`, which counts in
    // lengths of the direction vector.
    const float along = Dot(t.position() - ray.origin, normal) / denominator;
    // Without a camera a negative distance is valid: a rectangle facing the screen at z -5 gives
    // -5, because the overlay ray merely starts at z 0.
    if (camera && along < 0) return false;
    world = ray.origin + ray.direction * along;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              const UiCamera* camera, Vec2& local) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    // The output is written only on success, so a caller must check the result first.
    local = rect.transform().InverseTransformPoint(world).xy();
    return true;
}

Vec2 RectTransformUtility::WorldToScreenPoint(const UiCamera* camera, Vec3 world) {
    return camera ? camera->WorldToScreenPoint(world) : world.xy();
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                                        const UiCamera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

UiRect RectTransformUtility::ScreenRect(const RectTransform& rect, const UiCamera* camera) {
    const auto corners = rect.GetWorldCorners();
    // Starts from a real corner rather than zero, which would stretch the box to the origin. A 100
    // by 100 square turned by 45 degrees gives a box about 141 wide.
    Vec2 lo = WorldToScreenPoint(camera, corners[0]), hi = lo;
    for (const Vec3& c : corners) {
        const Vec2 p = WorldToScreenPoint(camera, c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace bb
