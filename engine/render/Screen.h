#pragma once
// Screen: the size of the output in pixels (the window's drawable, or the headless surface), as
// the current engine's render system last saw it. Each engine starts at 1280x720, windowed, scale
// 1 (headless runs keep that unless --size says otherwise); outside an engine it reads as that.
// The state lives in the engine (Engine::Slot), so a new engine starts clean. Main thread.

namespace bb {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    // Width of the output in pixels (> 0).
    static int width();
    // Height of the output in pixels (> 0).
    static int height();
    // width / height.
    static float aspect();
    // Output pixels per window point (2 on a high-DPI display, 1 elsewhere and headless).
    static float dpiScale();
    // Whether the window is fullscreen (always false headless).
    static bool fullScreen();

    // Sets the current engine's size (the render system and tests call it). Non-positive values,
    // and calls outside an engine, are ignored.
    static void SetSize(int width, int height);
    static void SetDpiScale(float scale);
    static void SetFullScreenFlag(bool fullScreen);
};

} // namespace bb
