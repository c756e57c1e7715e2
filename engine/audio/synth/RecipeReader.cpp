/*
 * Turns the JSON recipe document into clip recipes plus a list of error messages. Load reads the
 * file, and Parse checks the root, reads the shared instruments, then reads the clips one at a
 * time, each on top of a copy of those instruments. Inside a clip, names are resolved to indexes:
 * tracks to instruments, and the order to patterns. Fail leaves the reader at once, and the
 * ReadJson call around it turns that into a status, so the code after a failed check may rely on
 * the check having passed.
 */
#include "engine/audio/synth/RecipeReader.h"

#include "engine/audio/synth/internal/PatternText.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonReader.h"

#include <cctype>
#include <fmt/format.h>
#include <map>
#include <optional>

namespace bb {

namespace {

using Reader = OrderedJsonReader; // file order: an instrument can be `like` one above it

float Number(const Reader& j, float min, float max) {
    const double v = j.Number();
    if (v < min || v > max) j.Fail(fmt::format("expected a number from {:g} to {:g}", min, max));
    return static_cast<float>(v);
}

// Both ends of the range are allowed.
int Integer(const Reader& j, int min, int max) {
    const int v = j.Integer<int>();
    if (v < min || v > max) j.Fail(fmt::format("expected an integer from {} to {}", min, max));
    return v;
}

// A pitch: Hz, or a note name.
float Pitch(const Reader& j) {
    if (j.json().is_string()) {
        float hz = 0;
        const std::string note = j.String();
        if (!internal::ParseNote(note, hz)) j.Fail("\"" + note + "\" is not a note");
        return hz;
    }
    return Number(j, 1, 22050);
}

// A value that is not a string and an unknown name end in the same message. Fail does not return,
// so no value is needed after it.
SynthWave Wave(const Reader& j) {
    static const std::map<std::string, SynthWave> names = {{"square", SynthWave::Square},
                                                           {"triangle", SynthWave::Triangle},
                                                           {"saw", SynthWave::Saw},
                                                           {"sine", SynthWave::Sine},
                                                           {"noise", SynthWave::Noise}};
    if (j.json().is_string()) {
        auto it = names.find(j.String());
        if (it != names.end()) return it->second;
    }
    j.Fail("expected one of: square, triangle, saw, sine, noise");
}

using Instruments = std::map<std::string, SynthInstrument, std::less<>>;

// Applies one instrument key; false if `key` is not an instrument key.
bool InstrumentKey(SynthInstrument& in, const std::string& key, const Reader& v) {
    if (key == "wave")
        in.wave = Wave(v);
    else if (key == "duty")
        in.duty = Number(v, 0.05f, 0.95f);
    else if (key == "attack")
        in.attack = Number(v, 0, 10);
    else if (key == "decay")
        in.decay = Number(v, 0, 30);
    else if (key == "sustain")
        in.sustain = Number(v, 0, 1);
    else if (key == "release")
        in.release = Number(v, 0, 10);
    else if (key == "gain")
        in.gain = Number(v, 0, 4);
    else if (key == "pan")
        in.pan = Number(v, -1, 1);
    else if (key == "gate")
        in.gate = Number(v, 0, 1);
    else if (key == "vibratoDepth")
        in.vibratoDepth = Number(v, 0, 12);
    else if (key == "vibratoRate")
        in.vibratoRate = Number(v, 0, 50);
    else if (key == "vibratoDelay")
        in.vibratoDelay = Number(v, 0, 10);
    else if (key == "sweep")
        in.sweep = Number(v, -96, 96);
    else if (key == "sweepTime")
        in.sweepTime = Number(v, 0.001f, 10);
    else if (key == "arpRate")
        in.arpRate = Number(v, 0, 200);
    else if (key == "cutoff")
        in.cutoff = Number(v, 0, 22050);
    else if (key == "pitch")
        in.pitch = Pitch(v);
    else
        return false;
    return true;
}

// The instrument `like` names, or the defaults when there is none.
SynthInstrument Like(const Reader& j, const Instruments& known) {
    if (!j.Has("like")) return {};
    const Reader like = j["like"];
    if (!like.json().is_string()) like.Fail("expected an instrument name");
    auto it = known.find(like.String());
    if (it == known.end()) like.Fail("no instrument named \"" + like.String() + "\"");
    return it->second;
}

SynthInstrument ReadInstrument(const Reader& j, const Instruments& known) {
    j.Object();
    // The base is taken before any other key is applied, so the place of "like" in the object does
    // not matter: {"gain": 0.5, "like": "lead"} still ends with a gain of 0.5.
    SynthInstrument in = Like(j, known);
    j.ForEachMember([&](const std::string& key, const Reader& value) {
        if (key == "like") return;
        if (!InstrumentKey(in, key, value)) j.Fail("unknown key \"" + key + "\"");
    });
    return in;
}

void ReadInstruments(const Reader& j, Instruments& into) {
    if (!j.json().is_object()) j.Fail("expected an object of instruments");
    // In file order, so an instrument can be `like` one defined above it.
    j.ForEachMember([&](const std::string& name, const Reader& instrument) {
        // The right side is evaluated before into[name] creates an entry, so an instrument cannot
        // find its own unfinished self. A clip's "lead" that is `like` "lead" starts from the
        // shared one and then replaces it in the clip's map.
        into[name] = ReadInstrument(instrument, into);
    });
}

SynthLayer ReadLayer(const Reader& j, const Instruments& known) {
    j.Object();
    SynthLayer layer;
    // The layer's voice starts as a copy of the named instrument, and the instrument keys below
    // override single settings of it.
    layer.voice = Like(j, known);
    bool toGiven = false;
    j.ForEachMember([&](const std::string& key, const Reader& value) {
        if (key == "like") return;
        if (key == "start") {
            layer.start = Number(value, 0, 60);
        } else if (key == "length") {
            layer.length = Number(value, 0.001f, 60);
        } else if (key == "from") {
            layer.from = Pitch(value);
        } else if (key == "to") {
            layer.to = Pitch(value);
            toGiven = true;
        } else if (key == "arpeggio") {
            if (!value.json().is_array() || value.empty()) value.Fail("expected a list of semitone offsets");
            value.ForEachElement(
                [&](std::size_t, const Reader& step) { layer.arpeggio.push_back(Number(step, -48, 48)); });
        } else if (!InstrumentKey(layer.voice, key, value)) {
            j.Fail("unknown key \"" + key + "\"");
        }
    });
    // Settled after the loop because "from" may come late in the object. A layer with only "from":
    // 440 gets 440 for both ends.
    if (!toGiven) layer.to = layer.from;
    // This too waits for the whole object, since arpRate may come from the `like` instrument or
    // from a key after the arpeggio.
    if (!layer.arpeggio.empty() && layer.voice.arpRate <= 0) {
        j["arpRate"].Fail("an arpeggio needs an arpRate above 0");
    }
    return layer;
}

// Track keys name an instrument, optionally with a label: "pad:2".
std::string InstrumentOfTrack(const std::string& key) {
    // Without a colon, find returns npos and substr keeps the whole key, so "pad" and "pad:2" both
    // name the instrument "pad".
    return key.substr(0, key.find(':'));
}

void ReadPatterns(const Reader& j, ClipRecipe& r, const Instruments& known,
                  std::map<std::string, int>& indexOf) {
    if (!j.json().is_object()) j.Fail("expected an object of patterns");
    std::map<std::string, int> instrumentIndex;
    j.ForEachMember([&](const std::string& patternName, const Reader& pattern) {
        if (!pattern.json().is_object() || pattern.empty()) pattern.Fail("expected an object of tracks");
        SynthPattern p;
        p.name = patternName;
        int steps = -1;
        std::string firstTrack;
        pattern.ForEachMember([&](const std::string& trackName, const Reader& track) {
            const std::string name = InstrumentOfTrack(trackName);
            auto inst = known.find(name);
            if (inst == known.end()) track.Fail("no instrument named \"" + name + "\"");
            if (!track.json().is_string()) track.Fail("expected the track as a string of steps");
            // The index offered is the list's size before the push below, so map and list stay in
            // step. Tracks "lead", "bass" and "lead:2" get 0, 1 and 0, and the third pushes
            // nothing.
            auto [pos, isNew] = instrumentIndex.try_emplace(name, static_cast<int>(r.instruments.size()));
            if (isNew) r.instruments.push_back(inst->second);
            std::string error;
            // The notes of all tracks go into the pattern's one list, marked with the instrument
            // index. A negative result means that the text was refused and `error` says why.
            const int n = internal::ParseTrack(track.String(), pos->second, inst->second, p.notes, error);
            if (n < 0) track.Fail(error);
            if (n == 0) track.Fail("the track has no steps");
            if (steps >= 0 && n != steps) {
                track.Fail("has " + std::to_string(n) + " steps, track \"" + firstTrack + "\" has " +
                           std::to_string(steps));
            }
            // The first track sets the length that the others must match: after a track of 16
            // steps, one of 12 fails. Its name is kept for that message.
            if (steps < 0) steps = n, firstTrack = trackName;
        });
        p.steps = steps;
        indexOf[p.name] = static_cast<int>(r.patterns.size());
        r.patterns.push_back(std::move(p));
    });
}

// "seconds" and "steps" set the same field, so the later one in the file wins. At tempo 120 with 4
// steps per beat a step lasts 0.125 s, and "steps": 3 gives an echo of 0.375 s.
void ReadEcho(const Reader& j, ClipRecipe& r, float stepSeconds) {
    j.ForEachMember([&](const std::string& key, const Reader& value) {
        if (key == "seconds")
            r.echo.seconds = Number(value, 0, 5);
        else if (key == "steps")
            r.echo.seconds = Number(value, 0, 64) * stepSeconds;
        else if (key == "gain")
            r.echo.gain = Number(value, 0, 0.95f);
        else if (key == "taps")
            r.echo.taps = Integer(value, 0, 8);
        else
            j.Fail("unknown key \"" + key + "\"");
    });
}

// A name may be repeated, and each mention adds the pattern's index again. The names are looked up
// at once, so the patterns must have been read before.
void ReadOrder(const Reader& order, ClipRecipe& r, const std::map<std::string, int>& patternIndex) {
    if (!order.json().is_array() || order.empty()) order.Fail("expected a list of pattern names");
    order.ForEachElement([&](std::size_t, const Reader& name) {
        if (!name.json().is_string()) name.Fail("expected a pattern name");
        auto it = patternIndex.find(name.String());
        if (it == patternIndex.end()) name.Fail("no pattern named \"" + name.String() + "\"");
        r.order.push_back(it->second);
    });
}

// Fails a clip whose patterns would last longer than RecipeReader::kMaxClipSeconds: its samples are
// made in memory at start-up, and a repeated order or a huge pattern could ask for gigabytes (a
// layer is at most two minutes by its own limits).
void CheckLength(const Reader& j, const ClipRecipe& r) {
    // Tempo counts beats per minute: 60 / (120 * 4) makes a step of 0.125 s.
    const double stepSeconds = 60.0 / (static_cast<double>(r.tempo) * r.stepsPerBeat);
    const auto tooLong = [](double seconds) { return seconds > RecipeReader::kMaxClipSeconds; };
    const auto fail = [](const Reader& at, double seconds) {
        at.Fail(fmt::format("the clip would last {:.0f} s; at most {:.0f} s", seconds,
                            RecipeReader::kMaxClipSeconds));
    };
    // Each pattern is checked by itself, even one that the order leaves out, and the error then
    // points at that pattern.
    for (const SynthPattern& p : r.patterns) {
        if (tooLong(p.steps * stepSeconds)) fail(j["patterns"][p.name], p.steps * stepSeconds);
    }
    // Repeats count each time: four mentions of a 64-step pattern at 0.125 s a step add up to 32
    // s. The indexes come from ReadOrder, so they are valid here.
    double ordered = 0;
    for (int index : r.order)
        ordered += r.patterns[static_cast<std::size_t>(index)].steps * stepSeconds;
    if (tooLong(ordered)) fail(j["order"], ordered);
}

// The order of the steps matters: instruments come before the patterns and layers that name them,
// patterns before the order, and tempo and stepsPerBeat before the echo and the length check that
// use them.
ClipRecipe ReadClip(const Reader& j, const Instruments& shared) {
    ClipRecipe r;
    r.name = j["name"].String();
    // A copy for each clip, so the instruments that a clip defines or replaces do not reach the
    // other clips.
    Instruments known = shared;
    if (j.Has("instruments")) ReadInstruments(j["instruments"], known);
    j.OnlyKeys({"name", "loop", "level", "tempo", "stepsPerBeat", "instruments", "patterns", "order",
                "layers", "echo"});
    if (j.Has("loop")) r.loop = j["loop"].Bool();
    if (j.Has("level")) r.level = Number(j["level"], 0.05f, 1);
    if (j.Has("tempo")) r.tempo = Number(j["tempo"], 20, 400);
    if (j.Has("stepsPerBeat")) r.stepsPerBeat = Integer(j["stepsPerBeat"], 1, 16);
    std::map<std::string, int> patternIndex;
    if (j.Has("patterns")) ReadPatterns(j["patterns"], r, known, patternIndex);
    if (j.Has("order")) {
        ReadOrder(j["order"], r, patternIndex);
    } else if (!r.patterns.empty()) {
        // Patterns alone would never be played, so leaving out the order is an error, reported
        // under the key that is absent.
        j["order"].Fail("the patterns need an order");
    }
    if (j.Has("layers")) {
        j["layers"].ForEachElement(
            [&](std::size_t, const Reader& layer) { r.layers.push_back(ReadLayer(layer, known)); });
    }
    // ReadOrder refuses an empty list, so this catches a clip that gives neither an order nor any
    // layer.
    if (r.order.empty() && r.layers.empty()) {
        j["patterns"].Fail("the clip makes no sound: give patterns and an order, or layers");
    }
    if (j.Has("echo")) ReadEcho(j["echo"], r, 60.0f / (r.tempo * static_cast<float>(r.stepsPerBeat)));
    CheckLength(j, r);
    return r;
}

// Accepts 1 to 64 characters. Names such as "door_open2" also pass through the clip cache's file
// naming unchanged. The casts are needed because islower and isdigit are undefined for negative
// char values.
bool ValidClipName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
              c == '_'))
            return false;
    }
    return true;
}

} // namespace

