/*
 * Keeps each engine's output size, scale and fullscreen flag in a slot on the engine that is
 * current at the time of the call. Getters go through Read, which falls back to shared defaults,
 * and setters go through Write, which gives null outside an engine so the call does nothing.
 */
#include "engine/render/Screen.h"

#include "engine/core/Engine.h"

namespace bb {

namespace {
// One engine's screen.
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpiScale = 1.0f;
    bool fullScreen = false;
};

const ScreenState& Read() {
    static const ScreenState outside; // no engine: the defaults
    const Engine* engine = Engine::Current();
    const ScreenState* state = engine ? engine->FindSlot<ScreenState>() : nullptr;
    return state ? *state : outside;
}

ScreenState* Write() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Slot<ScreenState>() : nullptr;
}
} // namespace

int Screen::width() {
    return Read().width;
}
int Screen::height() {
    return Read().height;
}
float Screen::aspect() {
    return static_cast<float>(width()) / static_cast<float>(height());
}
float Screen::dpiScale() {
    return Read().dpiScale;
}
bool Screen::fullScreen() {
    return Read().fullScreen;
}

void Screen::SetSize(int width, int height) {
    // Refusing a zero height here keeps the division in aspect() valid.
    if (width <= 0 || height <= 0) return;
    if (ScreenState* state = Write()) {
        state->width = width;
        state->height = height;
    }
}

void Screen::SetDpiScale(float scale) {
    // Written as a negated test so that NaN is refused too; scale <= 0 would let it through.
    if (!(scale > 0)) return;
    if (ScreenState* state = Write()) state->dpiScale = scale;
}

void Screen::SetFullScreenFlag(bool fullScreen) {
    if (ScreenState* state = Write()) state->fullScreen = fullScreen;
}

} // namespace bb
