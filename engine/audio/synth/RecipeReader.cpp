#include "engine/audio/synth/RecipeReader.h"

#include "engine/audio/synth/internal/PatternText.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace bb {

namespace {

using Json = nlohmann::ordered_json; // file order: an instrument can be `like` one above it

// A problem at `field`; caught per clip and turned into an error line.
struct RecipeError : std::runtime_error {
    RecipeError(const std::string& field, const std::string& what)
        : std::runtime_error(field + ": " + what) {}
};

float Number(const Json& j, const std::string& field, float min, float max) {
    if (!j.is_number()) throw RecipeError(field, "expected a number");
    const double v = j.get<double>();
    if (v < min || v > max) {
        throw RecipeError(field, fmt::format("expected a number from {:g} to {:g}", min, max));
    }
    return static_cast<float>(v);
}

int Integer(const Json& j, const std::string& field, int min, int max) {
    if (!j.is_number_integer()) throw RecipeError(field, "expected a whole number");
    const auto v = j.get<long long>();
    if (v < min || v > max)
        throw RecipeError(field, "expected a whole number from " + std::to_string(min) + " to " +
                                     std::to_string(max));
    return static_cast<int>(v);
}

// A pitch: Hz, or a note name.
float Pitch(const Json& j, const std::string& field) {
    if (j.is_string()) {
        float hz = 0;
        if (!internal::ParseNote(j.get<std::string>(), hz))
            throw RecipeError(field, "\"" + j.get<std::string>() + "\" is not a note");
        return hz;
    }
    return Number(j, field, 1, 22050);
}

SynthWave Wave(const Json& j, const std::string& field) {
    static const std::map<std::string, SynthWave> names = {{"square", SynthWave::Square},
                                                           {"triangle", SynthWave::Triangle},
                                                           {"saw", SynthWave::Saw},
                                                           {"sine", SynthWave::Sine},
                                                           {"noise", SynthWave::Noise}};
    if (j.is_string()) {
        auto it = names.find(j.get<std::string>());
        if (it != names.end()) return it->second;
    }
    throw RecipeError(field, "expected one of: square, triangle, saw, sine, noise");
}

using Instruments = std::map<std::string, SynthInstrument, std::less<>>;

// Applies one instrument key; false if `key` is not an instrument key.
bool InstrumentKey(SynthInstrument& in, const std::string& key, const Json& v, const std::string& field) {
    if (key == "wave")
        in.wave = Wave(v, field);
    else if (key == "duty")
        in.duty = Number(v, field, 0.05f, 0.95f);
    else if (key == "attack")
        in.attack = Number(v, field, 0, 10);
    else if (key == "decay")
        in.decay = Number(v, field, 0, 30);
    else if (key == "sustain")
        in.sustain = Number(v, field, 0, 1);
    else if (key == "release")
        in.release = Number(v, field, 0, 10);
    else if (key == "gain")
        in.gain = Number(v, field, 0, 4);
    else if (key == "pan")
        in.pan = Number(v, field, -1, 1);
    else if (key == "gate")
        in.gate = Number(v, field, 0, 1);
    else if (key == "vibratoDepth")
        in.vibratoDepth = Number(v, field, 0, 12);
    else if (key == "vibratoRate")
        in.vibratoRate = Number(v, field, 0, 50);
    else if (key == "vibratoDelay")
        in.vibratoDelay = Number(v, field, 0, 10);
    else if (key == "sweep")
        in.sweep = Number(v, field, -96, 96);
    else if (key == "sweepTime")
        in.sweepTime = Number(v, field, 0.001f, 10);
    else if (key == "arpRate")
        in.arpRate = Number(v, field, 0, 200);
    else if (key == "cutoff")
        in.cutoff = Number(v, field, 0, 22050);
    else if (key == "pitch")
        in.pitch = Pitch(v, field);
    else
        return false;
    return true;
}

// The instrument `like` names, or the defaults when there is none.
SynthInstrument Like(const Json& j, const Instruments& known, const std::string& field) {
    if (!j.contains("like")) return {};
    const Json& like = j["like"];
    if (!like.is_string()) throw RecipeError(field + ".like", "expected an instrument name");
    auto it = known.find(like.get<std::string>());
    if (it == known.end())
        throw RecipeError(field + ".like", "no instrument named \"" + like.get<std::string>() + "\"");
    return it->second;
}

SynthInstrument ReadInstrument(const Json& j, const Instruments& known, const std::string& field) {
    if (!j.is_object()) throw RecipeError(field, "expected an object");
    SynthInstrument in = Like(j, known, field);
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "like") continue;
        if (!InstrumentKey(in, it.key(), it.value(), field + "." + it.key()))
            throw RecipeError(field + "." + it.key(), "unknown key");
    }
    return in;
}

