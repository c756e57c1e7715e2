/*
 * Turns a skeleton into one block of bytes and back. Encode drives Out and the Put functions,
 * Decode drives In and the matching Take functions, and both sides must handle the same fields in
 * the same order and widths, as the bytes carry no field names. Reading does not stop at each
 * error: In remembers the first failure, later reads yield zeros or nothing, and Decode asks once
 * at the end whether to hand the skeleton out.
 */
#include "engine/animation/internal/SkeletonBinary.h"

#include "engine/core/WordHash.h"

#include <cstring>
#include <type_traits>

namespace bb::internal {

namespace {

constexpr std::string_view kMagic = "BBSKEL\r\n";
// Raise whenever the layout or the meaning of a skeleton's data changes: old files then miss.
constexpr std::uint32_t kFormat = 1;
// Magic, format and key: 20 bytes. With the 8 bytes of the checksum, the shortest input Decode
// looks into is 28 bytes.
constexpr std::size_t kHeaderBytes = 8 + 4 + 8;

std::uint64_t Hash(std::string_view bytes, std::uint64_t seed) {
    // Multiplying by an odd constant keeps different lengths different, so inputs of unequal
    // length start from unequal seeds.
    std::uint64_t h = HashWords(bytes, seed ^ (bytes.size() * 0x9E3779B97F4A7C15ull));
    // Folds the high half into the low bits before the last multiplication; both steps are
    // reversible, so they add no collisions of their own.
    h ^= h >> 33;
    return h * 0xc4ceb9fe1a85ec53ull;
}

// ---- writing ------------------------------------------------------------------------------------

class Out {
public:
    std::string bytes;

    // Writes the value's bytes as they lie in memory, so the argument's type fixes the width in
    // the file. Fields of type int are written with an explicit std::int32_t for that reason, and
    // the reader must take a type of the same size.
    template <class T> void Put(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes.append(raw, sizeof(T));
    }
    void Put(const std::string& text) {
        Put<std::uint32_t>(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }
    template <class T, class F> void List(const std::vector<T>& items, F put) {
        Put<std::uint32_t>(static_cast<std::uint32_t>(items.size()));
        for (const T& item : items)
            put(item);
    }
};

void PutCurve(Out& out, const KeyCurve& curve) {
    out.Put<std::uint8_t>(curve.stepped ? 1 : 0);
    // Written in the enum's own width but read back as one byte, so Ease must stay one byte wide.
    // The same holds for the attachment's kind.
    out.Put(curve.ease);
}

void PutAttachment(Out& out, const ShapeAttachment& a) {
    out.Put(a.name);
    out.Put(a.kind);
    out.Put(a.size);
    out.Put(a.radius);
    out.List(a.points, [&](Vec2 p) { out.Put(p); });
    out.Put(a.offset);
    out.Put(a.rotation);
    out.Put(a.color);
    out.Put(a.outlineColor);
    out.Put(a.outlineWidth);
}

template <class Key> void PutKeys(Out& out, const std::vector<Key>& keys) {
    out.List(keys, [&](const Key& k) {
        out.Put(k.time);
        out.Put(k.value);
        PutCurve(out, k.curve);
    });
}

void PutAnimation(Out& out, const AnimationData& a) {
    out.Put(a.name);
    out.Put(a.duration);
    out.List(a.bones, [&](const BoneTimeline& t) {
        out.Put<std::int32_t>(t.bone);
        PutKeys(out, t.rotate);
        PutKeys(out, t.translate);
        PutKeys(out, t.scale);
    });
    out.List(a.slots, [&](const SlotTimeline& t) {
        out.Put<std::int32_t>(t.slot);
        PutKeys(out, t.color);
        out.List(t.attachment, [&](const AttachmentKey& k) {
            out.Put(k.time);
            out.Put(k.name);
        });
    });
    out.List(a.events, [&](const EventKey& k) {
        out.Put(k.time);
        out.Put<std::int32_t>(k.event);
    });
}

// ---- reading: any overrun or impossible count marks the whole read as failed ----------------------

class In {
public:
    explicit In(std::string_view bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_bytes.size(); }

