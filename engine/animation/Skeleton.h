#pragma once
// Skeleton: one posed instance of a SkeletonData: each bone's local pose and world matrix
// (skeleton space: the owning object's local space), each slot's colour and attachment, and the
// current skin. Animations write the pose (AnimationState::Apply); renderers read it.

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonDrawItem.h"

#include <memory>
#include <string_view>
#include <vector>

namespace bb {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1; // local pose
    Affine world; // skeleton space, valid after UpdateWorldTransform
    void SetToSetupPose();
};

struct Slot {
    const SlotData* data = nullptr;
    Color color;
    std::string attachmentName;                  // empty: nothing shown
    const ShapeAttachment* attachment = nullptr; // resolved through the skin; null if not found
};

class Skeleton {
public:
    // `data` must not be null; the skeleton keeps it alive. Starts in the setup pose, default skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *m_data; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return m_data; }
    std::vector<Bone>& bones() { return m_bones; }
    const std::vector<Bone>& bones() const { return m_bones; }
    // Slots in draw order (first drawn first).
    std::vector<Slot>& slots() { return m_slots; }
    const std::vector<Slot>& slots() const { return m_slots; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // The current skin; the default skin when none was set.
    const Skin& skin() const { return m_skin ? *m_skin : m_data->defaultSkin(); }
    // Makes `skin` current (nullptr: the default skin) and re-resolves every slot's attachment name
    // through it, so same-named parts switch to the new skin's look at once. `skin` must belong to
    // this skeleton's data.
    void SetSkin(const Skin* skin);
    // The attachment `name` of slot `slot` in the current skin, else in the default skin; or nullptr.
    const ShapeAttachment* GetAttachment(int slot, std::string_view name) const;
    // Shows attachment `name` (empty hides the slot). False if the slot has no such attachment.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    void SetAttachment(Slot& slot, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Setup colour and setup attachment (through the current skin) on every slot.
    void SetSlotsToSetupPose();
    void SetSlotToSetupPose(Slot& slot);
    // Recomputes every bone's world matrix from the local poses, parents first.
    void UpdateWorldTransform();

    // Appends the visible attachments in draw order, placed by `skeletonToWorld` (the owning
    // object's local-to-world matrix). Slots with no attachment, or whose fill and outline are
    // both fully transparent, are left out. Reads the world matrices of the last UpdateWorldTransform.
    void CollectDrawItems(const Affine& skeletonToWorld, std::vector<SkeletonDrawItem>& out) const;

private:
    std::shared_ptr<const SkeletonData> m_data;
    const Skin* m_skin = nullptr;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
};

} // namespace bb
