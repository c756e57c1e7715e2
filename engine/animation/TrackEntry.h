#pragma once
// TrackEntry: one animation playing on one track of an AnimationState. Made by SetAnimation; it
// stays valid until its track is set again or cleared (or the state goes away), so do not keep the
// pointer past that.

#include "engine/animation/AnimationData.h"
#include "engine/animation/SkeletonData.h"

#include <functional>
#include <string>

namespace bb {

class TrackEntry {
public:
    TrackEntry(const AnimationData& animation, int track, bool looping)
        : loop(looping), m_animation(&animation), m_track(track) {}

    const AnimationData& animation() const { return *m_animation; }
    const std::string& animationName() const { return m_animation->name; }
    int trackIndex() const { return m_track; }
    float duration() const { return m_animation->duration; }

    // Loops play on from the start at each end; otherwise the last frame holds. May change while playing.
    bool loop;
    // This entry's own speed; the state's delta (the component's time scale already in it) is
    // multiplied by it. 0 holds the current pose; negative counts as 0.
    float timeScale = 1;

    // Seconds of this entry's own time since it was set.
    double trackTime() const { return m_trackTime; }
    // The posed position within the animation: wraps when looping, holds at the end otherwise.
    float animationTime() const;
    // How often the end was reached: each loop's end, or once for an animation that does not loop.
    int completions() const { return m_completions; }
    bool IsComplete() const { return m_completions > 0; }

    // Called on the main thread from AnimationState::Update, before the state's listeners.
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&, const EventData&)> onEvent;

private:
    friend class AnimationState;
    const AnimationData* m_animation;
    int m_track;
    double m_trackTime = 0;
    int m_completions = 0;
    bool m_updated = false; // has had an Update: events at time 0 fire on the first one
};

} // namespace bb