    // On too few bytes this returns a zeroed value and leaves the position alone, so callers can
    // go on without testing each read.
    template <class T> T Take() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (!Has(sizeof(T))) return value;
        std::memcpy(&value, m_bytes.data() + m_at, sizeof(T));
        m_at += sizeof(T);
        return value;
    }
    void Take(std::string& text) {
        const auto size = Take<std::uint32_t>();
        if (!Has(size)) return;
        text.assign(m_bytes.data() + m_at, size);
        m_at += size;
    }
    template <class T, class F> void List(std::vector<T>& items, F take) {
        const auto count = Take<std::uint32_t>();
        // Every item takes a byte at least: a larger count is damage, not a reason to allocate.
        if (!Has(count)) return;
        // The vector gets its full size before any item is read, so items keep their addresses
        // during the loop. Decode relies on this when it works out an index from an item's
        // address.
        items.resize(count);
        for (T& item : items) {
            if (!m_ok) return;
            take(item);
        }
    }
    // Fails the read unless `value` is below `limit`.
    void Below(int value, std::size_t limit) {
        // With limit 3, the values 0 to 2 pass; with limit 0 nothing does.
        if (value < 0 || static_cast<std::size_t>(value) >= limit) m_ok = false;
    }

private:
    bool Has(std::size_t size) {
        // m_at never passes the end, so the subtraction cannot wrap, whereas m_at + size might.
        // Once m_ok is false even a request for 0 bytes is refused, which makes the first failure
        // final.
        if (m_ok && m_bytes.size() - m_at >= size) return true;
        m_ok = false;
        return false;
    }

