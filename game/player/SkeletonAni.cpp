/*
 * Drives track 0 of a skeleton and uses the animation's name to tell a new request from a repeated
 * one. PlayState looks a state up in the rows it is given and hands the match to the virtual
 * SetAnimation, so an override sees those requests too. Both stops clear currentState, so the same
 * animation can be set again afterwards.
 */
#include "game/player/SkeletonAni.h"

namespace game {

void SkeletonAni::Start() {
    Skeleton();
}

bb::SkeletonAnimation* SkeletonAni::Skeleton() {
    if (!skeletonAnimation) skeletonAnimation = GetComponent<bb::SkeletonAnimation>();
    return skeletonAnimation.get();
}

void SkeletonAni::SetAnimation(const bb::AnimationReference& animation, bool loop, float trackTimeScale) {
    bb::SkeletonAnimation* skeleton = Skeleton();
    // Only the name is compared: asking for the current animation with another loop flag or speed
    // changes nothing.
    if (skeleton == nullptr || animation.name == currentState) return;
    if (bb::TrackEntry* entry = skeleton->state().SetAnimation(0, animation.animation, loop)) {
        entry->timeScale = trackTimeScale;
    }
    currentState = animation.name;
}

void SkeletonAni::StopAnimationCurrent() {
    if (bb::SkeletonAnimation* skeleton = Skeleton()) skeleton->timeScale = 0;
    currentState.clear();
}

void SkeletonAni::StopAnimation(const bb::AnimationReference& animation) {
    if (bb::SkeletonAnimation* skeleton = Skeleton()) {
        if (bb::TrackEntry* entry = skeleton->state().SetAnimation(0, animation.animation, true)) {
            entry->timeScale = 0;
        }
    }
    currentState.clear();
}

void SkeletonAni::SetSkin(const std::string& skinName) {
    bb::SkeletonAnimation* skeleton = Skeleton();
    if (skeleton == nullptr) return;
    skeleton->SetSkin(skinName);
    skeleton->SetSlotsToSetupPose();
}

void SkeletonAni::Describe(bb::TypeInfo<SkeletonAni>& t) {
    t.Field("skeletonAnimation", &SkeletonAni::skeletonAnimation).Field("timeScale", &SkeletonAni::timeScale);
}

void SkeletonAni::PlayState(std::span<const StateRow> rows, std::string_view state) {
    for (const StateRow& row : rows) {
        // The first row with the name wins, and its reference must not be null.
        if (row.name == state) {
            SetAnimation(*row.reference, row.loop, row.speed);
            return;
        }
    }
}

} // namespace game

BB_REGISTER_COMPONENT(game::SkeletonAni);