void ReadInstruments(const Json& j, Instruments& into, const std::string& field) {
    if (!j.is_object()) throw RecipeError(field, "expected an object of instruments");
    // In file order, so an instrument can be `like` one defined above it.
    for (auto it = j.begin(); it != j.end(); ++it)
        into[it.key()] = ReadInstrument(it.value(), into, field + "." + it.key());
}

SynthLayer ReadLayer(const Json& j, const Instruments& known, const std::string& field) {
    if (!j.is_object()) throw RecipeError(field, "expected an object");
    SynthLayer layer;
    layer.voice = Like(j, known, field);
    bool toGiven = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const std::string f = field + "." + key;
        if (key == "like") continue;
        if (key == "start")
            layer.start = Number(it.value(), f, 0, 60);
        else if (key == "length")
            layer.length = Number(it.value(), f, 0.001f, 60);
        else if (key == "from")
            layer.from = Pitch(it.value(), f);
        else if (key == "to")
            layer.to = Pitch(it.value(), f), toGiven = true;
        else if (key == "arpeggio") {
            if (!it.value().is_array() || it.value().empty())
                throw RecipeError(f, "expected a list of semitone offsets");
            for (std::size_t i = 0; i < it.value().size(); ++i) {
                layer.arpeggio.push_back(Number(it.value()[i], f + "[" + std::to_string(i) + "]", -48, 48));
            }
        } else if (!InstrumentKey(layer.voice, key, it.value(), f)) {
            throw RecipeError(f, "unknown key");
        }
    }
    if (!toGiven) layer.to = layer.from;
    if (!layer.arpeggio.empty() && layer.voice.arpRate <= 0)
        throw RecipeError(field + ".arpRate", "an arpeggio needs an arpRate above 0");
    return layer;
}

// Track keys name an instrument, optionally with a label: "pad:2".
std::string InstrumentOfTrack(const std::string& key) {
    return key.substr(0, key.find(':'));
}

void ReadPatterns(const Json& j, ClipRecipe& r, const Instruments& known,
                  std::map<std::string, int>& indexOf) {
    if (!j.is_object()) throw RecipeError("patterns", "expected an object of patterns");
    std::map<std::string, int> instrumentIndex;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string field = "patterns." + it.key();
        if (!it.value().is_object() || it.value().empty())
            throw RecipeError(field, "expected an object of tracks");
        SynthPattern p;
        p.name = it.key();
        int steps = -1;
        std::string firstTrack;
        for (auto t = it.value().begin(); t != it.value().end(); ++t) {
            const std::string trackField = field + "." + t.key();
            const std::string name = InstrumentOfTrack(t.key());
            auto inst = known.find(name);
            if (inst == known.end()) throw RecipeError(trackField, "no instrument named \"" + name + "\"");
            if (!t.value().is_string())
                throw RecipeError(trackField, "expected the track as a string of steps");
            auto [pos, isNew] = instrumentIndex.try_emplace(name, static_cast<int>(r.instruments.size()));
            if (isNew) r.instruments.push_back(inst->second);
            std::string error;
            const int n =
                internal::ParseTrack(t.value().get<std::string>(), pos->second, inst->second, p.notes, error);
            if (n < 0) throw RecipeError(trackField, error);
            if (n == 0) throw RecipeError(trackField, "the track has no steps");
            if (steps >= 0 && n != steps) {
                throw RecipeError(trackField, "has " + std::to_string(n) + " steps, track \"" + firstTrack +
                                                  "\" has " + std::to_string(steps));
            }
            if (steps < 0) steps = n, firstTrack = t.key();
        }
        p.steps = steps;
        indexOf[p.name] = static_cast<int>(r.patterns.size());
        r.patterns.push_back(std::move(p));
    }
}

