/*
 * Turns lines of timed input into a list of events sorted by time. Load reads a file and hands its
 * text to Parse, which cuts off comments, splits each line into words and has ParseEvent check
 * them through a LineReader. A failed check throws an InputScriptError naming the source and line,
 * so no partial script is returned. The words are views into the text, which must stay alive while
 * it is parsed.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/input/InputService.h"
#include "engine/platform/ExternalFile.h"

namespace engine {
namespace {

// Splits at runs of whitespace, so a blank line gives no words and a trailing carriage return is
// dropped. The casts are needed because std::isspace is undefined for negative char values.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Gives checked access by index to the words of one line and throws on a missing or malformed one.
// It holds `source` by reference, so a reader must not outlive that string.
class LineReader {
public:
    LineReader(const std::string& source, int line, std::vector<std::string_view> words)
        : source(source), line(line), words(std::move(words)) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw InputScriptError(source + ":" + std::to_string(line) + ": " + message);
    }
    size_t size() const { return words.size(); }
    std::string_view Word(size_t i, std::string_view what) const {
        if (i >= words.size()) Fail("missing " + std::string(what));
        return words[i];
    }
    double Number(size_t i, std::string_view what) const {
        const std::string_view w = Word(i, what);
        double value = 0.0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        // The whole word has to be used up, so "1.5x" fails although from_chars reads 1.5 from it.
        // from_chars also accepts "inf" and "nan", and a NaN time would break the sort, hence
        // isfinite.
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value)) {
            Fail("expected a number for " + std::string(what) + ", got '" + std::string(w) + "'");
        }
        return value;
    }
    int Integer(size_t i, std::string_view what) const {
        const std::string_view w = Word(i, what);
        int value = 0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (ec != std::errc() || end != w.data() + w.size()) {
            Fail("expected an integer for " + std::string(what) + ", got '" + std::string(w) + "'");
        }
        return value;
    }
    bool Bool(size_t i, std::string_view what) const {
        const std::string_view w = Word(i, what);
        if (w == "true" || w == "1") return true;
        if (w == "false" || w == "0") return false;
        // Fail never returns, so no value is needed after it.
        Fail("expected true or false for " + std::string(what) + ", got '" + std::string(w) + "'");
    }
    Vector2 Point(size_t i) const {
        return Vector2(static_cast<float>(Number(i, "x")), static_cast<float>(Number(i + 1, "y")));
    }
    // `count` is the most words the line may have, which makes words[count] the first surplus one.
    void NoMoreThan(size_t count) const {
        if (words.size() > count) Fail("unexpected '" + std::string(words[count]) + "'");
    }

private:
    const std::string& source;
    int line;
    std::vector<std::string_view> words;
};

// Returns a reference into the service's table, or fails with a message listing the known names.
const InputService::DefaultAction& KnownAction(const LineReader& r, std::string_view name) {
    for (const auto& action : InputService::kDefaultActions) {
        if (action.name == name) return action;
    }
    std::string names;
    for (const auto& action : InputService::kDefaultActions)
        names += (names.empty() ? "" : ", ") + std::string(action.name);
    r.Fail("unknown action '" + std::string(name) + "' (" + names + ")");
}

// Words 0 and 1 are the time and the kind, and the kind decides the rest: "1.5 touch move 0 100
// 200" gives time 1.5, finger 0 and the point (100, 200). Each branch calls NoMoreThan, so a stray
// word is an error instead of being ignored.
InputScript::Event ParseEvent(const LineReader& r) {
    using Kind = InputScript::Kind;
    InputScript::Event e;
    e.time = r.Number(0, "time");
    if (e.time < 0.0) r.Fail("the time must not be negative");
    const std::string_view kind = r.Word(1, "kind");
    if (kind == "key") {
        const std::string_view phase = r.Word(2, "down or up");
        if (phase != "down" && phase != "up")
            r.Fail("key takes down or up, got '" + std::string(phase) + "'");
        e.kind = phase == "down" ? Kind::KeyDown : Kind::KeyUp;
        const std::string_view name = r.Word(3, "key name");
        const auto key = ParseKeyCode(name);
        if (!key) r.Fail("unknown key '" + std::string(name) + "'");
        e.key = *key;
        r.NoMoreThan(4);
    } else if (kind == "touch") {
        const std::string_view phase = r.Word(2, "down, move, up or cancel");
        e.fingerId = r.Integer(3, "finger id");
        if (phase == "down" || phase == "move") {
            e.kind = phase == "down" ? Kind::TouchDown : Kind::TouchMove;
            e.value = r.Point(4);
            r.NoMoreThan(6);
        } else if (phase == "up" || phase == "cancel") {
            e.kind = phase == "up" ? Kind::TouchUp : Kind::TouchCancel;
            // The flag tells a given position of 0 0 from none at all. Half a position is refused:
            // with a fifth word but no sixth, Point fails on the missing y.
            e.flag = r.size() > 4;  // a position is given
            if (e.flag) e.value = r.Point(4);
            r.NoMoreThan(6);
        } else {
            r.Fail("touch takes down, move, up or cancel, got '" + std::string(phase) + "'");
        }
    } else if (kind == "pointer") {
        const std::string_view phase = r.Word(2, "down, move or up");
        if (phase == "down") {
            e.kind = Kind::PointerDown;
        } else if (phase == "move") {
            e.kind = Kind::PointerMove;
        } else if (phase == "up") {
            e.kind = Kind::PointerUp;
        } else {
            r.Fail("pointer takes down, move or up, got '" + std::string(phase) + "'");
        }
        e.value = r.Point(3);
        r.NoMoreThan(5);
    } else if (kind == "scroll") {
        e.kind = Kind::Scroll;
        e.value = Vector2(static_cast<float>(r.Number(2, "dx")), static_cast<float>(r.Number(3, "dy")));
        r.NoMoreThan(4);
    } else if (kind == "action") {
        const InputService::DefaultAction& action = KnownAction(r, r.Word(2, "action name"));
        e.action = std::string(action.name);
        // Tested before the word is read as a number, since Number would reject it.
        if (r.Word(3, "value") == "release") {
            e.kind = Kind::ActionRelease;
            r.NoMoreThan(4);
        } else {
            e.kind = Kind::Action;
            e.value.x = static_cast<float>(r.Number(3, "x"));
            // One value is enough for a button, whose pressed state depends on x alone.
            if (r.size() > 4) e.value.y = static_cast<float>(r.Number(4, "y"));
            r.NoMoreThan(5);
            // A stick is read as a direction of at most length one on each axis; more would walk faster
            // than any player can.
            if (action.type == InputActionType::Value &&
                (std::abs(e.value.x) > 1.f || std::abs(e.value.y) > 1.f))
                r.Fail(fmt::format("{} takes x and y from -1 to 1, got {} {}", action.name, e.value.x,
                                   e.value.y));
        }
    } else if (kind == "focus" || kind == "pause") {
        e.kind = kind == "focus" ? Kind::Focus : Kind::Pause;
        e.flag = r.Bool(2, "the state");
        r.NoMoreThan(3);
    } else {
        r.Fail("unknown kind '" + std::string(kind) +
               "' (key, touch, pointer, scroll, action, focus, pause)");
    }
    return e;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& source) {
    InputScript script;
    int lineNumber = 0;
    size_t pos = 0;
    // With `<=` an empty line after a final newline is visited too, and skipped. At the last line
    // find gives npos, min brings it down to the size, and pos steps past it to end the loop: for
    // "a\nb" pos runs 0, 2, 4.
    while (pos <= text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank lines are skipped, so messages match the lines of the source.
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = SplitWords(line);
        if (words.empty()) continue;
        script.list.push_back(ParseEvent(LineReader(source, lineNumber, std::move(words))));
    }
    // One sort, not an insertion a line: a script written out of time order would load in quadratic time.
    std::stable_sort(script.list.begin(), script.list.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = ExternalFile::Read(file);
    } catch (const ExternalFileError& e) {
        throw InputScriptError(std::string("input script ") + e.what());
    }
    return Parse(text, file.string());
}

void InputScript::Add(Event e) {
    // The search needs the list sorted, which Parse and this insertion both keep. upper_bound
    // places an event after those of equal time, as the stable sort does: with times 1, 2, 2, 3, a
    // new 2 goes in just before the 3.
    const auto at = std::upper_bound(list.begin(), list.end(), e.time,
                                     [](double t, const Event& other) { return t < other.time; });
    list.insert(at, std::move(e));
}

}  // namespace engine
