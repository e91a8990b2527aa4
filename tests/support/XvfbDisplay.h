#pragma once

#include <string>

namespace testsupport {

// A virtual X display of its own for the life of the object (Xvfb, 1200x2000, room for a phone's
// screen), with xdotool to act on it as a
// person would: keys held and let go, the mouse moved and clicked, a window closed from its title bar.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool running() const { return pid > 0 && !name.empty(); }
    // ":N", for DISPLAY.
    const std::string& display() const { return name; }
    // Runs `xdotool <arguments>` on this display; true when it succeeded.
    bool Xdotool(const std::string& arguments) const;
    // Asks the window titled `title` to close, as a window manager's close button does; true when one
    // was found.
    bool CloseWindow(const std::string& title) const;

private:
    int pid = -1;
    std::string name;
};

}  // namespace testsupport
