#pragma once
// AnimationState: plays animations of one SkeletonData on tracks (track 0 is the base; a higher
// track overrides the timelines it keys) and poses a Skeleton from them.
//
// SetAnimation always starts the animation from its beginning, also when that animation is already
// playing on the track. A caller that wants "keep playing if it is already on" asks current() first:
//     if (TrackEntry* e = state.current(0); !e || e->animationName() != "walk") state.SetAnimation(0, "walk",
//     true);
//
// Update delivers completion and keyframe events in time order, each exactly once per crossing of
// its moment, however large the delta (a delta spanning three loops completes three times). Once a
// listener replaces or clears an entry, the rest of that entry's events in this Update are dropped.

#include "engine/animation/Skeleton.h"
#include "engine/animation/TrackEntry.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace bb {

struct AnimationEvent {
    enum class Type { Complete, Event };
    Type type = Type::Complete;
    TrackEntry* entry = nullptr;      // the entry the event belongs to; valid during the call
    const EventData* event = nullptr; // the keyframe event (Type::Event), else null
};

class AnimationState {
public:
    using Listener = std::function<void(const AnimationEvent&)>;
    static constexpr int kMaxTracks = 4;

    // `data` must not be null.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *m_data; }

    // Starts `animationName` on `track` from time 0, replacing what played there. Unknown names and
    // tracks outside 0..kMaxTracks-1 log a warning and return nullptr, leaving the track as it was.
    TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
    // As above with an animation of this state's data.
    TrackEntry* SetAnimation(int track, const AnimationData& animation, bool loop);
    // The entry playing on `track`, or nullptr.
    TrackEntry* current(int track) const;
    // Stops `track`; the slots it keyed go back to their setup values on the next Apply.
    void ClearTrack(int track);
    void ClearTracks();

    // Moves every track on by `delta` seconds (times each entry's timeScale) and delivers the events
    // crossed. Negative deltas count as 0.
    void Update(float delta);
    // Poses `skeleton` (which must use this state's data): bones from their setup pose plus every
    // track in order; slots keyed by an animation that stopped playing go back to setup. Ends with
    // the skeleton's world transforms up to date.
    void Apply(Skeleton& skeleton);

    // State-wide listener for every entry's events; returns an id for RemoveListener. Listeners may
    // set animations, add or remove listeners while being called.
    int AddListener(Listener listener);
    void RemoveListener(int id);

private:
    void Advance(TrackEntry& entry, float delta);
    // Delivers one event; false once `entry` is no longer playing (stop delivering its events).
    bool Deliver(TrackEntry& entry, const AnimationEvent& event);
    void Retire(std::unique_ptr<TrackEntry> entry);

    std::shared_ptr<const SkeletonData> m_data;
    std::unique_ptr<TrackEntry> m_tracks[kMaxTracks];
    const AnimationData* m_applied[kMaxTracks] = {}; // what Apply posed last, per track
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextListener = 1;
    int m_delivering = 0; // depth of event delivery; replaced entries wait in m_retired until 0
    std::vector<std::unique_ptr<TrackEntry>> m_retired;
};

} // namespace bb
