/*
 * Looks things up by name in a skeleton's lists. A linear scan returns the first match as a
 * pointer into the list itself, so a result holds only while that list neither grows nor goes
 * away.
 */
#include "engine/animation/SkeletonData.h"

namespace bb {

namespace {
template <class T> const T* ByName(const std::vector<T>& items, std::string_view name) {
    for (const T& item : items) {
        if (item.name == name) return &item;
    }
    return nullptr;
}
} // namespace

const ShapeAttachment* Skin::Find(int slot, std::string_view attachmentName) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return nullptr;
    return ByName(slots[static_cast<std::size_t>(slot)], attachmentName);
}

const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
    return ByName(bones, boneName);
}
const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
    return ByName(slots, slotName);
}
const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    return ByName(skins, skinName);
}
const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    return ByName(animations, animationName);
}

int SkeletonData::FindEvent(std::string_view eventName) const {
    const EventData* e = ByName(events, eventName);
    // The match points into `events`, so subtracting the start gives its index: the third event
    // yields 2.
    return e ? static_cast<int>(e - events.data()) : -1;
}

} // namespace bb
