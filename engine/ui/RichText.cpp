/*
 * Scans the text once, gathering plain characters into a current run and cutting it at each tag.
 * `ReadTag` judges only the shape; `Parse` then lets known names change the style state and skips
 * the rest. Colours and sizes are stacks, so a closer brings back the outer value, while bold,
 * italic and rainbow are nesting counts. `Strip` reuses `Parse`, so both agree on what is a tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/math/ColorUtility.h"

namespace engine {
namespace {

struct Tag {
    std::string name;   // lower case, without the slash
    std::string value;  // after '=', quotes removed
    bool closing = false;
    size_t length = 0;  // of the whole tag in the source
};

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }

// A tag at `at` ('<'), or nothing when the text there is not shaped like one.
std::optional<Tag> ReadTag(std::string_view text, size_t at) {
    const size_t end = text.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view inner = text.substr(at + 1, end - at - 1);
    Tag tag;
    tag.length = end - at + 1;
    if (!inner.empty() && inner.front() == '/') {
        tag.closing = true;
        inner.remove_prefix(1);
    }
    size_t i = 0;
    while (i < inner.size() && IsNameChar(inner[i])) ++i;
    // Rejects "a < b > c", where a space follows the '<'. In "<<b>" the first '<' fails here and
    // stays as text, and the second one opens the tag.
    if (i == 0) return std::nullopt;
    tag.name.assign(inner.substr(0, i));
    std::transform(tag.name.begin(), tag.name.end(), tag.name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view rest = inner.substr(i);
    if (!rest.empty()) {
        // After the name only '=' may follow, and not in a closer, so "<b x>" and "</b=1>" remain
        // text.
        if (tag.closing || rest.front() != '=') return std::nullopt;
        rest.remove_prefix(1);
        if (rest.size() >= 2 && (rest.front() == '"' || rest.front() == '\'') && rest.back() == rest.front())
            rest = rest.substr(1, rest.size() - 2);
        tag.value.assign(rest);
    }
    return tag;
}

std::optional<Color> ParseColor(const std::string& value) {
    Color c;
    if (ColorUtility::TryParseHtmlString(value, c)) return c;
    return std::nullopt;
}

struct State {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;
    int rainbow = 0;
};

}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, Color base, int baseSize, bool richText) {
    std::vector<Run> runs;
    if (!richText) {
        // Plain text yields one run even when empty; the tagged path yields none for empty text.
        runs.push_back({std::string(text), base, false, false, baseSize, false});
        return runs;
    }
    State state;
    Run current{{}, base, false, false, baseSize, false};
    const auto flush = [&] {
        // Emits the text under its old style before the new one is read. Empty text is not
        // emitted, so adjacent tags leave no empty runs.
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
        current.color = state.colors.empty() ? base : state.colors.back();
        current.size = state.sizes.empty() ? baseSize : state.sizes.back();
        current.bold = state.bold > 0;
        current.italic = state.italic > 0;
        current.rainbow = state.rainbow > 0;
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            current.text.push_back(text[i++]);
            continue;
        }
        const std::optional<Tag> tag = ReadTag(text, i);
        if (!tag) {
            current.text.push_back(text[i++]);
            continue;
        }
        flush();
        const auto pop = [](auto& stack) {
            if (!stack.empty()) stack.pop_back();
        };
        // Stopping at zero keeps a stray closer from cancelling a later opener.
        const auto drop = [](int& depth) { depth = std::max(0, depth - 1); };
        if (tag->name == "color") {
            if (tag->closing) {
                pop(state.colors);
            } else if (const auto c = ParseColor(tag->value)) {
                // The colour's alpha is its own; the label's fades it further.
                state.colors.push_back({c->r, c->g, c->b, c->a * base.a});
            }
        } else if (tag->name == "size") {
            int size = 0;
            const auto* first = tag->value.data();
            if (tag->closing) {
                pop(state.sizes);
            } else if (std::from_chars(first, first + tag->value.size(), size).ec == std::errc() &&
                       size > 0) {
                // Only leading digits are needed, so "20px" gives 20; zero, negative or unreadable
                // sizes push nothing.
                state.sizes.push_back(size);
            }
        } else if (tag->name == "b") {
            tag->closing ? drop(state.bold) : void(++state.bold);
        } else if (tag->name == "i") {
            tag->closing ? drop(state.italic) : void(++state.italic);
        } else if (tag->name == "rainb") {
            tag->closing ? drop(state.rainbow) : void(++state.rainbow);
        }
        i += tag->length;
        // The text is empty here, so this only loads the style the tag has just set: "a<b>x</b>"
        // gives a plain "a" and a bold "x".
        flush();
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const Run& run : Parse(text, Color::white, 1, true)) out += run.text;
    return out;
}

}  // namespace engine
