/*
 * Plays animations on a fixed set of tracks and poses a skeleton from them. Update moves each
 * entry's clock and fires the events it passed, first to the entry's own callback and then to the
 * state-wide listeners; Apply reads the clocks and writes bones and slots. Callbacks may replace
 * or clear tracks, so entries removed during delivery are parked in m_retired until the outermost
 * Update finishes. Playing entries are recognised by address, which works because a parked entry's
 * memory cannot be reused in the meantime.
 */
#include "engine/animation/AnimationState.h"

#include "engine/io/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bb {

// The track time runs on without wrapping; this maps it into the animation. At track time 2.5 with
// duration 1, a loop gives 0.5 and a single play holds at 1. A zero duration returns early because
// fmod by zero is NaN.
float TrackEntry::animationTime() const {
    const double d = m_animation->duration;
    if (d <= 0) return 0;
    if (!loop) return static_cast<float>(std::min(m_trackTime, d));
    return static_cast<float>(std::fmod(m_trackTime, d));
}

namespace {
// A delta far beyond the frame cap (a stalled clock) must not flood listeners with loops.
constexpr double kMaxLoopsPerUpdate = 1000;

// Each value is computed from the setup pose, not from the bone's current one, so a later track
// replaces an earlier track's result for the same timeline. Properties without keys are left as
// they are.
void ApplyAnimation(const AnimationData& anim, float time, Skeleton& skeleton) {
    for (const BoneTimeline& t : anim.bones) {
        Bone& bone = skeleton.bones()[static_cast<std::size_t>(t.bone)];
        const BoneData& setup = *bone.data;
        if (!t.rotate.empty()) bone.rotation = setup.rotation + SampleKeys(t.rotate, time);
        if (!t.translate.empty()) {
            const Vec2 d = SampleKeys(t.translate, time);
            bone.x = setup.x + d.x;
            bone.y = setup.y + d.y;
        }
        if (!t.scale.empty()) {
            const Vec2 s = SampleKeys(t.scale, time);
            bone.scaleX = setup.scaleX * s.x;
            bone.scaleY = setup.scaleY * s.y;
        }
    }
    for (const SlotTimeline& t : anim.slots) {
        Slot& slot = skeleton.slots()[static_cast<std::size_t>(t.slot)];
        if (!t.color.empty()) slot.color = SampleKeys(t.color, time);
        if (!t.attachment.empty()) skeleton.SetAttachment(slot, SampleKeys(t.attachment, time));
    }
}
} // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

AnimationState::~AnimationState() = default;

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    const AnimationData* anim = m_data->FindAnimation(animationName);
    if (!anim) {
        Log::Warning("Skeleton \"{}\" has no animation \"{}\"", m_data->name, animationName);
        return nullptr;
    }
    return SetAnimation(track, *anim, loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const AnimationData& animation, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Warning("Skeleton \"{}\": track {} is outside 0..{}", m_data->name, track, kMaxTracks - 1);
        return nullptr;
    }
    auto entry = std::make_unique<TrackEntry>(animation, track, loop);
    TrackEntry* result = entry.get();
    // The new entry is in place before the old one is retired. Outside delivery the old entry is
    // destroyed here, so pointers to it end with this call.
    Retire(std::exchange(m_tracks[track], std::move(entry)));
    return result;
}

TrackEntry* AnimationState::current(int track) const {
    return track >= 0 && track < kMaxTracks ? m_tracks[track].get() : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && track < kMaxTracks) Retire(std::move(m_tracks[track]));
}

void AnimationState::ClearTracks() {
    for (int t = 0; t < kMaxTracks; ++t)
        ClearTrack(t);
}

// Takes ownership: without a delivery in progress the entry is freed on return.
void AnimationState::Retire(std::unique_ptr<TrackEntry> entry) {
    // An entry whose events are being delivered must outlive the delivery.
    if (entry && m_delivering > 0) m_retired.push_back(std::move(entry));
}

void AnimationState::Update(float delta) {
    // Entries set by a listener during this Update start moving on the next one.
    TrackEntry* atStart[kMaxTracks];
    for (int t = 0; t < kMaxTracks; ++t)
        atStart[t] = m_tracks[t].get();
    ++m_delivering;
    for (int t = 0; t < kMaxTracks; ++t) {
        // An entry that a listener on a lower track replaced or cleared no longer matches its
        // snapshot and is skipped.
        if (atStart[t] && m_tracks[t].get() == atStart[t]) Advance(*atStart[t], delta);
    }
    // Only the outermost Update frees retired entries, since a listener may call Update again
    // while an outer call still uses them.
    if (--m_delivering == 0) m_retired.clear();
}

