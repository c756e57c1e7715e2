/*
 * Holds the live pose of a skeleton and turns it into draw items. Bones and slots are parallel to
 * the lists in the shared data and point into it. Local pose changes reach the world matrices only
 * through UpdateWorldTransform, which has to run before CollectDrawItems. Slots remember an
 * attachment by name and cache the shape it resolves to, so a skin change can look the names up
 * again.
 */
#include "engine/animation/Skeleton.h"

namespace bb {

namespace {
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    m_bones.resize(m_data->bones.size());
    for (std::size_t i = 0; i < m_bones.size(); ++i)
        m_bones[i].data = &m_data->bones[i];
    m_slots.resize(m_data->slots.size());
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i].data = &m_data->slots[i];
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& b : m_bones) {
        if (b.data->name == name) return &b;
    }
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& s : m_slots) {
        if (s.data->name == name) return &s;
    }
    return nullptr;
}

void Skeleton::SetSkin(const Skin* skin) {
    m_skin = skin;
    // The name is kept even when it resolves to nothing, so a later skin that has the part can
    // show it again.
    for (Slot& s : m_slots)
        s.attachment = s.attachmentName.empty() ? nullptr : GetAttachment(s.data->index, s.attachmentName);
}

const ShapeAttachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (m_skin) {
        if (const ShapeAttachment* a = m_skin->Find(slot, name)) return a;
    }
    return m_data->defaultSkin().Find(slot, name);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    // Checked before the slot is touched, so a failed call leaves the current attachment showing.
    if (!attachmentName.empty() && !GetAttachment(slot->data->index, attachmentName)) return false;
    SetAttachment(*slot, attachmentName);
    return true;
}

// Unlike the overload by slot name, this stores an unknown name too and leaves the slot with no
// shape.
void Skeleton::SetAttachment(Slot& slot, std::string_view attachmentName) {
    slot.attachmentName = std::string(attachmentName);
    slot.attachment = attachmentName.empty() ? nullptr : GetAttachment(slot.data->index, attachmentName);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : m_bones)
        b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : m_slots)
        SetSlotToSetupPose(s);
}

void Skeleton::SetSlotToSetupPose(Slot& slot) {
    slot.color = slot.data->color;
    SetAttachment(slot, slot.data->attachment);
}

// One forward pass is enough only if each parent stands before its children in the list; otherwise
// a child would use its parent's old matrix.
void Skeleton::UpdateWorldTransform() {
    for (Bone& b : m_bones) {
        const Affine local = Affine::TRS({b.x, b.y, 0}, {0, 0, b.rotation}, {b.scaleX, b.scaleY, 1});
        b.world =
            b.data->parent < 0 ? local : m_bones[static_cast<std::size_t>(b.data->parent)].world * local;
    }
}

void Skeleton::CollectDrawItems(const Affine& skeletonToWorld, std::vector<SkeletonDrawItem>& out) const {
    for (const Slot& slot : m_slots) {
        const ShapeAttachment* a = slot.attachment;
        if (!a) continue;
        SkeletonDrawItem item;
        item.shape = a;
        item.fill = Multiply(a->color, slot.color);
        item.outline = Multiply(a->outlineColor, slot.color);
        item.outlineWidth = a->outlineWidth;
        // A clear fill alone does not hide a shape: with fill alpha 0, an outline of alpha 1 and
        // width 2 is still drawn, but the same outline at width 0 is not.
        if (item.fill.a <= 0 && (item.outline.a <= 0 || item.outlineWidth <= 0)) continue;
        const Affine placed = Affine::TRS({a->offset, 0}, {0, 0, a->rotation}, Vec3::One());
        // Applied right to left: shape to bone, bone to skeleton, skeleton to world.
        item.world = skeletonToWorld * m_bones[static_cast<std::size_t>(slot.data->bone)].world * placed;
        item.slot = slot.data->index;
        out.push_back(item);
    }
}

} // namespace bb
