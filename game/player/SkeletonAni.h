#pragma once
// SkeletonAni: plays one animation at a time on track 0 of a skeleton and remembers which, so that
// asking again for the animation already playing does not restart it. Base of the player's and the
// boss's animation drivers; the name of the reference set last is `currentState`.

#include "engine/animation/AnimationReference.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"

#include <span>
#include <string>
#include <string_view>

namespace game {

class SkeletonAni : public bb::Component {
    BB_COMPONENT(SkeletonAni)
public:
    // Looked up on the same object when unset.
    bb::Ref<bb::SkeletonAnimation> skeletonAnimation;
    // The name of the reference set last; empty after a stop.
    std::string currentState;
    // Speed factor for the animations this object plays.
    float timeScale = 1;

    // Starts `animation` on track 0 unless its name is `currentState` (then it plays on untouched).
    virtual void SetAnimation(const bb::AnimationReference& animation, bool loop, float trackTimeScale);
    // Freezes everything the skeleton plays and forgets the state.
    virtual void StopAnimationCurrent();
    // Holds the first pose of `animation` and forgets the state.
    virtual void StopAnimation(const bb::AnimationReference& animation);
    // Makes skin `skinName` current and puts every slot back to its setup pose.
    virtual void SetSkin(const std::string& skinName);

    static void Describe(bb::TypeInfo<SkeletonAni>& t);

protected:
    // One named character state: the animation it plays, whether it loops, and at what speed.
    struct StateRow {
        std::string_view name;
        const bb::AnimationReference* reference;
        bool loop;
        float speed;
    };
    // Plays the row named `state`; an unknown state plays nothing.
    void PlayState(std::span<const StateRow> rows, std::string_view state);

    void Start() override;
    // The skeleton component, looked up on first need; nullptr when the object has none.
    bb::SkeletonAnimation* Skeleton();
};

} // namespace game