// Walks the loops touched by the half-open interval from `lo` to `to`. With duration 1, moving
// from 0.8 to 2.1 visits loops 0, 1 and 2 and completes at 1 and 2. Without looping only loop 0 is
// visited, so the completion fires once, even for a zero duration.
void AnimationState::Advance(TrackEntry& entry, float delta) {
    const double d = std::max(0.0, static_cast<double>(delta) * std::max(0.0f, entry.timeScale));
    const double from = entry.m_trackTime;
    const double to = from + d;
    // Events strictly after `lo` and at or before `to` fire; the first Update also takes time 0.
    const double lo = entry.m_updated ? from : -std::numeric_limits<double>::infinity();
    // The clock is stored before anything is delivered, so callbacks see the new time and a nested
    // Update does not cover this interval again.
    entry.m_trackTime = to;
    entry.m_updated = true;

    const AnimationData& anim = entry.animation();
    const double duration = anim.duration;
    const bool looping = entry.loop && duration > 0;
    double firstLoop = 0, lastLoop = 0;
    if (looping) {
        lastLoop = std::floor(to / duration);
        // When the cap applies, the oldest loops are dropped and the latest ones are delivered.
        firstLoop = std::max(
            {0.0, std::isfinite(lo) ? std::floor(lo / duration) : 0.0, lastLoop - kMaxLoopsPerUpdate});
    }
    for (double k = firstLoop; k <= lastLoop; ++k) {
        const double base = k * duration;
        for (const EventKey& key : anim.events) {
            const double at = base + key.time;
            if (at <= lo) continue;
            // Stopping here relies on the events being sorted by time.
            if (at > to) break;
            const AnimationEvent ev{AnimationEvent::Type::Event, &entry,
                                    &m_data->events[static_cast<std::size_t>(key.event)]};
            if (!Deliver(entry, ev)) return;
        }
        const double end = base + duration;
        // Checked after the loop's events, so an event exactly at the end comes before the
        // completion. An end equal to `lo` was delivered by the previous Update.
        if (lo < end && end <= to) {
            ++entry.m_completions;
            if (!Deliver(entry, {AnimationEvent::Type::Complete, &entry, nullptr})) return;
        }
    }
}

bool AnimationState::Deliver(TrackEntry& entry, const AnimationEvent& event) {
    const int track = entry.trackIndex();
    auto playing = [&] { return m_tracks[track].get() == &entry; };
    if (event.type == AnimationEvent::Type::Complete) {
        if (entry.onComplete) entry.onComplete(entry);
    } else if (entry.onEvent) {
        entry.onEvent(entry, *event.event);
    }
    // Iterating over a snapshot of ids keeps the loop valid while listeners change the list: one
    // added now waits for the next event, and one removed now is skipped by the lookup.
    std::vector<int> ids;
    ids.reserve(m_listeners.size());
    for (const auto& [id, fn] : m_listeners)
        ids.push_back(id);
    for (int id : ids) {
        if (!playing()) return false;
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                               [id](const auto& l) { return l.first == id; });
        if (it == m_listeners.end()) continue;
        Listener fn = it->second; // a copy: the listener may remove itself
        fn(event);
    }
    return playing();
}

void AnimationState::Apply(Skeleton& skeleton) {
    if (&skeleton.data() != m_data.get()) {
        Log::Assert("AnimationState::Apply: skeleton \"{}\" is not of this state's data \"{}\"",
                    skeleton.data().name, m_data->name);
        return;
    }
    for (int t = 0; t < kMaxTracks; ++t) {
        const AnimationData* now = m_tracks[t] ? &m_tracks[t]->animation() : nullptr;
        // Compares animations, not entries, so restarting the same animation does not reset its
        // slots.
        if (m_applied[t] == now) continue;
        if (m_applied[t]) {
            // Unlike bones, slots are not reset on every call, so values set by hand stay on slots
            // no animation keys. The reset comes before posing, so a track that still keys the
            // slot writes it again below.
            for (const SlotTimeline& st : m_applied[t]->slots) {
                skeleton.SetSlotToSetupPose(skeleton.slots()[static_cast<std::size_t>(st.slot)]);
            }
        }
        m_applied[t] = now;
    }
    skeleton.SetBonesToSetupPose();
    for (int t = 0; t < kMaxTracks; ++t) {
        if (const TrackEntry* e = m_tracks[t].get())
            ApplyAnimation(e->animation(), e->animationTime(), skeleton);
    }
    skeleton.UpdateWorldTransform();
}

int AnimationState::AddListener(Listener listener) {
    m_listeners.emplace_back(m_nextListener, std::move(listener));
    return m_nextListener++;
}

void AnimationState::RemoveListener(int id) {
    std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

} // namespace bb
