#pragma once
// Named easing curves: each maps normalised time 0..1 to progress, 0 at the start and exactly 1 at
// the end (Back and Elastic overshoot in between).

#include <cstdint>
#include <optional>
#include <string_view>

namespace bb {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Number of named eases; Ease values run 0..kEaseCount-1.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Progress of `ease` at time `t`; t is clamped to 0..1, and the ends map to exactly 0 and 1.
float Evaluate(Ease ease, float t);
// The ease's name as written in data files ("InOutQuad").
std::string_view EaseName(Ease ease);
// The ease named `name` (exact spelling), or nothing.
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace bb
