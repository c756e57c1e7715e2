#pragma once
// CircleCountdown: the ring that shows an ability's cooldown. Its visible arc shrinks from a full
// circle to nothing over `totalTime` seconds of game time, through its own copy of the ring
// material ("_Angle" degrees drawn, "_Clockwise" 1 or 0). It only displays: the ability fires on
// its own timer.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace game {

class CircleCountdown : public bb::Component {
    BB_COMPONENT(CircleCountdown)
public:
    float totalTime = 3;
    bool clockwise = true;
    std::shared_ptr<bb::Material> countdownMat;
    float currentTime = 0;
    bool isCounting = false;
    bb::Ref<bb::SpriteRenderer> spriteRenderer;

    // Counting from a full ring.
    void StartCountdown();
    // A full ring, not counting.
    void StopCountdown();
    void UpdateShaderAngle(float angle);
    // Called once when a countdown reaches 0; nothing in the base.
    virtual void OnCountdownEnd() {}

    static void Describe(bb::TypeInfo<CircleCountdown>& t);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace game
