#include "game/dialogue/DialogueGroupFile.h"

#include "engine/render/TextureLibrary.h"
#include "game/dialogue/internal/Utf8.h"

#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

namespace game {

namespace {

using Json = nlohmann::json;

struct Speaker {
    std::string name;
    std::string head;
    SpeakerDirection side = SpeakerDirection::Left;
};

bool OnlyMembers(const Json& object, std::initializer_list<std::string_view> allowed,
                 const std::string& where, std::string& error) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (std::string_view name : allowed)
            known = known || it.key() == name;
        if (!known) {
            error = fmt::format("{}: unknown member \"{}\"", where, it.key());
            return false;
        }
    }
    return true;
}

// A required (or, with `optional`, absent-means-empty) string member that is well-formed UTF-8.
bool ReadText(const Json& object, const char* member, const std::string& where, std::string& out,
              std::string& error, bool optional = false) {
    const auto it = object.find(member);
    if (it == object.end()) {
        if (optional) return true;
        error = fmt::format("{}.{}: missing", where, member);
        return false;
    }
    if (!it->is_string()) {
        error = fmt::format("{}.{}: expected a string", where, member);
        return false;
    }
    out = it->get<std::string>();
    if (!internal::IsValidUtf8(out)) {
        error = fmt::format("{}.{}: not valid UTF-8", where, member);
        return false;
    }
    return true;
}

bool ReadSide(const Json& object, const std::string& where, SpeakerDirection& side, std::string& error) {
    std::string name;
    if (!ReadText(object, "side", where, name, error, true)) return false;
    if (name.empty() && !object.contains("side")) return true;
    if (!bb::EnumFromName(name, side)) {
        error = fmt::format("{}.side: expected Left or right, not \"{}\"", where, name);
        return false;
    }
    return true;
}

bool ReadSpeakers(const Json& json, std::map<std::string, Speaker>& speakers, std::string& error) {
    const auto it = json.find("speakers");
    if (it == json.end() || !it->is_object() || it->empty()) {
        error = "speakers: expected an object naming at least one speaker";
        return false;
    }
    for (auto s = it->begin(); s != it->end(); ++s) {
        const std::string where = "speakers." + s.key();
        if (!s->is_object()) {
            error = where + ": expected an object";
            return false;
        }
        Speaker speaker;
        if (!OnlyMembers(*s, {"name", "head", "side"}, where, error) ||
            !ReadText(*s, "name", where, speaker.name, error) ||
            !ReadText(*s, "head", where, speaker.head, error) || !ReadSide(*s, where, speaker.side, error)) {
            return false;
        }
        if (!bb::TextureLibrary::Get(speaker.head)) {
            error = fmt::format("{}.head: no sprite named \"{}\"", where, speaker.head);
            return false;
        }
        speakers.emplace(s.key(), std::move(speaker));
    }
    return true;
}

const Speaker* FindSpeaker(const std::map<std::string, Speaker>& speakers, const std::string& id,
                           const std::string& where, std::string& error) {
    const auto it = speakers.find(id);
    if (it != speakers.end()) return &it->second;
    error = fmt::format("{}: unknown speaker \"{}\"", where, id);
    return nullptr;
}

// With exactly two speakers the listener may be left out: it is the other one.
std::string OtherSpeaker(const std::map<std::string, Speaker>& speakers, const std::string& id) {
    if (speakers.size() != 2) return {};
    return speakers.begin()->first == id ? std::next(speakers.begin())->first : speakers.begin()->first;
}

bool ReadLine(const Json& json, const std::map<std::string, Speaker>& speakers, const std::string& where,
              DialogueLine& line, std::string& error) {
    if (!json.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    std::string speakerId, listenerId;
    if (!OnlyMembers(json, {"speaker", "listener", "side", "content"}, where, error) ||
        !ReadText(json, "speaker", where, speakerId, error) ||
        !ReadText(json, "listener", where, listenerId, error, true) ||
        !ReadText(json, "content", where, line.content, error)) {
        return false;
    }
    const Speaker* speaker = FindSpeaker(speakers, speakerId, where + ".speaker", error);
    if (speaker == nullptr) return false;
    if (!json.contains("listener")) listenerId = OtherSpeaker(speakers, speakerId);
    if (listenerId.empty()) {
        error = where + ".listener: missing (needed unless the group has exactly two speakers)";
        return false;
    }
    const Speaker* listener = FindSpeaker(speakers, listenerId, where + ".listener", error);
    if (listener == nullptr) return false;
    line.speakerDirection = speaker->side;
    if (!ReadSide(json, where, line.speakerDirection, error)) return false;
    line.speakerName = speaker->name;
    line.speakerHead = speaker->head;
    line.listenerName = listener->name;
    line.listenerHead = listener->head;
    return true;
}

} // namespace

bool ReadDialogueGroup(const Json& json, DialogueGroup& out, std::string& error) {
    if (!json.is_object()) {
        error = "expected an object with \"speakers\" and \"lines\"";
        return false;
    }
    std::map<std::string, Speaker> speakers;
    if (!OnlyMembers(json, {"speakers", "lines", "comment"}, "group", error) ||
        !ReadSpeakers(json, speakers, error)) {
        return false;
    }
    const auto lines = json.find("lines");
    if (lines == json.end() || !lines->is_array()) {
        error = "lines: expected a list";
        return false;
    }
    DialogueGroup group;
    group.dialogueLines.resize(lines->size());
    for (std::size_t i = 0; i < lines->size(); ++i) {
        if (!ReadLine((*lines)[i], speakers, fmt::format("lines[{}]", i), group.dialogueLines[i], error))
            return false;
    }
    out = std::move(group);
    return true;
}

bool IsDialogueFileName(std::string_view fileName) {
    constexpr std::string_view kExtension = ".json";
    if (fileName.size() <= kExtension.size() || !fileName.ends_with(kExtension) || fileName.front() == '.') {
        return false;
    }
    return fileName.find_first_of("/\\:") == std::string_view::npos && internal::IsValidUtf8(fileName);
}

bool LoadDialogueGroup(const std::filesystem::path& folder, std::string_view fileName, DialogueGroup& out,
                       std::string& error) {
    if (!IsDialogueFileName(fileName)) {
        error = fmt::format("dialogue group \"{}\": expected a file name like \"GameStart.json\" in {}",
                            fileName, folder.string());
        return false;
    }
    const std::filesystem::path path = folder / std::string(fileName);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("dialogue group {}: missing or unreadable", path.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        error = fmt::format("dialogue group {}: not valid JSON", path.string());
        return false;
    }
    std::string problem;
    if (!ReadDialogueGroup(json, out, problem)) {
        error = fmt::format("dialogue group {}: {}", path.string(), problem);
        return false;
    }
    return true;
}

} // namespace game
