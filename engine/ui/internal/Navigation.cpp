/*
 * Turns input into at most one move per call and picks the selectable to move to. ReadMove merges
 * keys, d-pad and stick into a direction; FindSelectable scores the candidates' screen centres
 * against a direction. The only state kept between calls is the caller's stickLatch, which must be
 * the same variable each frame.
 */
#include "engine/ui/internal/Navigation.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/RectTransformUtility.h"

namespace bb::internal {
namespace {

constexpr float kStickThreshold = 0.5f;

// Returns 0 for a stick at rest and 1 + the direction otherwise, so that 0 stays free for "none".
// The axis with the larger deflection wins, ties going to the horizontal: x 0.3, y -0.7 gives Up.
int StickDirection(const InputState& input) {
    const float x = input.GetPadAxis("leftx"), y = input.GetPadAxis("lefty");
    if (std::fabs(x) >= std::fabs(y)) {
        if (x >= kStickThreshold) return 1 + int(MoveDirection::Right);
        if (x <= -kStickThreshold) return 1 + int(MoveDirection::Left);
    } else {
        // SDL's sticks read negative upwards.
        if (y <= -kStickThreshold) return 1 + int(MoveDirection::Up);
        if (y >= kStickThreshold) return 1 + int(MoveDirection::Down);
    }
    return 0;
}

bool Centre(const Selectable& s, Vec2& out) {
    const auto* rect = s.object().GetComponent<RectTransform>();
    if (!rect) return false;
    out = RectTransformUtility::ScreenRect(*rect).center();
    return true;
}

Vec2 Unit(MoveDirection d) {
    switch (d) {
    case MoveDirection::Left:
        return {-1, 0};
    case MoveDirection::Right:
        return {1, 0};
    case MoveDirection::Up:
        return {0, 1};
    case MoveDirection::Down:
        return {0, -1};
    }
    return {};
}

} // namespace

std::optional<MoveDirection> ReadMove(const InputState& input, int& stickLatch) {
    const int stick = StickDirection(input);
    const bool stickMoved = stick != 0 && stick != stickLatch;
    // Updated before the keys are looked at, so a stick push in the same frame as a key press is
    // used up by it. Swinging straight from right to up counts as a new move.
    stickLatch = stick;
    struct Source {
        const char* key;
        const char* pad;
        MoveDirection direction;
    };
    static constexpr Source kSources[] = {{"left", "dpleft", MoveDirection::Left},
                                          {"right", "dpright", MoveDirection::Right},
                                          {"up", "dpup", MoveDirection::Up},
                                          {"down", "dpdown", MoveDirection::Down}};
    for (const Source& s : kSources) {
        if (input.GetKeyDown(s.key) || input.GetPadButtonDown(s.pad)) return s.direction;
    }
    if (stickMoved) return MoveDirection(stick - 1);
    return std::nullopt;
}

bool ReadSubmit(const InputState& input) {
    return input.GetKeyDown("return") || input.GetKeyDown("keypad_enter") || input.GetPadButtonDown("a");
}

Selectable* FindSelectable(const Selectable& from, MoveDirection direction,
                           const std::vector<Selectable*>& candidates) {
    Vec2 origin;
    if (!Centre(from, origin)) return nullptr;
    const Vec2 dir = Unit(direction);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* c : candidates) {
        Vec2 at;
        if (c == &from || !Centre(*c, at)) continue;
        const Vec2 delta = at - origin;
        const float along = Vec2::Dot(dir, delta);
        // Drops whatever lies behind or exactly sideways, and with it a zero distance that would
        // divide by zero below.
        if (along <= 0) continue;
        // Favours candidates straight ahead and near: along / distance², as a cosine over distance.
        const float score = along / delta.SqrLength();
        // Moving right, a centre at offset (100, 0) scores 100 / 10000 = 0.01 and one at (40, 30)
        // scores 40 / 2500 = 0.016, so the nearer one wins. On a tie the earlier candidate stays.
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

} // namespace bb::internal
