#pragma once
// SkeletonAnimation: plays a skeleton asset on its object. Scene fields:
//     {"type": "SkeletonAnimation", "skeletonData": "player", "skin": "default", "animation": "idel",
//      "loop": true, "timeScale": 1, "sortingOrder": 10,
//      "onComplete": [{"animation": "bug", "call": ["pm", "PlayerManager.BugStartDone"]}],
//      "onEvent": [{"event": "step", "call": ["sfx", "Footsteps.Play"]}]}
// The skeleton's space is the object's local space. The state advances in this component's
// LateUpdate (it runs after ordinary components' LateUpdate), by game time x `timeScale` x each
// track entry's timeScale; events and bindings fire there, on the main thread. While the
// object is inactive or the component disabled, nothing moves. Renderers read the pose through
// CollectDrawItems (docs/skeleton-format.md).

#include "engine/animation/AnimationBinding.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

class SkeletonAnimation : public Component {
    BB_COMPONENT(SkeletonAnimation)
public:
    // Execution order within LateUpdate: after ordinary components, so their changes show this frame.
    static constexpr int kExecutionOrder = 1000;

    std::string skeletonData;  // asset name: assets/skeletons/<name>.json
    std::string initialSkin;   // scene "skin"; empty: the default skin
    std::string animationName; // scene "animation": started on track 0 when the data loads
    bool loop = true;          // whether `animationName` loops
    float timeScale = 1;       // multiplies every track's speed; 0 freezes the skeleton
    int sortingOrder = 0;      // where renderers place the whole skeleton among sprites
    std::vector<AnimationBinding> onComplete;
    std::vector<AnimationEventBinding> onEvent;

    // The data loads on Awake, or on first use after `skeletonData` changed; a load error is logged
    // once (naming the file and the JSON path) and leaves an empty skeleton that plays nothing.
    // True once skeletonData has loaded.
    bool valid();
    // Track 0 is the one the game plays on. Rebuilt (entries and all) when skeletonData changes.
    AnimationState& state();
    // The posed instance; its world matrices are up to date after each Advance.
    Skeleton& skeleton();
    // The shared asset (an empty skeleton when it failed to load).
    const SkeletonData& data();

    // The skin named `name` of the skeleton data, or nullptr.
    const Skin* FindSkin(std::string_view name);
    // Makes skin `name` current; false (with a warning) if the data has no such skin.
    bool SetSkin(std::string_view name);
    // Setup colour and attachment on every slot, through the current skin.
    void SetSlotsToSetupPose();
    // Moves the state on by `delta` seconds of game time (timeScale applies) and poses the skeleton.
    // LateUpdate calls it with the frame's delta; tests and tools may call it directly.
    void Advance(float delta);

    // Appends what to draw, in draw order, in world space (this object's transform applied). Renderers
    // call it for components that are active and enabled, after the frame's LateUpdate.
    void CollectDrawItems(std::vector<SkeletonDrawItem>& out);

    static void Describe(TypeInfo<SkeletonAnimation>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void EnsureLoaded();
    void OnStateEvent(const AnimationEvent& event);

    std::shared_ptr<AnimationState> m_state;
    std::shared_ptr<Skeleton> m_skeleton;
    std::string m_loadedName; // the skeletonData the state was built for
    bool m_loadedOk = false;
};

} // namespace bb
