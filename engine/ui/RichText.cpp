/*
 * Turns markup into styled text runs in three passes. Tokenize cuts the source into text and
 * well-formed tags, MatchTags marks the tags that have a partner, and ParseRichText walks the
 * tokens with a stack of styles. Unmatched tags pass through as text in the style around them.
 * Tokens hold views into the markup, which must outlive them; the runs own copies of their text.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <optional>

namespace bb {
namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct Token {
    enum class Type { Text, Open, Close } type = Type::Text;
    std::string_view raw; // the source text: visible text, or the whole tag
    TagKind kind = TagKind::Bold;
    Color color;
    int size = 0;
    // Set by MatchTags on both tags of a pair; a tag without it is printed from `raw`.
    bool matched = false;
};

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"white", 0xffffff},   {"yellow", 0xffff00},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips quotes only as a pair: a value with a single quote keeps it and then fails as a colour or
// a size.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

std::optional<int> ParseSize(std::string_view v) {
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value must be a number from 1 to the maximum. "12px" stops early at the 'p', an
    // empty value is an error, and so is a number too large for int.
    if (ec != std::errc{} || end != v.data() + v.size() || n < 1 || n > kMaxRichTextSize) return std::nullopt;
    return n;
}

// Reads one tag ("<...>"); nullopt when it is not a tag we know in a well-formed shape.
std::optional<Token> ReadTag(std::string_view tag) {
    // The tag must hold at least its two brackets, or the length would wrap around; Tokenize cuts
    // from a '<' to a '>', which ensures it. An empty body matches no name and is refused.
    std::string_view body = tag.substr(1, tag.size() - 2);
    Token t;
    t.raw = tag;
    if (!body.empty() && body.front() == '/') {
        t.type = Token::Type::Close;
        body.remove_prefix(1);
        // Closing names must match exactly, so "/color=red" is refused.
        if (body == "b")
            t.kind = TagKind::Bold;
        else if (body == "i")
            t.kind = TagKind::Italic;
        else if (body == "color")
            t.kind = TagKind::Color;
        else if (body == "size")
            t.kind = TagKind::Size;
        else
            return std::nullopt;
        return t;
    }
    t.type = Token::Type::Open;
    if (body == "b") {
        t.kind = TagKind::Bold;
        return t;
    }
    if (body == "i") {
        t.kind = TagKind::Italic;
        return t;
    }
    const std::size_t eq = body.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = Unquote(body.substr(eq + 1));
    if (name == "color") {
        t.kind = TagKind::Color;
        if (!ParseRichTextColor(value, t.color)) return std::nullopt;
        return t;
    }
    if (name == "size") {
        t.kind = TagKind::Size;
        auto size = ParseSize(value);
        if (!size) return std::nullopt;
        t.size = *size;
        return t;
    }
    return std::nullopt;
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    auto flushText = [&](std::size_t end) {
        // Skips the empty stretch between two adjacent tags or at either end of the markup.
        if (end <= textStart) return;
        Token text;
        text.raw = s.substr(textStart, end - textStart);
        tokens.push_back(text);
    };
    std::size_t p = 0;
    while (p < s.size()) {
        if (s[p] != '<') {
            ++p;
            continue;
        }
        const std::size_t close = s.find('>', p);
        std::optional<Token> tag;
        if (close != std::string_view::npos) tag = ReadTag(s.substr(p, close - p + 1));
        if (!tag) {
            // In "a < b <i>x</i>" the first '<' pairs with the '>' of "<i>" and is refused; moving
            // on by one character still finds "<i>". The refused '<' stays in the pending text
            // because textStart does not move.
            ++p; // this '<' stays text; a tag may still start after it
            continue;
        }
        flushText(p);
        tokens.push_back(*tag);
        p = close + 1;
        textStart = p;
    }
    flushText(s.size());
    return tokens;
}

// Pairs each closing tag with the innermost open tag of its kind; whatever stays unpaired is text.
void MatchTags(std::vector<Token>& tokens) {
    // Indices of the tags still open, innermost last.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].type == Token::Type::Open) {
            open.push_back(i);
        } else if (tokens[i].type == Token::Type::Close) {
            for (std::size_t k = open.size(); k-- > 0;) {
                if (tokens[open[k]].kind != tokens[i].kind) continue;
                tokens[open[k]].matched = true;
                tokens[i].matched = true;
                // In "<b><i>x</b></i>" the "</b>" pairs with "<b>" and drops "<i>", so the later
                // "</i>" finds no partner. The output is a bold "<i>x" and a plain "</i>".
                // Dropping the inner tags keeps matched pairs strictly nested, which the style
                // stack in ParseRichText relies on.
                open.resize(k); // tags opened inside and still open are left unmatched
                break;
            }
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Merging here joins stretches split by tags that changed nothing, and joins unmatched tags to
    // the text beside them.
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text += text;
        return;
    }
    runs.push_back({std::string(text), style});
}

// Works on a copy of the enclosing style and overrides one property, so nested tags inherit the
// rest.
TextStyle Apply(TextStyle s, const Token& t) {
    switch (t.kind) {
    case TagKind::Bold:
        s.bold = true;
        break;
    case TagKind::Italic:
        s.italic = true;
        break;
    case TagKind::Color:
        s.color = t.color;
        break;
    case TagKind::Size:
        s.size = t.size;
        break;
    }
    return s;
}

} // namespace

// `out` is written only on success. Names are compared exactly, so "Red" is not found.
bool ParseRichTextColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 1 for the six-digit form. "#ff8000" gives 1, 128 / 255 (about 0.5), 0
        // and alpha 1.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[i / 2] = float(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    for (const NamedColor& c : kNamedColors) {
        if (c.name != value) continue;
        out = {float((c.rgb >> 16) & 0xff) / 255.0f, float((c.rgb >> 8) & 0xff) / 255.0f,
               float(c.rgb & 0xff) / 255.0f, 1.0f};
        return true;
    }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base) {
    std::vector<Token> tokens = Tokenize(markup);
    MatchTags(tokens);
    std::vector<TextRun> runs;
    // The base style stays at the bottom: each matched closing tag pops what its own opening tag
    // pushed, so back() always has an element.
    std::vector<TextStyle> styles{base};
    for (const Token& t : tokens) {
        if (t.type == Token::Type::Text || !t.matched) {
            Append(runs, t.raw, styles.back());
        } else if (t.type == Token::Type::Open) {
            styles.push_back(Apply(styles.back(), t));
        } else {
            styles.pop_back();
        }
    }
    return runs;
}

} // namespace bb
