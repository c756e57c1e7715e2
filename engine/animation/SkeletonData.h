#pragma once
// SkeletonData: the shared, read-only description of a skeleton asset (assets/skeletons/<name>.json,
// see docs/skeleton-format.md): bones in parent-first order, slots in draw order, skins of shape
// attachments, events and animations. Loaded once and shared by every instance that plays it.

#include "engine/animation/AnimationData.h"
#include "engine/animation/ShapeAttachment.h"

#include <string>
#include <string_view>
#include <vector>

namespace bb {

// The setup pose of one bone, relative to its parent (y up, degrees counter-clockwise).
struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1; // always lower than `index`; -1 for the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    bool operator==(const BoneData&) const = default;
};

// A slot: one drawable place on a bone; its index is its setup draw order (0 drawn first).
struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color color;
    std::string attachment; // the setup attachment's name; empty shows nothing
    bool operator==(const SlotData&) const = default;
};

// A named set of attachments, per slot. Names a skin lacks are taken from the default skin.
struct Skin {
    std::string name;
    std::vector<std::vector<ShapeAttachment>> slots; // indexed by slot
    // The attachment named `name` of slot `slot` in this skin, or nullptr.
    const ShapeAttachment* Find(int slot, std::string_view name) const;
    bool operator==(const Skin&) const = default;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    bool operator==(const EventData&) const = default;
};

class SkeletonData {
public:
    std::string name; // the asset name
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins{Skin{"default", {}}}; // skins[0] is the skin named "default"
    std::vector<EventData> events;
    std::vector<AnimationData> animations;

    // Each finder returns nullptr (or -1) when nothing has that name.
    const BoneData* FindBone(std::string_view boneName) const;
    const SlotData* FindSlot(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Skin& defaultSkin() const { return skins.front(); }
    int FindEvent(std::string_view eventName) const;
    const AnimationData* FindAnimation(std::string_view animationName) const;
    bool operator==(const SkeletonData&) const = default;
};

} // namespace bb