void ReadEcho(const Json& j, ClipRecipe& r, float stepSeconds) {
    if (!j.is_object()) throw RecipeError("echo", "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string f = "echo." + it.key();
        if (it.key() == "seconds")
            r.echo.seconds = Number(it.value(), f, 0, 5);
        else if (it.key() == "steps")
            r.echo.seconds = Number(it.value(), f, 0, 64) * stepSeconds;
        else if (it.key() == "gain")
            r.echo.gain = Number(it.value(), f, 0, 0.95f);
        else if (it.key() == "taps")
            r.echo.taps = Integer(it.value(), f, 0, 8);
        else
            throw RecipeError(f, "unknown key");
    }
}

ClipRecipe ReadClip(const Json& j, const Instruments& shared) {
    ClipRecipe r;
    r.name = j["name"].get<std::string>();
    Instruments known = shared;
    if (j.contains("instruments")) ReadInstruments(j["instruments"], known, "instruments");
    static const char* const kKeys[] = {"name",        "loop",     "level", "tempo",  "stepsPerBeat",
                                        "instruments", "patterns", "order", "layers", "echo"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys))
            throw RecipeError(it.key(), "unknown key");
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) throw RecipeError("loop", "expected true or false");
        r.loop = j["loop"].get<bool>();
    }
    if (j.contains("level")) r.level = Number(j["level"], "level", 0.05f, 1);
    if (j.contains("tempo")) r.tempo = Number(j["tempo"], "tempo", 20, 400);
    if (j.contains("stepsPerBeat")) r.stepsPerBeat = Integer(j["stepsPerBeat"], "stepsPerBeat", 1, 16);
    std::map<std::string, int> patternIndex;
    if (j.contains("patterns")) ReadPatterns(j["patterns"], r, known, patternIndex);
    if (j.contains("order")) {
        const Json& order = j["order"];
        if (!order.is_array() || order.empty())
            throw RecipeError("order", "expected a list of pattern names");
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::string f = "order[" + std::to_string(i) + "]";
            if (!order[i].is_string()) throw RecipeError(f, "expected a pattern name");
            auto it = patternIndex.find(order[i].get<std::string>());
            if (it == patternIndex.end())
                throw RecipeError(f, "no pattern named \"" + order[i].get<std::string>() + "\"");
            r.order.push_back(it->second);
        }
    } else if (!r.patterns.empty()) {
        throw RecipeError("order", "the patterns need an order");
    }
    if (j.contains("layers")) {
        const Json& layers = j["layers"];
        if (!layers.is_array()) throw RecipeError("layers", "expected a list");
        for (std::size_t i = 0; i < layers.size(); ++i)
            r.layers.push_back(ReadLayer(layers[i], known, "layers[" + std::to_string(i) + "]"));
    }
    if (r.order.empty() && r.layers.empty())
        throw RecipeError("patterns", "the clip makes no sound: give patterns and an order, or layers");
    if (j.contains("echo")) ReadEcho(j["echo"], r, 60.0f / (r.tempo * static_cast<float>(r.stepsPerBeat)));
    return r;
}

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
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        set.errors.push_back(source + ": not valid JSON");
        return set;
    }
    if (!root.is_object() || !root.contains("clips") || !root["clips"].is_array()) {
        set.errors.push_back(source + ": expected an object with a list \"clips\"");
        return set;
    }
    Instruments shared;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != "clips" && it.key() != "instruments") {
            set.errors.push_back(source + ": field \"" + it.key() + "\": unknown key");
            return set;
        }
    }
    if (root.contains("instruments")) {
        try {
            ReadInstruments(root["instruments"], shared, "instruments");
        } catch (const RecipeError& e) {
            set.errors.push_back(source + ": " + e.what());
            return set;
        }
    }
    std::map<std::string, bool> seen;
    const Json& clips = root["clips"];
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const Json& c = clips[i];
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string() ||
            !ValidClipName(c["name"].get<std::string>())) {
            set.errors.push_back(source + ": clips[" + std::to_string(i) +
                                 "]: expected an object with a \"name\" of lower-case letters, digits and _");
            continue;
        }
        const std::string name = c["name"].get<std::string>();
        if (seen[name]) {
            set.errors.push_back(source + ": clip \"" + name + "\": the name is used twice");
            continue;
        }
        seen[name] = true;
        try {
            set.clips.push_back(ReadClip(c, shared));
        } catch (const RecipeError& e) {
            set.errors.push_back(source + ": clip \"" + name + "\", field " + e.what());
        }
    }
    return set;
}

RecipeSet RecipeReader::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        RecipeSet set;
        set.errors.push_back(file.string() + ": cannot be read");
        return set;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.filename().string());
}

} // namespace bb
