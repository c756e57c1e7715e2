#pragma once
// Screen: the size of the output in pixels (the window's drawable, or the headless surface).
// Headless runs have 1280x720 unless --size says otherwise. Any thread may read it; the render
// system writes it (at start-up and when the window changes size).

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

    // Sets the size (the render system and tests call it). Non-positive values are ignored.
    static void SetSize(int width, int height);
    static void SetDpiScale(float scale);
    static void SetFullScreenFlag(bool fullScreen);
    // Back to 1280x720, scale 1, windowed.
    static void Reset();
};

} // namespace bb