bool RecipeReader::NoteFrequency(std::string_view name, float& hz) {
    return internal::ParseNote(name, hz);
}

RecipeSet RecipeReader::Parse(std::string_view text, const std::string& source) {
    RecipeSet set;
    // Records the message of a failed status and tells the caller whether to go on.
    const auto keep = [&set](const ReadStatus& status) {
        if (!status) set.errors.push_back(status.message());
        return status.ok();
    };
    nlohmann::ordered_json document;
    if (!keep(ParseJson(text, source, document))) return set;
    const Reader root(document, source);
    Instruments shared;
    // A failure at this level ends the parse with no clips at all, because any clip might depend
    // on the shared instruments.
    const bool usable = keep(ReadJson([&] {
        // The object test comes first, so "clips" is looked up only in an object.
        if (!root.json().is_object() || !root["clips"].json().is_array()) {
            root.Fail("expected an object with a list \"clips\"");
        }
        root.OnlyKeys({"clips", "instruments"});
        if (root.Has("instruments")) ReadInstruments(root["instruments"], shared);
    }));
    if (!usable) return set;
    // A bad clip is left out on its own; the others still come through.
    std::map<std::string, bool> seen;
    const Reader clips = root["clips"];
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // Each entry has its own ReadJson, so a Fail ends this entry and the loop goes on. The
        // clip is added only once ReadClip has returned, so a half-read recipe never enters the
        // set.
        keep(ReadJson([&] {
            const Reader entry = clips[i];
            const nlohmann::ordered_json& c = entry.json();
            if (!c.is_object() || !c.contains("name") || !c["name"].is_string() ||
                !ValidClipName(c["name"].get<std::string>())) {
                entry.Fail("expected an object with a \"name\" of lower-case letters, digits and _");
            }
            const std::string name = c["name"].get<std::string>();
            const Reader clip = entry.Within("clip \"" + name + "\"");
            // Looking up a new name inserts false. The name is marked before the clip is read, so
            // a second entry with that name is refused even if the first one failed.
            if (seen[name]) clip.Fail("the name is used twice");
            seen[name] = true;
            set.clips.push_back(ReadClip(clip, shared));
        }));
    }
    return set;
}

// A file that cannot be read gives a set with one error and no clips, so callers handle it like a
// parse error. Messages carry the file name without its folder.
RecipeSet RecipeReader::Load(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> text = ReadWholeFile(file, &error);
    if (!text) {
        RecipeSet set;
        set.errors.push_back(file.filename().string() + ": " + error);
        return set;
    }
    return Parse(*text, file.filename().string());
}

} // namespace bb
