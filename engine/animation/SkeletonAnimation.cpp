/*
 * Component that loads a skeleton by name, plays an animation on it and runs scene bindings for
 * its events. Loading is lazy: the accessors and Advance go through EnsureLoaded, which rebuilds
 * the skeleton and state whenever skeletonData names something else. Each LateUpdate then advances
 * the state and poses the skeleton, and CollectDrawItems places the result with the object's
 * transform. State events come back through one listener to OnStateEvent, which invokes the
 * matching bindings.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/internal/SkeletonCache.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"

namespace bb {

void SkeletonAnimation::Describe(TypeInfo<SkeletonAnimation>& t) {
    t.Field("skeletonData", &SkeletonAnimation::skeletonData)
        .Field("skin", &SkeletonAnimation::initialSkin)
        .Field("animation", &SkeletonAnimation::animationName)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("sortingOrder", &SkeletonAnimation::sortingOrder)
        .Field("onComplete", &SkeletonAnimation::onComplete)
        .Field("onEvent", &SkeletonAnimation::onEvent)
        .Op("SetSlotsToSetupPose", &SkeletonAnimation::SetSlotsToSetupPose)
        .Order(kExecutionOrder);
}

void SkeletonAnimation::Awake() {
    EnsureLoaded();
}

void SkeletonAnimation::LateUpdate() {
    Advance(engine().time().deltaTime);
}

void SkeletonAnimation::EnsureLoaded() {
    // Only the data name is compared, so changing the initial skin, animation or loop fields after
    // loading has no effect until another skeleton is loaded.
    if (m_state && m_loadedName == skeletonData) return;
    // Recorded before loading, so a failed load is not retried and logged every frame; it is tried
    // again once the name changes.
    m_loadedName = skeletonData;
    m_loadedOk = false;
    // The fallback keeps state() and skeleton() usable when no name is set or loading fails;
    // valid() tells the difference.
    std::shared_ptr<const SkeletonData> data = internal::SkeletonCache::Empty();
    if (!skeletonData.empty()) {
        const std::filesystem::path& cache = engine().cacheFolder();
        SkeletonLoadResult loaded =
            internal::SkeletonCache::Get(engine().assetRoot(), skeletonData,
                                         cache.empty() ? cache : cache / "skeletons", &engine().files());
        if (loaded.ok()) {
            data = loaded.data;
            m_loadedOk = true;
        } else {
            Log::Error("SkeletonAnimation on \"{}\": {}", object().name(), loaded.status.message());
        }
    }
    m_skeleton = std::make_shared<Skeleton>(data);
    m_state = std::make_shared<AnimationState>(data);
    m_state->AddListener([this](const AnimationEvent& e) { OnStateEvent(e); });
    // SetSkin calls back into EnsureLoaded through data(). That returns at once because m_state
    // and m_loadedName are already set, so this has to stay below both assignments.
    if (!initialSkin.empty()) SetSkin(initialSkin);
    m_skeleton->SetSlotsToSetupPose();
    if (!animationName.empty()) m_state->SetAnimation(0, animationName, loop);
    // Poses the skeleton right away, so it can be drawn before the first LateUpdate. An unknown
    // animation name leaves the track empty and gives the setup pose.
    m_state->Apply(*m_skeleton);
}

bool SkeletonAnimation::valid() {
    EnsureLoaded();
    return m_loadedOk;
}

AnimationState& SkeletonAnimation::state() {
    EnsureLoaded();
    return *m_state;
}

Skeleton& SkeletonAnimation::skeleton() {
    EnsureLoaded();
    return *m_skeleton;
}

const SkeletonData& SkeletonAnimation::data() {
    return skeleton().data();
}

const Skin* SkeletonAnimation::FindSkin(std::string_view name) {
    return data().FindSkin(name);
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    // The lookup also loads the data if needed, so m_skeleton is set by the time it is used below.
    const Skin* skin = FindSkin(name);
    if (!skin) {
        Log::Warning("SkeletonAnimation on \"{}\": skeleton \"{}\" has no skin \"{}\"", object().name(),
                     data().name, name);
        return false;
    }
    m_skeleton->SetSkin(skin);
    return true;
}

void SkeletonAnimation::SetSlotsToSetupPose() {
    skeleton().SetSlotsToSetupPose();
}

void SkeletonAnimation::Advance(float delta) {
    EnsureLoaded();
    // A listener may reload the data; the old state and skeleton live until this call ends.
    const std::shared_ptr<AnimationState> state = m_state;
    const std::shared_ptr<Skeleton> skeleton = m_skeleton;
    state->Update(delta * timeScale);
    // After a reload by a listener this poses the old skeleton, which matches the old state; the
    // new one was already posed while loading.
    state->Apply(*skeleton);
}

void SkeletonAnimation::CollectDrawItems(std::vector<SkeletonDrawItem>& out) {
    // Uses the pose of the last Apply with the transform of this moment, so moving the object
    // needs no new Advance.
    skeleton().CollectDrawItems(transform().localToWorld(), out);
}

// Matching bindings run in list order, and because the list is copied, changes made by an
// operation count from the next event on.
void SkeletonAnimation::OnStateEvent(const AnimationEvent& e) {
    const std::string& animation = e.entry->animationName();
    // Copies: an operation may edit the lists or replace this component's data.
    if (e.type == AnimationEvent::Type::Complete) {
        const std::vector<AnimationBinding> bindings = onComplete;
        for (const AnimationBinding& b : bindings) {
            if (b.Matches(animation)) b.call.Invoke();
        }
        return;
    }
    const std::vector<AnimationEventBinding> bindings = onEvent;
    for (const AnimationEventBinding& b : bindings) {
        if (b.Matches(animation, e.event->name)) b.call.Invoke();
    }
}

} // namespace bb

BB_REGISTER_COMPONENT(bb::SkeletonAnimation)
