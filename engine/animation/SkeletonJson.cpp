#include "engine/animation/SkeletonJson.h"

#include "engine/animation/internal/JsonCursor.h"

#include <algorithm>
#include <fstream>

namespace bb {

namespace {

using internal::JsonCursor;
using Json = nlohmann::json;
using Scope = JsonCursor::Scope;

class SkeletonParser {
public:
    SkeletonParser(JsonCursor& cursor, SkeletonData& data) : m_c(cursor), m_d(data) {}

    void Parse(const Json& doc) {
        m_c.CheckKeys(doc, {"bones", "slots", "skins", "events", "animations", "comment"});
        if (!doc.contains("bones")) m_c.Fail("missing \"bones\"");
        {
            Scope s(m_c, "bones");
            Bones(doc["bones"]);
        }
        if (doc.contains("slots")) {
            Scope s(m_c, "slots");
            Slots(doc["slots"]);
        }
        m_d.skins.front().slots.resize(m_d.slots.size());
        if (doc.contains("skins")) {
            Scope s(m_c, "skins");
            Skins(doc["skins"]);
        }
        {
            Scope s(m_c, "slots");
            for (const SlotData& slot : m_d.slots) {
                Scope e(m_c, "[" + std::to_string(slot.index) + "].attachment");
                if (!slot.attachment.empty()) CheckAttachmentName(slot.index, slot.attachment);
            }
        }
        if (doc.contains("events")) {
            Scope s(m_c, "events");
            Events(doc["events"]);
        }
        if (doc.contains("animations")) {
            Scope s(m_c, "animations");
            m_c.ExpectObject(doc["animations"]);
            for (auto it = doc["animations"].begin(); it != doc["animations"].end(); ++it) {
                Scope a(m_c, it.key());
                Animation(it.key(), it.value());
            }
        }
    }

private:
    // ---- setup pose -------------------------------------------------------------------------
    void Bones(const Json& list) {
        m_c.ExpectArray(list);
        if (list.empty()) m_c.Fail("a skeleton needs at least one bone");
        for (std::size_t i = 0; i < list.size(); ++i) {
            Scope s(m_c, "[" + std::to_string(i) + "]");
            const Json& j = list[i];
            m_c.CheckKeys(j, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
            BoneData b;
            b.index = static_cast<int>(i);
            b.name = UniqueName(j, [this](const std::string& n) { return m_d.FindBone(n) != nullptr; });
            if (j.contains("parent")) {
                Scope p(m_c, "parent");
                const BoneData* parent = m_d.FindBone(m_c.String(j["parent"]));
                if (!parent) m_c.Fail("no earlier bone named \"" + j["parent"].get<std::string>() + "\"");
                b.parent = parent->index;
            } else if (i != 0) {
                m_c.Fail("only the first bone may have no parent");
            }
            b.x = m_c.OptionalNumber(j, "x", 0);
            b.y = m_c.OptionalNumber(j, "y", 0);
            b.rotation = m_c.OptionalNumber(j, "rotation", 0);
            b.scaleX = m_c.OptionalNumber(j, "scaleX", 1);
            b.scaleY = m_c.OptionalNumber(j, "scaleY", 1);
            m_d.bones.push_back(std::move(b));
        }
    }

    void Slots(const Json& list) {
        m_c.ExpectArray(list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            Scope s(m_c, "[" + std::to_string(i) + "]");
            const Json& j = list[i];
            m_c.CheckKeys(j, {"name", "bone", "color", "attachment"});
            SlotData slot;
            slot.index = static_cast<int>(i);
            slot.name = UniqueName(j, [this](const std::string& n) { return m_d.FindSlot(n) != nullptr; });
            slot.bone = BoneIndex(m_c.RequiredString(j, "bone"), "bone");
            slot.color =
                m_c.Optional(j, "color", Color{}, [this](const Json& v) { return m_c.ReadColor(v); });
            slot.attachment = m_c.Optional(j, "attachment", std::string{}, [this](const Json& v) {
                return v.is_null() ? std::string{} : m_c.String(v);
            });
            m_d.slots.push_back(std::move(slot));
        }
    }

    // ---- skins ------------------------------------------------------------------------------
    void Skins(const Json& skins) {
        m_c.ExpectObject(skins);
        for (auto it = skins.begin(); it != skins.end(); ++it) {
            Scope s(m_c, it.key());
            if (it.key().empty()) m_c.Fail("a skin needs a name");
            Skin* skin = it.key() == "default" ? &m_d.skins.front() : nullptr;
            if (!skin) {
                m_d.skins.push_back(
                    Skin{it.key(), std::vector<std::vector<ShapeAttachment>>(m_d.slots.size())});
                skin = &m_d.skins.back();
            }
            m_c.ExpectObject(it.value());
            for (auto slotIt = it.value().begin(); slotIt != it.value().end(); ++slotIt) {
                Scope ss(m_c, slotIt.key());
                const SlotData* slot = m_d.FindSlot(slotIt.key());
                if (!slot) m_c.Fail("no slot named \"" + slotIt.key() + "\"");
                m_c.ExpectObject(slotIt.value());
                for (auto a = slotIt.value().begin(); a != slotIt.value().end(); ++a) {
                    Scope as(m_c, a.key());
                    if (a.key().empty()) m_c.Fail("an attachment needs a name");
                    skin->slots[static_cast<std::size_t>(slot->index)].push_back(
                        Attachment(a.key(), a.value()));
                }
            }
        }
    }

    ShapeAttachment Attachment(const std::string& name, const Json& j) {
        m_c.CheckKeys(j, {"type", "width", "height", "radius", "points", "x", "y", "rotation", "color",
                          "outline", "outlineWidth"});
        ShapeAttachment a;
        a.name = name;
        const std::string type = m_c.RequiredString(j, "type");
        if (type == "rectangle") {
            a.kind = ShapeKind::Rectangle;
        } else if (type == "roundedRectangle") {
            a.kind = ShapeKind::RoundedRectangle;
        } else if (type == "circle") {
            a.kind = ShapeKind::Circle;
        } else if (type == "polygon") {
            a.kind = ShapeKind::Polygon;
        } else {
            Scope t(m_c, "type");
            m_c.Fail("expected one of: rectangle, roundedRectangle, circle, polygon");
        }
        const bool boxed = a.kind == ShapeKind::Rectangle || a.kind == ShapeKind::RoundedRectangle;
        if (!boxed && (j.contains("width") || j.contains("height"))) {
            m_c.Fail("\"width\" and \"height\" belong to rectangles");
        }
        if (a.kind == ShapeKind::Rectangle || a.kind == ShapeKind::Polygon) {
            if (j.contains("radius")) m_c.Fail("\"radius\" belongs to circles and rounded rectangles");
        }
        if (a.kind != ShapeKind::Polygon && j.contains("points")) m_c.Fail("\"points\" belong to polygons");
        a.size = {Positive(j, "width", 1), Positive(j, "height", 1)};
        a.radius = m_c.OptionalNumber(j, "radius", a.kind == ShapeKind::Circle ? 0.5f : 0.1f);
        if (a.radius < 0) {
            Scope r(m_c, "radius");
            m_c.Fail("expected a number of 0 or more");
        }
        if (a.kind == ShapeKind::Polygon) {
            if (!j.contains("points")) m_c.Fail("a polygon needs \"points\"");
            Scope p(m_c, "points");
            m_c.ExpectArray(j["points"]);
            if (j["points"].size() < 3) m_c.Fail("a polygon needs 3 points or more");
            for (std::size_t i = 0; i < j["points"].size(); ++i) {
                Scope e(m_c, "[" + std::to_string(i) + "]");
                a.points.push_back(m_c.Point(j["points"][i]));
            }
        }
        a.offset = {m_c.OptionalNumber(j, "x", 0), m_c.OptionalNumber(j, "y", 0)};
        a.rotation = m_c.OptionalNumber(j, "rotation", 0);
        a.color = m_c.Optional(j, "color", Color{}, [this](const Json& v) { return m_c.ReadColor(v); });
        a.outlineColor =
            m_c.Optional(j, "outline", Color{0, 0, 0, 0}, [this](const Json& v) { return m_c.ReadColor(v); });
        a.outlineWidth = m_c.OptionalNumber(j, "outlineWidth", a.outlineColor.a > 0 ? 0.03f : 0.0f);
        return a;
    }

    // ---- events and animations --------------------------------------------------------------
    void Events(const Json& events) {
        m_c.ExpectObject(events);
        for (auto it = events.begin(); it != events.end(); ++it) {
            Scope s(m_c, it.key());
            m_c.CheckKeys(it.value(), {"int", "float", "string"});
            EventData e;
            e.name = it.key();
            e.intValue = m_c.Optional(it.value(), "int", 0, [this](const Json& v) {
                if (!v.is_number_integer()) m_c.Fail("expected an integer");
                return v.get<int>();
            });
            e.floatValue = m_c.OptionalNumber(it.value(), "float", 0);
            e.stringValue = m_c.Optional(it.value(), "string", std::string{},
                                         [this](const Json& v) { return m_c.String(v); });
            m_d.events.push_back(std::move(e));
        }
    }

    void Animation(const std::string& name, const Json& j) {
        m_c.CheckKeys(j, {"duration", "bones", "slots", "events", "comment"});
        AnimationData anim;
        anim.name = name;
        const bool fixedDuration = j.contains("duration");
        const float duration = m_c.OptionalNumber(j, "duration", 0);
        if (duration < 0) {
            Scope d(m_c, "duration");
            m_c.Fail("expected a number of 0 or more");
        }
        m_limit = fixedDuration ? duration : -1;
        m_lastTime = 0;
        if (j.contains("bones")) {
            Scope s(m_c, "bones");
            m_c.ExpectObject(j["bones"]);
            for (auto it = j["bones"].begin(); it != j["bones"].end(); ++it) {
                Scope b(m_c, it.key());
                BoneTimeline t;
                t.bone = BoneIndex(it.key(), nullptr);
                m_c.CheckKeys(it.value(), {"rotate", "translate", "scale"});
                t.rotate = Keys<FloatKey>(
                    it.value(), "rotate",
                    [this](const Json& k, FloatKey& key) { key.value = m_c.OptionalNumber(k, "angle", 0); },
                    {"angle"});
                t.translate = Keys<Vec2Key>(
                    it.value(), "translate",
                    [this](const Json& k, Vec2Key& key) {
                        key.value = {m_c.OptionalNumber(k, "x", 0), m_c.OptionalNumber(k, "y", 0)};
                    },
                    {"x", "y"});
                t.scale = Keys<Vec2Key>(
                    it.value(), "scale",
                    [this](const Json& k, Vec2Key& key) {
                        key.value = {m_c.OptionalNumber(k, "x", 1), m_c.OptionalNumber(k, "y", 1)};
                    },
                    {"x", "y"});
                anim.bones.push_back(std::move(t));
            }
        }
        if (j.contains("slots")) {
            Scope s(m_c, "slots");
            m_c.ExpectObject(j["slots"]);
            for (auto it = j["slots"].begin(); it != j["slots"].end(); ++it) {
                Scope sl(m_c, it.key());
                const SlotData* slot = m_d.FindSlot(it.key());
                if (!slot) m_c.Fail("no slot named \"" + it.key() + "\"");
                SlotTimeline t;
                t.slot = slot->index;
                m_c.CheckKeys(it.value(), {"color", "attachment"});
                t.color = Keys<ColorKey>(it.value(), "color",
                                         [this](const Json& k, ColorKey& key) {
                                             if (!k.contains("color")) m_c.Fail("missing \"color\"");
                                             Scope c(m_c, "color");
                                             key.value = m_c.ReadColor(k["color"]);
                                         },
                                         {"color"});
                t.attachment = Keys<AttachmentKey>(it.value(), "attachment",
                                                   [this, slot](const Json& k, AttachmentKey& key) {
                                                       if (!k.contains("name"))
                                                           m_c.Fail("missing \"name\" (null hides the slot)");
                                                       Scope n(m_c, "name");
                                                       key.name = k["name"].is_null() ? std::string{}
                                                                                      : m_c.String(k["name"]);
                                                       if (!key.name.empty())
                                                           CheckAttachmentName(slot->index, key.name);
                                                   },
                                                   {"name"});
                anim.slots.push_back(std::move(t));
            }
        }
        if (j.contains("events")) {
            Scope s(m_c, "events");
            m_c.ExpectArray(j["events"]);
            for (std::size_t i = 0; i < j["events"].size(); ++i) {
                Scope e(m_c, "[" + std::to_string(i) + "]");
                const Json& k = j["events"][i];
                m_c.CheckKeys(k, {"time", "name"});
                EventKey key;
                key.time = Time(k, 0);
                const std::string eventName = m_c.RequiredString(k, "name");
                key.event = m_d.FindEvent(eventName);
                if (key.event < 0) {
                    Scope n(m_c, "name");
                    m_c.Fail("no event named \"" + eventName + "\" in \"events\"");
                }
                anim.events.push_back(key);
            }
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
        }
        anim.duration = fixedDuration ? duration : m_lastTime;
        m_d.animations.push_back(std::move(anim));
    }

    // A sorted list of keys under `key` of `timelines`; `value` reads the key's own members.
    template <class Key, class F>
    std::vector<Key> Keys(const Json& timelines, const char* key, F value,
                          std::initializer_list<std::string_view> own) {
        std::vector<Key> keys;
        auto it = timelines.find(key);
        if (it == timelines.end()) return keys;
        Scope s(m_c, key);
        m_c.ExpectArray(*it);
        if (it->empty()) m_c.Fail("a timeline needs at least one key");
        for (std::size_t i = 0; i < it->size(); ++i) {
            Scope e(m_c, "[" + std::to_string(i) + "]");
            const Json& k = (*it)[i];
            m_c.ExpectObject(k);
            for (auto m = k.begin(); m != k.end(); ++m) {
                const bool shared =
                    m.key() == "time" || (m.key() == "curve" && !std::is_same_v<Key, AttachmentKey>);
                if (!shared && std::find(own.begin(), own.end(), m.key()) == own.end()) {
                    m_c.Fail("unknown key \"" + m.key() + "\"");
                }
            }
            Key out;
            out.time = Time(k, keys.empty() ? 0 : keys.back().time);
            if constexpr (!std::is_same_v<Key, AttachmentKey>) out.curve = Curve(k);
            value(k, out);
            keys.push_back(std::move(out));
        }
        return keys;
    }

    float Time(const Json& k, float earliest) {
        Scope t(m_c, "time");
        if (!k.contains("time")) m_c.Fail("missing");
        const float time = m_c.Number(k["time"]);
        if (time < earliest) {
            m_c.Fail(earliest == 0 ? "expected a time of 0 or more" : "keys must be in time order");
        }
        if (m_limit >= 0 && time > m_limit) m_c.Fail("after the animation's duration");
        m_lastTime = std::max(m_lastTime, time);
        return time;
    }

    KeyCurve Curve(const Json& k) {
        KeyCurve curve;
        auto it = k.find("curve");
        if (it == k.end()) return curve;
        Scope c(m_c, "curve");
        const std::string name = m_c.String(*it);
        if (name == "stepped") {
            curve.stepped = true;
        } else if (name == "linear") {
            curve.ease = Ease::Linear;
        } else if (auto ease = EaseFromName(name)) {
            curve.ease = *ease;
        } else {
            m_c.Fail("expected \"linear\", \"stepped\" or an ease name such as \"InOutSine\"");
        }
        return curve;
    }

    // ---- helpers ----------------------------------------------------------------------------
    template <class Taken> std::string UniqueName(const Json& j, Taken taken) {
        if (!j.contains("name")) m_c.Fail("missing \"name\"");
        Scope n(m_c, "name");
        const std::string name = m_c.String(j["name"]);
        if (name.empty()) m_c.Fail("expected a name");
        if (taken(name)) m_c.Fail("the name \"" + name + "\" is used twice");
        return name;
    }

    int BoneIndex(const std::string& name, const char* key) {
        const BoneData* bone = m_d.FindBone(name);
        if (bone) return bone->index;
        if (key) {
            Scope s(m_c, key);
            m_c.Fail("no bone named \"" + name + "\"");
        }
        m_c.Fail("no bone named \"" + name + "\"");
    }

    float Positive(const Json& j, const char* key, float fallback) {
        const float v = m_c.OptionalNumber(j, key, fallback);
        if (v < 0) {
            Scope s(m_c, key);
            m_c.Fail("expected a number of 0 or more");
        }
        return v;
    }

    void CheckAttachmentName(int slot, const std::string& name) {
        for (const Skin& skin : m_d.skins) {
            if (skin.Find(slot, name)) return;
        }
        m_c.Fail("no skin has an attachment \"" + name + "\" for slot \"" +
                 m_d.slots[static_cast<std::size_t>(slot)].name + "\"");
    }

    JsonCursor& m_c;
    SkeletonData& m_d;
    float m_limit = -1;   // the animation's fixed duration, or -1
    float m_lastTime = 0; // the latest key or event time of the animation being read
};

} // namespace

SkeletonLoadResult ParseSkeletonJson(const Json& document, const std::string& fileLabel,
                                     const std::string& name) {
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    JsonCursor cursor(fileLabel);
    try {
        SkeletonParser(cursor, *data).Parse(document);
    } catch (const internal::JsonPathError& e) {
        return {nullptr, e.what()};
    }
    return {std::move(data), {}};
}

SkeletonLoadResult LoadSkeletonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return {nullptr, file.string() + ": cannot open the file"};
    const Json document = Json::parse(in, nullptr, false);
    if (document.is_discarded()) return {nullptr, file.string() + ": not valid JSON"};
    return ParseSkeletonJson(document, file.string(), file.stem().string());
}

} // namespace bb
