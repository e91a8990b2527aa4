/*
 * Starts an Xvfb server as a child process, learns its display number through a pipe, and stops it
 * when the object ends. The constructor blocks until the server has answered or exited, so
 * display() can be used at once if running() is true. Input goes through the xdotool program,
 * while closing a window talks to the server directly through Xlib.
 */
#include "support/XvfbDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {

// Depth-first under `root` for a window whose name is `title`.
Window FindWindow(Display* display, Window root, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(display, root, &name) && name) {
        const bool match = title == name;
        XFree(name);
        if (match) return root;
    }
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return 0;
    // The first match ends the search; 0 stands for no window, here and for the caller.
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) found = FindWindow(display, children[i], title);
    if (children) XFree(children);
    return found;
}

}  // namespace

XvfbDisplay::XvfbDisplay() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, STDOUT_FILENO);
        ::dup2(devnull, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        // -displayfd picks a free display number and writes it back once the server listens.
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1200x2000x24", "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return;
    }
    // The parent's write end is closed by now, so a server that exits without answering ends the
    // read, and name stays empty. An answer of "99" and a newline gives ":99".
    std::string number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    ::close(fds[0]);
    if (!number.empty()) name = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
    // No child was started. The check also keeps -1 from kill, which would signal every process
    // this one may signal.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

bool XvfbDisplay::Xdotool(const std::string& arguments) const {
    // The string passes through a shell, so a caller has to quote an argument that contains
    // spaces.
    const std::string command = "DISPLAY=" + name + " xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// True means the request was sent, not that the window has gone: its program still has to handle
// the message.
bool XvfbDisplay::CloseWindow(const std::string& title) const {
    Display* display = XOpenDisplay(name.c_str());
    if (!display) return false;
    const Window window = FindWindow(display, DefaultRootWindow(display), title);
    if (window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        // Format 32 makes the receiver read the data as longs, which is why the atom goes into
        // data.l.
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }
    XCloseDisplay(display);
    return window != 0;
}

}  // namespace testsupport
