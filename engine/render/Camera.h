#pragma once
// Camera: an orthographic view of the world. It looks along +z from its transform's position (its
// rotation is ignored: a side view), shows `orthographicSize` world units above and below its
// centre, and as many left and right as its aspect asks. It draws into the screen, or into
// `targetTexture` (a minimap camera: UI shows that texture later). With `fixedAspect` set the view
// keeps that shape in any output: the camera draws to the largest rectangle of that shape centred
// in its viewport rect, and the render system paints bars (letterbox or pillarbox) around it.
//
// Spaces:
//   world     units of the scene, y up
//   viewport  (0,0) bottom-left to (1,1) top-right of the camera's rectangle
//   screen    pixels of the output (the screen, or the target texture), origin bottom-left, y up
// Points keep their z: WorldTo... gives the distance in front of the camera in z, ...ToWorld takes it.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace bb {

class Camera : public Component {
    BB_COMPONENT(Camera)
public:
    float orthographicSize = 6; // half the view height, world units (> 0)
    float nearClipPlane = 0.3f; // renderers closer than this in z (or behind) are not drawn
    float farClipPlane = 1000;  // nor those farther than this
    // A dark blue-grey, also what the screen shows while no camera draws to it.
    static constexpr Color kDefaultBackground = Color::Hex(0x0E1118);

    Color backgroundColor = kDefaultBackground;
    bool clearBackground = true;                  // false: draw over what earlier cameras drew
    float depth = 0;                              // cameras draw in increasing depth (then creation order)
    Rect viewportRect{0, 0, 1, 1};                // the part of the output it draws to, in 0..1
    std::vector<std::string> cullingMask;         // layer names it shows; empty shows every layer
    std::shared_ptr<RenderTexture> targetTexture; // null: the screen
    float fixedAspect = 0;                        // width / height the view keeps; 0: its rectangle's

    // Width / height of the view: SetAspect's value, else fixedAspect, else the shape of its
    // rectangle of the target (texture or screen).
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect();
    // The output this camera draws to, in pixels (the screen, or targetTexture).
    IntSize targetSize() const;
    // The rectangle of the output it draws to, in screen pixels (origin bottom-left): viewportRect of
    // the target, narrowed to fixedAspect (whole pixels, centred) when that is set.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // The world rectangle the camera shows.
    Rect WorldViewRect() const;
    // The largest rectangle of `aspect` centred in `area`, in whole pixels when `area` is.
    static Rect FitAspect(const Rect& area, float aspect);
    // Bit i set: the camera shows objects on layer i.
    std::uint32_t cullingBits() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    // World (x, y) -> pixels of the target with the origin top-left and y down (what devices use).
    Affine2 WorldToTargetPixels() const;

    // The main camera of the current engine: the first enabled camera (creation order) on an active
    // object tagged "MainCamera", else the first enabled camera; null if there is none. Each engine
    // keeps its own list of cameras (a new engine has none).
    static Camera* main();
    // Every enabled camera of the current engine on an active object, in creation order.
    static std::vector<Camera*> allCameras();

    static void Describe(TypeInfo<Camera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

public:
    Camera();
    ~Camera() override;

private:
    struct EnabledCameras; // one engine's list, kept in the engine (Engine::Slot)
    static const std::vector<Camera*>& EnabledOfCurrentEngine();

    float m_aspectOverride = 0;           // 0: follow the target
    std::uint64_t m_order;                // creation order, for main() and the drawing order
    EnabledCameras* m_listedIn = nullptr; // the engine's list while this camera is in it
};

} // namespace bb
