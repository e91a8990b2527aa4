#include "engine/core/ConsoleText.h"

#include <cctype>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kDefaultColour = "\x1b[39m";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The ANSI escape of an opening tag at the start of `text`, and the tag's length; length 0 if none is there.
size_t OpeningTag(std::string_view text, std::string& escape) {
    if (text.substr(0, kOpen.size()) != kOpen) return 0;
    const size_t end = text.find('>', kOpen.size());
    if (end == std::string_view::npos) return 0;
    const std::string_view hex = text.substr(kOpen.size(), end - kOpen.size());
    if (hex.size() != 6 && hex.size() != 8) return 0;
    int rgb[3] = {0, 0, 0};
    for (size_t i = 0; i < hex.size(); ++i) {
        const int d = HexDigit(hex[i]);
        if (d < 0) return 0;
        if (i < 6) rgb[i / 2] = rgb[i / 2] * 16 + d;  // a terminal has no alpha: it is dropped
    }
    escape = fmt::format("\x1b[38;2;{};{};{}m", rgb[0], rgb[1], rgb[2]);
    return end + 1;
}

// The length of the tag at the start of `text`: '<', an optional '/', a name (letters, digits, '-', '_',
// or a '#' colour), an optional "=value" and '>'; 0 if none is there.
size_t AnyTag(std::string_view text) {
    size_t i = 1;
    if (i < text.size() && text[i] == '/') ++i;
    const size_t name = i;
    const auto isNameChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '#';
    };
    while (i < text.size() && isNameChar(text[i])) ++i;
    if (i == name || std::isdigit(static_cast<unsigned char>(text[name]))) return 0;
    if (i < text.size() && text[i] == '=') {
        while (i < text.size() && text[i] != '>' && text[i] != '<') ++i;
    }
    return i < text.size() && text[i] == '>' ? i + 1 : 0;
}

}  // namespace

std::string ConsoleText::Plain(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t tag = text[i] == '<' ? AnyTag(text.substr(i)) : 0;
        if (tag > 0) {
            i += tag;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

std::string ConsoleText::Render(std::string_view text, bool terminal) {
    std::string out;
    out.reserve(text.size());
    std::vector<std::string> open;  // the colours in force, innermost last
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            out.push_back(text[i++]);
            continue;
        }
        std::string escape;
        if (const size_t length = OpeningTag(text.substr(i), escape)) {
            if (terminal) out += escape;
            open.push_back(std::move(escape));
            i += length;
        } else if (!open.empty() && text.substr(i, kClose.size()) == kClose) {
            open.pop_back();
            if (terminal) out += open.empty() ? std::string(kDefaultColour) : open.back();
            i += kClose.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    // An unclosed tag must not colour the lines after this one.
    if (terminal && !open.empty()) out += kDefaultColour;
    return out;
}

}  // namespace engine