    std::string_view m_bytes;
    std::size_t m_at = 0;
    bool m_ok = true;
};

void TakeCurve(In& in, KeyCurve& curve) {
    curve.stepped = in.Take<std::uint8_t>() != 0;
    const auto ease = in.Take<std::uint8_t>();
    // A value out of range is still cast below, but the failed flag makes Decode drop the whole
    // skeleton.
    in.Below(ease, static_cast<std::size_t>(kEaseCount));
    curve.ease = static_cast<Ease>(ease);
}

void TakeAttachment(In& in, ShapeAttachment& a) {
    in.Take(a.name);
    const auto kind = in.Take<std::uint8_t>();
    // Polygon serves as the last kind: one added after it is refused here until this bound moves.
    in.Below(kind, static_cast<std::size_t>(ShapeKind::Polygon) + 1);
    a.kind = static_cast<ShapeKind>(kind);
    a.size = in.Take<Vec2>();
    a.radius = in.Take<float>();
    in.List(a.points, [&](Vec2& p) { p = in.Take<Vec2>(); });
    a.offset = in.Take<Vec2>();
    a.rotation = in.Take<float>();
    a.color = in.Take<Color>();
    a.outlineColor = in.Take<Color>();
    a.outlineWidth = in.Take<float>();
}

template <class Key> void TakeKeys(In& in, std::vector<Key>& keys) {
    in.List(keys, [&](Key& k) {
        k.time = in.Take<float>();
        k.value = in.Take<decltype(k.value)>();
        TakeCurve(in, k.curve);
    });
}

// Bones, slots and events must already be in `d`, as their counts bound the indexes read here.
void TakeAnimation(In& in, AnimationData& a, const SkeletonData& d) {
    in.Take(a.name);
    a.duration = in.Take<float>();
    in.List(a.bones, [&](BoneTimeline& t) {
        t.bone = in.Take<std::int32_t>();
        in.Below(t.bone, d.bones.size());
        TakeKeys(in, t.rotate);
        TakeKeys(in, t.translate);
        TakeKeys(in, t.scale);
    });
    in.List(a.slots, [&](SlotTimeline& t) {
        t.slot = in.Take<std::int32_t>();
        in.Below(t.slot, d.slots.size());
        TakeKeys(in, t.color);
        in.List(t.attachment, [&](AttachmentKey& k) {
            k.time = in.Take<float>();
            in.Take(k.name);
        });
    });
    in.List(a.events, [&](EventKey& k) {
        k.time = in.Take<float>();
        k.event = in.Take<std::int32_t>();
        in.Below(k.event, d.events.size());
    });
}

} // namespace

std::uint64_t SkeletonBinary::KeyOf(std::string_view json) {
    // The format is part of the seed, so raising kFormat changes the key of an unchanged JSON file
    // as well.
    return Hash(json, 0x5EE1E70Full + kFormat);
}

std::string SkeletonBinary::Encode(const SkeletonData& d, std::uint64_t key) {
    Out out;
    out.bytes.append(kMagic);
    out.Put(kFormat);
    out.Put(key);
    out.List(d.bones, [&](const BoneData& b) {
        out.Put(b.name);
        out.Put<std::int32_t>(b.parent);
        out.Put(b.x);
        out.Put(b.y);
        out.Put(b.rotation);
        out.Put(b.scaleX);
        out.Put(b.scaleY);
    });
    out.List(d.slots, [&](const SlotData& s) {
        out.Put(s.name);
        out.Put<std::int32_t>(s.bone);
        out.Put(s.color);
        out.Put(s.attachment);
    });
    out.List(d.skins, [&](const Skin& skin) {
        out.Put(skin.name);
        out.List(skin.slots, [&](const std::vector<ShapeAttachment>& slot) {
            out.List(slot, [&](const ShapeAttachment& a) { PutAttachment(out, a); });
        });
    });
    out.List(d.events, [&](const EventData& e) {
        out.Put(e.name);
        out.Put<std::int32_t>(e.intValue);
        out.Put(e.floatValue);
        out.Put(e.stringValue);
    });
    out.List(d.animations, [&](const AnimationData& a) { PutAnimation(out, a); });
    // The hash is computed before Put appends it, so it covers everything from the magic to the
    // last animation.
    out.Put(Hash(out.bytes, 0));
    // `bytes` is a member of a local, which a plain return would copy.
    return std::move(out.bytes);
}

std::shared_ptr<SkeletonData> SkeletonBinary::Decode(std::string_view bytes, std::uint64_t key) {
    if (bytes.size() < kHeaderBytes + 8 || bytes.substr(0, kMagic.size()) != kMagic) return nullptr;
    const std::string_view body = bytes.substr(0, bytes.size() - 8);
    std::uint64_t checksum;
    std::memcpy(&checksum, bytes.data() + body.size(), 8);
    // `in` starts after the magic and ends before the checksum, so atEnd means that the skeleton
    // filled the body exactly.
    In in(body.substr(kMagic.size()));
    // Format and key are compared first, so a stale file is turned away without hashing its whole
    // body.
    if (in.Take<std::uint32_t>() != kFormat || in.Take<std::uint64_t>() != key) return nullptr;
    if (checksum != Hash(body, 0)) return nullptr;

    auto d = std::make_shared<SkeletonData>();
    in.List(d->bones, [&](BoneData& b) {
        b.index = static_cast<int>(&b - d->bones.data());
        in.Take(b.name);
        b.parent = in.Take<std::int32_t>();
        // Parents come first, as the loader checked.
        if (b.parent != -1 || b.index != 0) in.Below(b.parent, static_cast<std::size_t>(b.index));
        b.x = in.Take<float>();
        b.y = in.Take<float>();
        b.rotation = in.Take<float>();
        b.scaleX = in.Take<float>();
        b.scaleY = in.Take<float>();
    });
    in.List(d->slots, [&](SlotData& s) {
        s.index = static_cast<int>(&s - d->slots.data());
        in.Take(s.name);
        s.bone = in.Take<std::int32_t>();
        in.Below(s.bone, d->bones.size());
        s.color = in.Take<Color>();
        in.Take(s.attachment);
    });
    in.List(d->skins, [&](Skin& skin) {
        in.Take(skin.name);
        in.List(skin.slots, [&](std::vector<ShapeAttachment>& slot) {
            in.List(slot, [&](ShapeAttachment& a) { TakeAttachment(in, a); });
        });
        // Below(0, 0) cannot pass, so it fails the read: a skin needs one attachment list for each
        // skeleton slot, even if the list is empty.
        if (skin.slots.size() != d->slots.size()) in.Below(0, 0);
    });
    in.List(d->events, [&](EventData& e) {
        in.Take(e.name);
        e.intValue = in.Take<std::int32_t>();
        e.floatValue = in.Take<float>();
        in.Take(e.stringValue);
    });
    in.List(d->animations, [&](AnimationData& a) { TakeAnimation(in, a, *d); });
    // The checksum vouches for the bytes, this for their meaning: no failed read, no bytes left
    // over, and a first skin named "default".
    if (!in.ok() || !in.atEnd() || d->skins.empty() || d->skins.front().name != "default") return nullptr;
    return d;
}

} // namespace bb::internal
