#include "engine/render/Screen.h"

#include <atomic>

namespace bb {

namespace {
std::atomic<int> g_width{Screen::kDefaultWidth};
std::atomic<int> g_height{Screen::kDefaultHeight};
std::atomic<float> g_dpiScale{1.0f};
std::atomic<bool> g_fullScreen{false};
} // namespace

int Screen::width() {
    return g_width.load(std::memory_order_relaxed);
}
int Screen::height() {
    return g_height.load(std::memory_order_relaxed);
}
float Screen::aspect() {
    return static_cast<float>(width()) / static_cast<float>(height());
}
float Screen::dpiScale() {
    return g_dpiScale.load(std::memory_order_relaxed);
}
bool Screen::fullScreen() {
    return g_fullScreen.load(std::memory_order_relaxed);
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    g_width.store(width, std::memory_order_relaxed);
    g_height.store(height, std::memory_order_relaxed);
}

void Screen::SetDpiScale(float scale) {
    if (scale > 0) g_dpiScale.store(scale, std::memory_order_relaxed);
}

void Screen::SetFullScreenFlag(bool fullScreen) {
    g_fullScreen.store(fullScreen, std::memory_order_relaxed);
}

void Screen::Reset() {
    SetSize(kDefaultWidth, kDefaultHeight);
    g_dpiScale.store(1.0f, std::memory_order_relaxed);
    g_fullScreen.store(false, std::memory_order_relaxed);
}

} // namespace bb
