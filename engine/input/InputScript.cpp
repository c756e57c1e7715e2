/*
 * Turns the text form of an input timeline into events and checkpoints, and a single event back
 * into its line. Both directions work from one table that gives each event type its keyword and
 * arguments, so reading and writing share one syntax. Parsing cuts the text into lines and the
 * lines into tokens, while a cursor carries the current section and last frame from line to line.
 * Helpers return a reason for a bad line, empty when it is good; the outer parse adds the line
 * number and drops what it had read.
 */
#include "engine/input/InputScript.h"

#include "engine/input/internal/InputNames.h"
#include "engine/io/AtomicFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <optional>

namespace bb {

namespace {

// ---- syntax table ------------------------------------------------------------------------------

enum class Arg { Key, MouseButton, PadButton, PadAxis, X, Y, AxisValue, TouchId };

// One argument slot: `kind` selects the check and the InputEvent field to fill, `label` is the
// word used for the slot in error messages.
struct ArgRule {
    Arg kind;
    std::string_view label; // as written in docs/input-script.md
};

// Only the first `argCount` entries of `args` belong to the event; the others are filler.
struct EventSyntax {
    InputEventType type;
    std::string_view keyword;
    std::array<ArgRule, 3> args;
    std::size_t argCount;
};

constexpr ArgRule kName{Arg::Key, "NAME"};
constexpr ArgRule kButton{Arg::MouseButton, "BUTTON"};
constexpr ArgRule kPadName{Arg::PadButton, "NAME"};
constexpr ArgRule kAxisName{Arg::PadAxis, "NAME"};
constexpr ArgRule kX{Arg::X, "X"};
constexpr ArgRule kY{Arg::Y, "Y"};
// Same kind as kY, so a scroll amount is stored in event.y; just the label differs.
constexpr ArgRule kDy{Arg::Y, "DY"};
constexpr ArgRule kValue{Arg::AxisValue, "VALUE"};
constexpr ArgRule kId{Arg::TouchId, "ID"};
// Pads unused slots. Its kind says X, but the loops over `args` stop at argCount and never reach
// it.
constexpr ArgRule kNone{Arg::X, ""};

// In InputEventType order, so that the table can be indexed by type.
constexpr std::array<EventSyntax, 15> kSyntax = {{
    {InputEventType::KeyDown, "key_down", {kName, kNone, kNone}, 1},
    {InputEventType::KeyUp, "key_up", {kName, kNone, kNone}, 1},
    {InputEventType::MouseMove, "mouse_move", {kX, kY, kNone}, 2},
    {InputEventType::MouseDown, "mouse_down", {kButton, kNone, kNone}, 1},
    {InputEventType::MouseUp, "mouse_up", {kButton, kNone, kNone}, 1},
    {InputEventType::Scroll, "scroll", {kDy, kNone, kNone}, 1},
    {InputEventType::TouchDown, "touch_down", {kId, kX, kY}, 3},
    {InputEventType::TouchMove, "touch_move", {kId, kX, kY}, 3},
    {InputEventType::TouchUp, "touch_up", {kId, kNone, kNone}, 1},
    {InputEventType::PadButtonDown, "pad_button_down", {kPadName, kNone, kNone}, 1},
    {InputEventType::PadButtonUp, "pad_button_up", {kPadName, kNone, kNone}, 1},
    {InputEventType::PadAxis, "pad_axis", {kAxisName, kValue, kNone}, 2},
    {InputEventType::Quit, "quit", {kNone, kNone, kNone}, 0},
    {InputEventType::PadAdded, "pad_added", {kNone, kNone, kNone}, 0},
    {InputEventType::PadRemoved, "pad_removed", {kNone, kNone, kNone}, 0},
}};

// Checked at compile time because SyntaxOf indexes the table without searching: a row out of place
// would write events under another type's keyword.
constexpr bool TableFollowsTypeOrder() {
    for (std::size_t i = 0; i < kSyntax.size(); ++i) {
        if (static_cast<std::size_t>(kSyntax[i].type) != i) return false;
    }
    return true;
}
static_assert(TableFollowsTypeOrder());

// Exact, case-sensitive match; null for an unknown word, which ParseLine reports.
const EventSyntax* FindSyntax(std::string_view keyword) {
    for (const EventSyntax& s : kSyntax) {
        if (s.keyword == keyword) return &s;
    }
    return nullptr;
}

// `type` must be one of the table's types, since the index is not checked.
const EventSyntax& SyntaxOf(InputEventType type) {
    return kSyntax[static_cast<std::size_t>(type)];
}

// ---- tokens and numbers ------------------------------------------------------------------------

bool IsSpace(char c) {
    // '\r' counts as space because lines are cut at '\n' alone: in a file with CRLF endings it
    // would otherwise stick to the last token.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The whitespace-separated words of `line` before any '#'.
std::vector<std::string_view> Tokens(std::string_view line) {
    // Without a '#', find gives npos and substr keeps the whole line. A '#' cuts even inside a
    // word: "5 key_down a#b" yields "5", "key_down", "a".
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i]))
            ++i;
        // Trailing spaces leave `start` at the end of the line with nothing after it; no empty
        // token may come of that.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

template <class T> std::optional<T> ParseInteger(std::string_view text) {
    // from_chars would take a minus sign for a signed T, so the first character has to be a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `ec` catches overflow, and the `end` test catches leftovers: "12x" stops at the 'x' and is
    // refused.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the isfinite test. "1e2" is accepted as 100.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void AppendFloat(std::string& out, float value) {
    // Whole values as plain integers ("1920", not "1.92e+03"); anything else in the shortest form
    // that reads back to the same float.
    const bool whole = std::trunc(value) == value && std::fabs(value) < 1e15f;
    char buffer[64];
    auto result = whole ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                        : std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// ---- one line ----------------------------------------------------------------------------------

// Fills one argument of `event`; returns the reason when `text` is not acceptable.
std::string ParseArg(const ArgRule& rule, std::string_view text, InputEvent& event) {
    switch (rule.kind) {
    case Arg::Key:
        if (!internal::IsKeyName(text)) return fmt::format("unknown key name '{}'", text);
        event.name = text;
        return {};
    case Arg::MouseButton:
        if (internal::MouseButtonIndex(text) < 0)
            return fmt::format("unknown mouse button '{}' (left, right or middle)", text);
        event.name = text;
        return {};
    case Arg::PadButton:
        if (internal::PadButtonIndex(text) < 0) return fmt::format("unknown pad button '{}'", text);
        event.name = text;
        return {};
    case Arg::PadAxis:
        if (internal::PadAxisIndex(text) < 0) return fmt::format("unknown pad axis '{}'", text);
        event.name = text;
        return {};
    case Arg::X:
    case Arg::Y:
    // Kind Y goes to event.y, X and AxisValue to event.x. FormatScriptLine and InputState::Apply
    // read a pad axis value from event.x as well.
    case Arg::AxisValue: {
        std::optional<float> value = ParseFloat(text);
        if (!value) return fmt::format("{} '{}' is not a finite number", rule.label, text);
        // Only axis values have a range; pointer and scroll numbers may be any finite value.
        // "pad_axis leftx 1.5" fails here.
        if (rule.kind == Arg::AxisValue && (*value < -1 || *value > 1))
            return fmt::format("{} {} is outside [-1, 1]", rule.label, text);
        (rule.kind == Arg::Y ? event.y : event.x) = *value;
        return {};
    }
    case Arg::TouchId: {
        // An id too large for int is refused too, not wrapped.
        std::optional<int> id = ParseInteger<int>(text);
        if (!id) return fmt::format("{} '{}' is not a non-negative integer", rule.label, text);
        event.id = *id;
        return {};
    }
    }
    // Each kind above returns, so this is reached only by a kind without a case; the line then
    // fails instead of passing with a field unset.
    return "unhandled argument";
}

// Not a row of kSyntax: its line has no frame, and its text is free-form instead of a fixed list
// of arguments.
constexpr std::string_view kWaitLog = "wait_log";

// The TEXT of a "wait_log TEXT" line: the rest of the line after the keyword, before any '#',
// without the spaces around it.
std::string_view WaitLogText(std::string_view line) {
    // Works on the raw line, not the tokens, so that spaces inside TEXT survive: "wait_log Level
    // loaded # note" gives "Level  loaded" with both spaces.
    line = line.substr(0, line.find('#'));
    // The line's first token must be the keyword, as ParseInputScript has checked. The first match
    // is then the keyword itself, even if TEXT contains the same word again.
    line.remove_prefix(line.find(kWaitLog) + kWaitLog.size());
    while (!line.empty() && IsSpace(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsSpace(line.back()))
        line.remove_suffix(1);
    return line;
}

// Parses the tokens of one non-empty line; returns the reason when it is bad.
std::string ParseLine(const std::vector<std::string_view>& tokens, ScriptedEvent& out) {
    // tokens[0] exists because the caller skips lines without tokens.
    std::optional<std::uint64_t> frame = ParseInteger<std::uint64_t>(tokens[0]);
    if (!frame) return fmt::format("frame '{}' is not a non-negative integer", tokens[0]);
    out.frame = *frame;
    if (tokens.size() < 2) return "missing event after the frame";
    // Without this test "5 wait_log ready" would be reported as an unknown event.
    if (tokens[1] == kWaitLog) return "wait_log takes no frame: it stands on a line of its own";
    const EventSyntax* syntax = FindSyntax(tokens[1]);
    if (syntax == nullptr) return fmt::format("unknown event '{}'", tokens[1]);
    out.event = InputEvent{};
    out.event.type = syntax->type;
    // The frame and the keyword take the first two tokens.
    const std::size_t given = tokens.size() - 2;
    // For "10 touch_down 1 5", `given` is 2 and argCount 3: ID and X are filled, then i = 2
    // reports "touch_down: missing Y".
    for (std::size_t i = 0; i < syntax->argCount; ++i) {
        if (i >= given) return fmt::format("{}: missing {}", syntax->keyword, syntax->args[i].label);
        std::string reason = ParseArg(syntax->args[i], tokens[2 + i], out.event);
        if (!reason.empty()) return fmt::format("{}: {}", syntax->keyword, reason);
    }
    // "10 quit now" has one argument given and none allowed, so tokens[2], "now", is quoted.
    if (given > syntax->argCount)
        return fmt::format("{}: unexpected extra argument '{}'", syntax->keyword,
                           tokens[2 + syntax->argCount]);
    return {};
}

// ---- sections ----------------------------------------------------------------------------------

// Where the parse stands: the section lines go to, and the frame of its last event so far.
struct Cursor {
    std::uint32_t section = 0;
    std::uint64_t lastFrame = 0; // 0 too before the section's first event: no frame is lower
};

// A "wait_log TEXT" line: a checkpoint that starts the next section.
std::string AddCheckpoint(std::string_view line, Cursor& at, InputScriptResult& result) {
    const std::string_view awaited = WaitLogText(line);
    if (awaited.empty()) return "wait_log: missing TEXT";
    // The list and the section number grow together, so `section` equals the number of checkpoints
    // read so far.
    result.checkpoints.emplace_back(awaited);
    ++at.section;
    // Frames count afresh in each section; otherwise a "1 ..." line after frame 300 of the section
    // before would be refused as going backwards.
    at.lastFrame = 0;
    return {};
}

// An event line of the current section.
std::string AddEvent(const std::vector<std::string_view>& tokens, Cursor& at, InputScriptResult& result) {
    ScriptedEvent event;
    event.section = at.section;
    std::string reason = ParseLine(tokens, event);
    if (!reason.empty()) return reason;
    if (at.section > 0 && event.frame == 0)
        return "frame 0 after a wait_log: frames after a checkpoint count from 1, the frame after its line";
    // Equal frames pass, so several events can share a frame and keep their file order: 10, 10, 12
    // is fine, 10, 9 is not.
    if (event.frame < at.lastFrame) {
        return fmt::format("frame {} comes after frame {}; frames must not go backwards", event.frame,
                           at.lastFrame);
    }
    at.lastFrame = event.frame;
    result.events.push_back(std::move(event));
    return {};
}

// `text` fit for a terminal: control bytes and DEL as \xNN, at most 160 bytes of it.
std::string Printable(std::string_view text) {
    constexpr std::size_t kMax = 160;
    std::string out;
    std::size_t i = 0;
    // The size is tested before a byte is added, so an escape begun at 159 characters ends at 163,
    // before the dots.
    for (; i < text.size() && out.size() < kMax; ++i) {
        // Plain char may be signed, and a byte such as 0xC3 would then be negative and pass for a
        // control byte. As unsigned it is copied, which keeps UTF-8 text readable.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            out += fmt::format("\\x{:02x}", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

} // namespace

InputScriptResult ParseInputScript(std::string_view text) {
    // An editor may add a byte-order mark; it is not part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    InputScriptResult result;
    Cursor at;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a newline; `start` then lands past the end and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so the number matches the one an editor shows.
        ++lineNumber;

        std::vector<std::string_view> tokens = Tokens(line);
        if (tokens.empty()) continue;
        const std::string reason =
            tokens[0] == kWaitLog ? AddCheckpoint(line, at, result) : AddEvent(tokens, at, result);
        if (!reason.empty()) {
            // Events and checkpoints already read are left out, so a failed parse never yields
            // half a script. The reason may quote the script, hence Printable.
            return {{}, {}, fmt::format("line {}: {}", lineNumber, Printable(reason))};
        }
    }
    return result;
}

InputScriptResult LoadInputScript(const std::filesystem::path& path) {
    std::string error;
    std::optional<std::string> text = ReadWholeFile(path, &error, kMaxInputScriptBytes);
    // A read error goes out as it is, without the "line N:" of a parse error.
    if (!text) return {{}, {}, error};
    return ParseInputScript(*text);
}

// The reverse of ParseLine: walks the same argument list and writes just the fields the type uses.
// A mouse move to (1920, 0.5) in frame 12 becomes "12 mouse_move 1920 0.5".
std::string FormatScriptLine(std::uint64_t frame, const InputEvent& event) {
    const EventSyntax& syntax = SyntaxOf(event.type);
    std::string out = fmt::format("{} {}", frame, syntax.keyword);
    for (std::size_t i = 0; i < syntax.argCount; ++i) {
        out += ' ';
        switch (syntax.args[i].kind) {
        case Arg::Key:
        case Arg::MouseButton:
        case Arg::PadButton:
        case Arg::PadAxis:
            out += event.name;
            break;
        case Arg::X:
        case Arg::AxisValue:
            AppendFloat(out, event.x);
            break;
        case Arg::Y:
            AppendFloat(out, event.y);
            break;
        case Arg::TouchId:
            out += std::to_string(event.id);
            break;
        }
    }
    return out;
}

} // namespace bb
