/*
 * Turns a group file into dialogue lines in two steps: the speakers are read into a table by id,
 * then each line looks up its speaker and listener there and copies their names and portraits.
 * Parsing helpers report problems through Fail, and ReadDialogueGroup runs them inside ReadJson,
 * which yields a status for the loaders to pass on. Translations go through the same loader as the
 * group itself, so they meet the same checks, and must be loaded after it.
 */
#include "game/dialogue/DialogueGroupFile.h"

#include "engine/io/Utf8.h"
#include "engine/render/TextureLibrary.h"
#include "game/language/Translation.h"

#include <fmt/format.h>
#include <map>

namespace game {

namespace {

using bb::JsonReader;

struct Speaker {
    std::string name;
    std::string head;
    SpeakerDirection side = SpeakerDirection::Left;
};

// A required (or, with `optional`, absent-means-empty) string member that is well-formed UTF-8.
std::string ReadText(const JsonReader& object, const char* member, bool optional = false) {
    const JsonReader text = object[member];
    if (!text.present()) {
        if (optional) return {};
        text.Fail("missing");
    }
    std::string out = text.String();
    if (!bb::Utf8::IsValid(out)) text.Fail("not valid UTF-8");
    return out;
}

// Leaves `side` untouched when the member is absent, which gives the order of precedence: Left by
// default, then the speaker's side, then the line's own. ReadLine relies on this by setting the
// speaker's side before calling it.
void ReadSide(const JsonReader& object, SpeakerDirection& side) {
    if (!object.Has("side")) return;
    const std::string name = ReadText(object, "side");
    if (!bb::EnumFromName(name, side))
        object["side"].Fail(fmt::format("expected Left or right, not \"{}\"", name));
}

std::map<std::string, Speaker> ReadSpeakers(const JsonReader& group) {
    const JsonReader list = group["speakers"];
    if (!list.json().is_object() || list.empty()) list.Fail("expected an object naming at least one speaker");
    std::map<std::string, Speaker> speakers;
    list.ForEachMember([&](const std::string& id, const JsonReader& s) {
        s.OnlyKeys({"name", "head", "side"});
        Speaker speaker;
        speaker.name = ReadText(s, "name");
        speaker.head = ReadText(s, "head");
        ReadSide(s, speaker.side);
        // Checked, not drawn: a portrait is painted when a conversation first shows it.
        if (!bb::TextureLibrary::Has(speaker.head)) {
            s["head"].Fail(fmt::format("no sprite named \"{}\"", speaker.head));
        }
        speakers.emplace(id, std::move(speaker));
    });
    return speakers;
}

// `member` is the JSON value blamed for an unknown id. The result refers into `speakers`, so the
// map must outlive it.
const Speaker& FindSpeaker(const std::map<std::string, Speaker>& speakers, const JsonReader& member,
                           const std::string& id) {
    const auto it = speakers.find(id);
    if (it == speakers.end()) member.Fail(fmt::format("unknown speaker \"{}\"", id));
    return it->second;
}

// With exactly two speakers the listener may be left out: it is the other one.
std::string OtherSpeaker(const std::map<std::string, Speaker>& speakers, const std::string& id) {
    if (speakers.size() != 2) return {};
    // The map is ordered by id: with "player" and "sys", "sys" gets the first entry, "player", and
    // "player" gets the second. An id in neither entry would also get the first, so the caller
    // checks the speaker beforehand.
    return speakers.begin()->first == id ? std::next(speakers.begin())->first : speakers.begin()->first;
}

DialogueLine ReadLine(const JsonReader& json, const std::map<std::string, Speaker>& speakers) {
    json.OnlyKeys({"speaker", "listener", "side", "content"});
    DialogueLine line;
    const std::string speakerId = ReadText(json, "speaker");
    std::string listenerId = ReadText(json, "listener", true);
    line.content = ReadText(json, "content");
    const Speaker& speaker = FindSpeaker(speakers, json["speaker"], speakerId);
    if (!json.Has("listener")) listenerId = OtherSpeaker(speakers, speakerId);
    // Reached with an empty id in two cases: the listener was left out of a group without exactly
    // two speakers, or it was written as an empty string, which is not filled in.
    if (listenerId.empty())
        json["listener"].Fail("missing (needed unless the group has exactly two speakers)");
    const Speaker& listener = FindSpeaker(speakers, json["listener"], listenerId);
    line.speakerDirection = speaker.side;
    ReadSide(json, line.speakerDirection);
    line.speakerName = speaker.name;
    line.speakerHead = speaker.head;
    line.listenerName = listener.name;
    line.listenerHead = listener.head;
    return line;
}

} // namespace

bb::ReadStatus ReadDialogueGroup(const JsonReader& json, DialogueGroup& out) {
    return bb::ReadJson([&] {
        if (!json.json().is_object()) json.Fail("expected an object with \"speakers\" and \"lines\"");
        json.OnlyKeys({"speakers", "lines", "comment"});
        const std::map<std::string, Speaker> speakers = ReadSpeakers(json);
        // Filled locally and moved to `out` only after the last line has been read, so a failure
        // halfway leaves the caller's group as it was.
        DialogueGroup group;
        json["lines"].ForEachElement([&](std::size_t, const JsonReader& line) {
            group.dialogueLines.push_back(ReadLine(line, speakers));
        });
        out = std::move(group);
    });
}

bool IsDialogueFileName(std::string_view fileName) {
    constexpr std::string_view kExtension = ".json";
    // The size test rejects a bare ".json", which has no name before the extension. The extension
    // is matched by case, so "GameStart.JSON" is refused too.
    if (fileName.size() <= kExtension.size() || !fileName.ends_with(kExtension) || fileName.front() == '.') {
        return false;
    }
    // Refusing both slashes and the colon keeps the name inside the folder it is joined to:
    // neither "en/GameStart.json" nor "C:GameStart.json" passes.
    return fileName.find_first_of("/\\:") == std::string_view::npos && bb::Utf8::IsValid(fileName);
}

bb::ReadStatus LoadDialogueGroup(const std::filesystem::path& folder, std::string_view fileName,
                                 DialogueGroup& out) {
    if (!IsDialogueFileName(fileName)) {
        return bb::ReadStatus::Failure(
            fmt::format("dialogue group \"{}\": expected a file name like \"GameStart.json\" in {}", fileName,
                        folder.string()));
    }
    const std::filesystem::path path = folder / std::string(fileName);
    const std::string label = "dialogue group " + path.string();
    nlohmann::json json;
    if (bb::ReadStatus read = bb::ReadJsonFile(path, label, json); !read) return read;
    if (bb::ReadStatus read = ReadDialogueGroup(JsonReader(json, label), out); !read) return read;
    // Set only after a successful read, because that read replaces the whole group, file name
    // included. LoadDialogueTranslations depends on it.
    out.fileName = std::string(fileName);
    return bb::ReadStatus{};
}

bb::ReadStatus LoadDialogueTranslations(const std::filesystem::path& folder, DialogueGroup& group) {
    // A group without a file name has nothing to match translations by, so this counts as success.
    if (group.fileName.empty()) return bb::ReadStatus{};
    for (GameLanguage language : Translation::Translated()) {
        const std::filesystem::path languageFolder = folder / std::string(Translation::Code(language));
        std::error_code error;
        // The error_code overload does not throw for a file system error; it returns false, so a
        // path that can't be examined is treated as an absent translation.
        if (!std::filesystem::exists(languageFolder / group.fileName, error)) continue;
        DialogueGroup translated;
        if (bb::ReadStatus read = LoadDialogueGroup(languageFolder, group.fileName, translated); !read)
            return read;
        // The dialogue manager keeps one line index across languages, so index 4 has to mean the
        // same line in each. A translation of 11 lines for a group of 12 is refused.
        if (translated.dialogueLines.size() != group.dialogueLines.size()) {
            return bb::ReadStatus::Failure(fmt::format(
                "dialogue group {}: {} lines, but the Chinese group has {} (a translation keeps every line)",
                (languageFolder / group.fileName).string(), translated.dialogueLines.size(),
                group.dialogueLines.size()));
        }
        // Only the lines are kept, replacing any held for this language. If a later language
        // fails, those already stored stay in `group`.
        group.translations[language] = std::move(translated.dialogueLines);
    }
    return bb::ReadStatus{};
}

} // namespace game
