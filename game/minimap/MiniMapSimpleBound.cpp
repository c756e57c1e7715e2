/*
 * Works out the box the minimap may show and holds the camera's centre inside it. Start finds the
 * camera, takes the aspect, builds the base box and then moves the object home. GetSafeBounds
 * later shrinks that box by the current view, and ClampCameraPos applies the result to a wanted
 * position without moving anything itself. OnEnable and OnDisable publish and withdraw the camera
 * in an engine slot, which lets ShownCamera answer without a reference to this component.
 */
#include "game/minimap/MiniMapSimpleBound.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Log.h"

namespace game {

MapBounds MapBounds::FromMinMax(bb::Vec2 lower, bb::Vec2 upper) {
    const bb::Vec2 centre = (lower + upper) * 0.5f;
    const bb::Vec2 half = (upper - lower) * 0.5f;
    return {{centre.x, centre.y, 0}, {half.x, half.y, 0}};
}

void MiniMapSimpleBound::Start() {
    FindCamera();
    // The aspect has to be taken before CalculateBaseBounds, which multiplies by it: at its
    // initial 0 the base box would have no width.
    _aspectRatio = GameViewAspect();
    CalculateBaseBounds();
    transform().SetPosition(cameraOriginalPos);
}

namespace {
// The shown minimap camera of one run.
struct ShownMinimap {
    bb::Ref<bb::Camera> camera;
};
} // namespace

bb::Camera* MiniMapSimpleBound::ShownCamera() {
    const bb::Engine* engine = bb::Engine::Current();
    // The slot may not exist yet when no minimap has been enabled in this engine, so a missing
    // slot reads as no shown camera.
    const ShownMinimap* shown = engine != nullptr ? engine->FindSlot<ShownMinimap>() : nullptr;
    return shown != nullptr ? shown->camera.get() : nullptr;
}

void MiniMapSimpleBound::OnEnable() {
    bb::Camera* camera = FindCamera();
    if (camera != nullptr) camera->orthographicSize = cameraOriginalMaxSize;
    engine().Slot<ShownMinimap>().camera = camera;
}

void MiniMapSimpleBound::OnDisable() {
    engine().Slot<ShownMinimap>().camera = nullptr;
}

bb::Camera* MiniMapSimpleBound::FindCamera() {
    if (!_miniMapCam) _miniMapCam = GetComponent<bb::Camera>();
    return _miniMapCam.get();
}

float MiniMapSimpleBound::GameViewAspect() {
    bb::Camera* main = bb::Camera::main();
    // A main camera that draws into a texture is passed over. The minimap's own camera comes next,
    // and 16:9 stands in when there is neither.
    if (main != nullptr && !main->targetTexture) return main->aspect();
    bb::Camera* own = FindCamera();
    return own != nullptr ? own->aspect() : 16.0f / 9.0f;
}

void MiniMapSimpleBound::CalculateBaseBounds() {
    // The orthographic size is half the view's height. Size 75 at 16:9 gives half-extents of 133.3
    // by 75, so from home (120, -92) the box spans X -13.3 to 253.3 and Y -167 to -17.
    const bb::Vec2 half{cameraOriginalMaxSize * _aspectRatio, cameraOriginalMaxSize};
    const bb::Vec2 home = cameraOriginalPos.xy();
    const bb::Vec2 lower = home - half, upper = home + half;
    mapBaseBounds = MapBounds::FromMinMax(lower, upper);
    bb::Log::Info("Minimap bounds X[{},{}] Y[{},{}]", lower.x, upper.x, lower.y, upper.y);
}

MapBounds MiniMapSimpleBound::GetSafeBounds() const {
    const float size = _miniMapCam ? _miniMapCam->orthographicSize : cameraOriginalMaxSize;
    // The centre must stay half a view away from each edge. With the default box at 16:9, size 30
    // leaves X 40 to 200 and Y -137 to -47; at size 75 only the home point is left.
    const bb::Vec2 view{size * _aspectRatio, size};
    return MapBounds::FromMinMax(mapBaseBounds.min().xy() + view, mapBaseBounds.max().xy() - view);
}

namespace {
// The lower test first: with lower above upper a value below lower still takes lower.
float ClampLowerFirst(float value, float lower, float upper) {
    // For a crossed pair such as lower 130 and upper 110, 120 gives 130 and 140 gives 110.
    // std::clamp is undefined for such a pair.
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}
} // namespace

bb::Vec3 MiniMapSimpleBound::ClampCameraPos(bb::Vec3 targetPos) const {
    const MapBounds safe = GetSafeBounds();
    const bb::Vec3 lower = safe.min(), upper = safe.max();
    return {ClampLowerFirst(targetPos.x, lower.x, upper.x), ClampLowerFirst(targetPos.y, lower.y, upper.y),
            targetPos.z};
}

void MiniMapSimpleBound::Describe(bb::TypeInfo<MiniMapSimpleBound>& t) {
    t.Field("cameraOriginalMinSize", &MiniMapSimpleBound::cameraOriginalMinSize)
        .Field("cameraOriginalMaxSize", &MiniMapSimpleBound::cameraOriginalMaxSize)
        .Field("cameraOriginalPos", &MiniMapSimpleBound::cameraOriginalPos)
        .Field("_miniMapCam", &MiniMapSimpleBound::_miniMapCam);
}

} // namespace game

BB_REGISTER_COMPONENT(game::MiniMapSimpleBound)
