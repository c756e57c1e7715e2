/*
 * Turns a skeleton's JSON into a SkeletonData, replacing the names that link its parts with
 * indices where the data stores indices. The file and text entry points both end in
 * ParseSkeletonJson, which runs a SkeletonParser inside ReadJson. The parser reads bones, slots,
 * skins, events and animations in that order, because each name is resolved against lists filled
 * earlier. The code after a Fail relies on it not returning; the problem comes back as a
 * ReadStatus and the partly filled data is dropped.
 */
#include "engine/animation/SkeletonJson.h"

#include "engine/core/Codec.h"
#include "engine/io/JsonReader.h"

#include <algorithm>

namespace bb {

// Start-ups read skeletons back from the cache folder (internal/SkeletonBinary) under the hash of
// their file alone: a change to what a file reads as here must raise that format's number.

namespace {

float OptionalNumber(const JsonReader& j, const char* key, float fallback) {
    return j.Optional(key, fallback, [](const JsonReader& v) { return v.Number<float>(); });
}

Color OptionalColor(const JsonReader& j, const char* key, Color fallback) {
    return j.Optional(key, fallback, [](const JsonReader& v) {
        Color c;
        ReadColor(v, c);
        return c;
    });
}

Vec2 Point(const JsonReader& p) {
    const Json& j = p.json();
    // The size test must come before the element tests: indexing a const array past its end is
    // undefined in nlohmann::json.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) p.Fail("expected [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

// Fills one SkeletonData from one document. The data must arrive fresh, with empty lists and just
// the default skin, since bones and slots take their position in the file as their index while
// being appended.
class SkeletonParser {
public:
    explicit SkeletonParser(SkeletonData& data) : m_d(data) {}

    void Parse(const JsonReader& doc) {
        // "comment" is accepted here, and again inside each animation, but its value is not read.
        doc.OnlyKeys({"bones", "slots", "skins", "events", "animations", "comment"});
        Bones(doc.Required("bones"));
        if (doc.Has("slots")) Slots(doc["slots"]);
        // Skins writes to `skins[0].slots[slot]` without a bounds check, so the default skin needs
        // its list per slot after the slots are known and before any attachment is read.
        m_d.skins.front().slots.resize(m_d.slots.size());
        if (doc.Has("skins")) Skins(doc["skins"]);
        // Setup attachments can be checked only now, because slots are read before the skins that
        // hold the attachments. The reader is looked up again by slot index so that a failure
        // names the slot's own "attachment" member.
        for (const SlotData& slot : m_d.slots) {
            const JsonReader attachment = doc["slots"][static_cast<std::size_t>(slot.index)]["attachment"];
            if (!slot.attachment.empty()) CheckAttachmentName(attachment, slot.index, slot.attachment);
        }
        // Events must precede animations: an event key stores the index FindEvent gives it.
        if (doc.Has("events")) Events(doc["events"]);
        if (doc.Has("animations")) {
            doc["animations"].ForEachMember(
                [this](const std::string& name, const JsonReader& a) { Animation(name, a); });
        }
    }

private:
    // ---- setup pose -------------------------------------------------------------------------
    void Bones(const JsonReader& list) {
        list.Array();
        if (list.empty()) list.Fail("a skeleton needs at least one bone");
        list.ForEachElement([this](std::size_t i, const JsonReader& j) {
            j.OnlyKeys({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
            BoneData b;
            b.index = static_cast<int>(i);
            // The bone joins the list only at the end of this step, so the lookup sees just the
            // earlier bones and never the one being read.
            b.name = UniqueName(j, [this](const std::string& n) { return m_d.FindBone(n) != nullptr; });
            if (j.Has("parent")) {
                const JsonReader p = j["parent"];
                const std::string parentName = p.String();
                // Searching only the bones read so far is what keeps `parent` lower than `index`.
                // With "root" then "hip" (parent "root"), hip gets index 1 and parent 0; a bone
                // naming itself or a later bone fails.
                const BoneData* parent = m_d.FindBone(parentName);
                if (!parent) p.Fail("no earlier bone named \"" + parentName + "\"");
                b.parent = parent->index;
            } else if (i != 0) {
                // Bone 0 without a parent keeps the default -1. It cannot name one either, as no
                // bone precedes it, so a skeleton has exactly one root.
                j.Fail("only the first bone may have no parent");
            }
            b.x = OptionalNumber(j, "x", 0);
            b.y = OptionalNumber(j, "y", 0);
            b.rotation = OptionalNumber(j, "rotation", 0);
            b.scaleX = OptionalNumber(j, "scaleX", 1);
            b.scaleY = OptionalNumber(j, "scaleY", 1);
            m_d.bones.push_back(std::move(b));
        });
    }

    void Slots(const JsonReader& list) {
        list.ForEachElement([this](std::size_t i, const JsonReader& j) {
            j.OnlyKeys({"name", "bone", "color", "attachment"});
            SlotData slot;
            slot.index = static_cast<int>(i);
            slot.name = UniqueName(j, [this](const std::string& n) { return m_d.FindSlot(n) != nullptr; });
            const JsonReader bone = j.Required("bone");
            slot.bone = BoneIndex(bone, bone.String());
            slot.color = OptionalColor(j, "color", Color{});
            // An explicit null reads the same as a missing member: an empty name, which shows
            // nothing.
            slot.attachment = j.Optional("attachment", std::string{}, [](const JsonReader& v) {
                return v.json().is_null() ? std::string{} : v.String();
            });
            m_d.slots.push_back(std::move(slot));
        });
    }

    // ---- skins ------------------------------------------------------------------------------
    void Skins(const JsonReader& skins) {
        skins.ForEachMember([this](const std::string& name, const JsonReader& slots) {
            if (name.empty()) slots.Fail("a skin needs a name");
            // "default" fills the skin that is already at the front; adding another would leave
            // two skins of that name, and FindSkin would return the first, empty one.
            Skin* skin = name == "default" ? &m_d.skins.front() : nullptr;
            if (!skin) {
                m_d.skins.push_back(Skin{name, std::vector<std::vector<ShapeAttachment>>(m_d.slots.size())});
                // This pointer is good only until the next push_back on `skins`. That happens no
                // sooner than the next skin in the file, after this skin's attachments have been
                // read.
                skin = &m_d.skins.back();
            }
            slots.ForEachMember([this, skin](const std::string& slotName, const JsonReader& attachments) {
                const SlotData* slot = m_d.FindSlot(slotName);
                if (!slot) attachments.Fail("no slot named \"" + slotName + "\"");
                attachments.ForEachMember([&](const std::string& attachmentName, const JsonReader& a) {
                    if (attachmentName.empty()) a.Fail("an attachment needs a name");
                    // Attachments are appended under the slot's index, so one slot can hold
                    // several and Skin::Find picks among them by name.
                    skin->slots[static_cast<std::size_t>(slot->index)].push_back(
                        Attachment(attachmentName, a));
                });
            });
        });
    }

    // Reads one shape. The kind is settled first, because it decides which members are allowed and
    // which defaults apply; a member that belongs to another kind is an error instead of being
    // ignored.
    ShapeAttachment Attachment(const std::string& name, const JsonReader& j) {
        j.OnlyKeys({"type", "width", "height", "radius", "points", "x", "y", "rotation", "color", "outline",
                    "outlineWidth"});
        ShapeAttachment a;
        a.name = name;
        const JsonReader type = j.Required("type");
        const std::string typeName = type.String();
        if (typeName == "rectangle") {
            a.kind = ShapeKind::Rectangle;
        } else if (typeName == "roundedRectangle") {
            a.kind = ShapeKind::RoundedRectangle;
        } else if (typeName == "circle") {
            a.kind = ShapeKind::Circle;
        } else if (typeName == "polygon") {
            a.kind = ShapeKind::Polygon;
        } else {
            type.Fail("expected one of: rectangle, roundedRectangle, circle, polygon");
        }
        const bool boxed = a.kind == ShapeKind::Rectangle || a.kind == ShapeKind::RoundedRectangle;
        if (!boxed && (j.Has("width") || j.Has("height")))
            j.Fail("\"width\" and \"height\" belong to rectangles");
        if (a.kind == ShapeKind::Rectangle || a.kind == ShapeKind::Polygon) {
            if (j.Has("radius")) j.Fail("\"radius\" belongs to circles and rounded rectangles");
        }
        if (a.kind != ShapeKind::Polygon && j.Has("points")) j.Fail("\"points\" belong to polygons");
        // Read for all kinds: circles and polygons were refused these members above, so they end
        // up with the 1 x 1 default.
        a.size = {Positive(j, "width", 1), Positive(j, "height", 1)};
        // The default is 0.5 for a circle, giving a diameter of 1 that matches the default
        // rectangle, and 0.1 otherwise. DrawItem uses it only for circles and rounded rectangles.
        a.radius = Positive(j, "radius", a.kind == ShapeKind::Circle ? 0.5f : 0.1f);
        if (a.kind == ShapeKind::Polygon) {
            if (!j.Has("points")) j.Fail("a polygon needs \"points\"");
            const JsonReader points = j["points"];
            points.Array();
            if (points.size() < 3) points.Fail("a polygon needs 3 points or more");
            points.ForEachElement([&a](std::size_t, const JsonReader& p) { a.points.push_back(Point(p)); });
        }
        a.offset = {OptionalNumber(j, "x", 0), OptionalNumber(j, "y", 0)};
        a.rotation = OptionalNumber(j, "rotation", 0);
        a.color = OptionalColor(j, "color", Color{});
        a.outlineColor = OptionalColor(j, "outline", Color{0, 0, 0, 0});
        // The default width depends on the outline colour, so that colour has to be read first. An
        // outline with some alpha gets 0.03; without "outline" the alpha is 0 and so is the width.
        a.outlineWidth = OptionalNumber(j, "outlineWidth", a.outlineColor.a > 0 ? 0.03f : 0.0f);
        return a;
    }

    // ---- events and animations --------------------------------------------------------------
    void Events(const JsonReader& events) {
        events.ForEachMember([this](const std::string& name, const JsonReader& j) {
            j.OnlyKeys({"int", "float", "string"});
            EventData e;
            e.name = name;
            e.intValue = j.Optional("int", 0, [](const JsonReader& v) { return v.Integer<int>(); });
            e.floatValue = OptionalNumber(j, "float", 0);
            e.stringValue =
                j.Optional("string", std::string{}, [](const JsonReader& v) { return v.String(); });
            // The position in this list is the number that event keys refer to.
            m_d.events.push_back(std::move(e));
        });
    }

    // Reads one animation. Each key and event passes through Time, which checks it against
    // `m_limit` and raises `m_lastTime`, so both must be set before the first timeline is read.
    void Animation(const std::string& name, const JsonReader& j) {
        j.OnlyKeys({"duration", "bones", "slots", "events", "comment"});
        AnimationData anim;
        anim.name = name;
        // Presence is kept apart from the value because a missing duration also reads as 0. A
        // given 0 is a real limit that allows keys at time 0 only, while a missing one sets no
        // limit.
        const bool fixedDuration = j.Has("duration");
        const float duration = Positive(j, "duration", 0);
        m_limit = fixedDuration ? duration : -1;
        // Without this reset, a shorter animation would inherit the last time of the one read
        // before it.
        m_lastTime = 0;
        if (j.Has("bones")) {
            j["bones"].ForEachMember([&](const std::string& boneName, const JsonReader& b) {
                BoneTimeline t;
                t.bone = BoneIndex(b, boneName);
                b.OnlyKeys({"rotate", "translate", "scale"});
                t.rotate = Keys<FloatKey>(
                    b, "rotate",
                    [](const JsonReader& k, FloatKey& key) { key.value = OptionalNumber(k, "angle", 0); },
                    {"angle"});
                t.translate =
                    Keys<Vec2Key>(b, "translate",
                                  [](const JsonReader& k, Vec2Key& key) {
                                      key.value = {OptionalNumber(k, "x", 0), OptionalNumber(k, "y", 0)};
                                  },
                                  {"x", "y"});
                t.scale =
                    Keys<Vec2Key>(b, "scale",
                                  [](const JsonReader& k, Vec2Key& key) {
                                      // A missing axis defaults to 1, so {"time": 0, "x": 2}
                                      // scales by (2, 1); for translate above, the neutral value
                                      // is 0.
                                      key.value = {OptionalNumber(k, "x", 1), OptionalNumber(k, "y", 1)};
                                  },
                                  {"x", "y"});
                anim.bones.push_back(std::move(t));
            });
        }
        if (j.Has("slots")) {
            j["slots"].ForEachMember([&](const std::string& slotName, const JsonReader& s) {
                const SlotData* slot = m_d.FindSlot(slotName);
                if (!slot) s.Fail("no slot named \"" + slotName + "\"");
                SlotTimeline t;
                t.slot = slot->index;
                s.OnlyKeys({"color", "attachment"});
                t.color = Keys<ColorKey>(
                    s, "color",
                    [](const JsonReader& k, ColorKey& key) { ReadColor(k.Required("color"), key.value); },
                    {"color"});
                t.attachment = Keys<AttachmentKey>(s, "attachment",
                                                   [this, slot](const JsonReader& k, AttachmentKey& key) {
                                                       key.name = AttachmentName(k, slot->index);
                                                   },
                                                   {"name"});
                anim.slots.push_back(std::move(t));
            });
        }
        if (j.Has("events")) {
            j["events"].ForEachElement([&](std::size_t, const JsonReader& k) {
                k.OnlyKeys({"time", "name"});
                EventKey key;
                // Passing 0 as the earliest time lets events stand in any order in the file,
                // unlike timeline keys; they are sorted afterwards.
                key.time = Time(k, 0);
                const JsonReader n = k.Required("name");
                const std::string eventName = n.String();
                key.event = m_d.FindEvent(eventName);
                if (key.event < 0) n.Fail("no event named \"" + eventName + "\" in \"events\"");
                anim.events.push_back(key);
            });
            // The sort is stable so that events sharing a time keep their order in the file.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
        }
        // Without a fixed duration the animation ends at its latest key or event. Keys up to 0.5
        // and an event at 0.8 give 0.8; no keys at all give 0.
        anim.duration = fixedDuration ? duration : m_lastTime;
        m_d.animations.push_back(std::move(anim));
    }

    // A sorted list of keys under `key` of `timelines`; `value` reads the key's own members.
    template <class Key, class F>
    std::vector<Key> Keys(const JsonReader& timelines, const char* key, F value,
                          std::initializer_list<std::string_view> own) {
        // A missing timeline gives an empty list, while one that is present but empty is an error.
        // Each key is checked for unknown members first, then read in three parts: time, curve,
        // and the members named in `own`.
        std::vector<Key> keys;
        if (!timelines.Has(key)) return keys;
        const JsonReader list = timelines[key];
        list.Array();
        if (list.empty()) list.Fail("a timeline needs at least one key");
        list.ForEachElement([&](std::size_t, const JsonReader& k) {
            k.ForEachMember([&](const std::string& member, const JsonReader&) {
                // Attachment keys take no "curve", so for them it is reported as an unknown key.
                const bool shared =
                    member == "time" || (member == "curve" && !std::is_same_v<Key, AttachmentKey>);
                if (!shared && std::find(own.begin(), own.end(), member) == own.end()) {
                    k.Fail("unknown key \"" + member + "\"");
                }
            });
            Key out;
            // The previous key's time is the lower bound, which keeps the list sorted without a
            // sort. Equal times pass: 0, 0.5, 0.5 is accepted, while 0, 0.5, 0.4 fails at the
            // third key.
            out.time = Time(k, keys.empty() ? 0 : keys.back().time);
            if constexpr (!std::is_same_v<Key, AttachmentKey>) out.curve = Curve(k);
            value(k, out);
            keys.push_back(std::move(out));
        });
        return keys;
    }

    // Reads a required time between `earliest` and the fixed duration, both ends included, and
    // records it for animations that take their length from their keys.
    float Time(const JsonReader& k, float earliest) {
        const JsonReader t = k["time"];
        if (!t.present()) t.Fail("missing");
        const float time = t.Number<float>();
        // The wording follows the bound: a negative time after a key at 0 is still told "0 or
        // more", not that the order is wrong.
        if (time < earliest)
            t.Fail(earliest == 0 ? "expected a time of 0 or more" : "keys must be in time order");
        if (m_limit >= 0 && time > m_limit) t.Fail("after the animation's duration");
        m_lastTime = std::max(m_lastTime, time);
        return time;
    }

    static KeyCurve Curve(const JsonReader& k) {
        KeyCurve curve;
        if (!k.Has("curve")) return curve;
        const JsonReader c = k["curve"];
        const std::string name = c.String();
        // Stepped is a flag beside the ease, not an ease of its own, so `ease` keeps its default
        // here.
        if (name == "stepped") {
            curve.stepped = true;
        } else if (name == "linear") {
            curve.ease = Ease::Linear;
        } else if (auto ease = EaseFromName(name)) {
            curve.ease = *ease;
        } else {
            c.Fail("expected \"linear\", \"stepped\" or an ease name such as \"InOutSine\"");
        }
        return curve;
    }

    // The attachment an attachment key shows on `slot`; empty (null in the file) hides the slot.
    std::string AttachmentName(const JsonReader& k, int slot) const {
        // Leaving "name" out is an error, so that a forgotten name does not hide the slot; hiding
        // has to be written as null.
        if (!k.Has("name")) k.Fail("missing \"name\" (null hides the slot)");
        const JsonReader n = k["name"];
        const std::string name = n.json().is_null() ? std::string{} : n.String();
        if (!name.empty()) CheckAttachmentName(n, slot, name);
        return name;
    }

    // ---- helpers ----------------------------------------------------------------------------
    template <class Taken> static std::string UniqueName(const JsonReader& j, Taken taken) {
        // `taken` is asked about the items stored so far, so callers must append an item only
        // after its name has passed.
        const JsonReader n = j.Required("name");
        const std::string name = n.String();
        if (name.empty()) n.Fail("expected a name");
        if (taken(name)) n.Fail("the name \"" + name + "\" is used twice");
        return name;
    }

    // The index of bone `name`; `where` is the member that names it.
    int BoneIndex(const JsonReader& where, const std::string& name) const {
        const BoneData* bone = m_d.FindBone(name);
        if (!bone) where.Fail("no bone named \"" + name + "\"");
        return bone->index;
    }

    // Zero is allowed despite the name. Callers pass fallbacks of 0 or more, so a negative value
    // can only have come from the file, and `j[key]` exists to report it on.
    static float Positive(const JsonReader& j, const char* key, float fallback) {
        const float v = OptionalNumber(j, key, fallback);
        if (v < 0) j[key].Fail("expected a number of 0 or more");
        return v;
    }

    void CheckAttachmentName(const JsonReader& where, int slot, const std::string& name) const {
        // One skin having the name for this slot is enough, because which skin will be current is
        // not known while reading. A name found only in a skin other than the default therefore
        // passes too.
        for (const Skin& skin : m_d.skins) {
            if (skin.Find(slot, name)) return;
        }
        where.Fail("no skin has an attachment \"" + name + "\" for slot \"" +
                   m_d.slots[static_cast<std::size_t>(slot)].name + "\"");
    }

    // Filled in place and not owned; it must outlive the parser.
    SkeletonData& m_d;
    float m_limit = -1;   // the animation's fixed duration, or -1
    float m_lastTime = 0; // the latest key or event time of the animation being read
};

} // namespace

SkeletonLoadResult ParseSkeletonJson(const Json& document, const std::string& fileLabel,
                                     const std::string& name) {
    // Built as mutable, then handed out through a pointer to const, so callers cannot change the
    // shared asset.
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    ReadStatus status = ReadJson([&] { SkeletonParser(*data).Parse(JsonReader(document, fileLabel)); });
    // Returning null drops the only reference to the partly filled data, which frees it.
    if (!status) return {nullptr, std::move(status)};
    return {std::move(data), {}};
}

SkeletonLoadResult ParseSkeletonText(std::string_view text, const std::filesystem::path& file) {
    Json document;
    if (ReadStatus parsed = ParseJson(text, file.string(), document); !parsed)
        return {nullptr, std::move(parsed)};
    // Messages carry the path as given, but the asset is named by its stem:
    // "assets/skeletons/player.json" becomes "player".
    return ParseSkeletonJson(document, file.string(), file.stem().string());
}

SkeletonLoadResult LoadSkeletonFile(const std::filesystem::path& file) {
    Json document;
    if (ReadStatus read = ReadJsonFile(file, file.string(), document); !read)
        return {nullptr, std::move(read)};
    return ParseSkeletonJson(document, file.string(), file.stem().string());
}

} // namespace bb
