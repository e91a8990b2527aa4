#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Timed input for tests and `game --input FILE`. One event a line: the time in seconds of real time
// after the script starts, the kind, then its values; '#' starts a comment.
//
//   0.0  key     down W            key down|up <KeyCode name>
//   0.5  touch   down 0 540 300    touch down|move|up|cancel <fingerId> [x y]
//   0.5  pointer down 540 300      pointer down|move|up <x y> (the left mouse button)
//   0.8  scroll  0 -1              scroll <dx dy>: the mouse wheel, at the pointer's position
//   1.0  action  Move 0.5 -1       action <name> <x> [y]   (a project action; a button takes 1 or 0,
//                                  "Move" x and y from -1 to 1, relative to the camera's view)
//   1.2  action  Move release      hands the action back to the keys
//   2.0  focus   false             application focus (true|false)
//   2.0  pause   true              application pause (true|false)
class InputScript {
public:
    enum class Kind {
        KeyDown,
        KeyUp,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        PointerDown,
        PointerMove,
        PointerUp,
        Scroll,
        Action,
        ActionRelease,
        Focus,
        Pause
    };
    struct Event {
        double time = 0.0;
        Kind kind = Kind::KeyDown;
        KeyCode key = KeyCode::None;
        int fingerId = 0;
        Vector2 value;
        std::string action;
        bool flag = false;
    };

    // Throws InputScriptError naming `source`, the line and what is wrong; nothing is half-read.
    static InputScript Parse(std::string_view text, const std::string& source = "input script");
    static InputScript Load(const std::filesystem::path& file);

    // Events sorted by time; equal times keep their order in the text.
    const std::vector<Event>& events() const { return list; }
    void Add(Event e);

private:
    std::vector<Event> list;
};

}  // namespace engine
