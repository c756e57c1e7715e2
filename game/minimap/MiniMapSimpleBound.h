#pragma once
// MiniMapSimpleBound: on the minimap camera's object. It fixes the camera's home position and widest
// zoom, derives from them the world rectangle the map may ever show (what the camera sees from home
// at its widest zoom), and clamps the camera's centre so that the view never leaves it. The shape
// of that view is the game view's (the main camera's, a fixed 16:9), taken once on the first frame:
// resizing the window changes nothing. Every time the camera object is enabled the zoom goes back to
// the widest; the position stays where it was last panned to.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace game {

// An axis-aligned box by centre and half-extents (z is always 0 here).
struct MapBounds {
    bb::Vec3 center;
    bb::Vec3 extents;

    bb::Vec3 min() const { return center - extents; }
    bb::Vec3 max() const { return center + extents; }
    // The box from `lower` to `upper` (x and y), built as centre and half-extents.
    static MapBounds FromMinMax(bb::Vec2 lower, bb::Vec2 upper);
};

class MiniMapSimpleBound : public bb::Component {
    BB_COMPONENT(MiniMapSimpleBound)
public:
    float cameraOriginalMinSize = 5;  // closest zoom (orthographic size)
    float cameraOriginalMaxSize = 75; // widest zoom; the size on every enable
    bb::Vec3 cameraOriginalPos{120, -92, -10};
    MapBounds mapBaseBounds;
    bb::Ref<bb::Camera> _miniMapCam; // the camera on this object when unset
    float _aspectRatio = 0;          // width / height of the view, taken once

    // mapBaseBounds from the home position, the widest zoom and the aspect; logged.
    void CalculateBaseBounds();
    // Where the camera's centre may lie at its current orthographic size. When the view is wider
    // than the base box the lower corner lies above the upper one.
    MapBounds GetSafeBounds() const;
    // `targetPos` with x and y clamped into the safe bounds (lower test first), z unchanged.
    bb::Vec3 ClampCameraPos(bb::Vec3 targetPos) const;

    // The minimap camera of the current engine while its object is enabled (the map is shown), or null.
    static bb::Camera* ShownCamera();

    static void Describe(bb::TypeInfo<MiniMapSimpleBound>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bb::Camera* FindCamera();
    // The game view's width / height: the main camera's, else this camera's.
    float GameViewAspect();
};

} // namespace game
