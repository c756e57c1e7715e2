/*
 * Rescales the marker in LateUpdate, after the frame's Update calls may have zoomed the map, and
 * leaves the scale alone while no minimap camera is shown.
 */
#include "game/minimap/MinimapMarker.h"

#include "engine/core/Transform.h"
#include "game/minimap/MiniMapSimpleBound.h"

namespace game {

void MinimapMarker::LateUpdate() {
    const bb::Camera* camera = MiniMapSimpleBound::ShownCamera();
    if (camera == nullptr || camera->pixelHeight() <= 0) return;
    // The view is twice the orthographic size high: size 75 over 1080 pixels is about 0.139 units
    // per pixel, so a 24 pixel marker gets scale 3.33.
    const float unitsPerPixel = 2 * camera->orthographicSize / static_cast<float>(camera->pixelHeight());
    const float scale = pixelSize * unitsPerPixel;
    transform().SetLocalScale({scale, scale, 1});
}

void MinimapMarker::Describe(bb::TypeInfo<MinimapMarker>& t) {
    t.Field("pixelSize", &MinimapMarker::pixelSize);
}

} // namespace game

BB_REGISTER_COMPONENT(game::MinimapMarker)
