#pragma once
// GameSpeed: puts the player's game speed (an assist, 50 to 100%) on the engine's clock. It is a
// multiplier on top of the time scale the game sets (a room change freezes time and sets it back
// to 1), so every timer on game time follows it and those on real time do not. Read every frame:
// the Options page may change it at any moment, and the next frame's time follows.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace game {

class GameSpeed : public bb::Component {
    BB_COMPONENT(GameSpeed)
public:
    static constexpr float kSlowest = 0.5f;

    // `speed` within 0.5..1; anything else (a hand-edited file) reads as the nearest bound, NaN as 1.
    static float Clamped(float speed);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Apply();
};

} // namespace game
