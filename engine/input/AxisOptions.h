#pragma once

namespace engine {

// Which axes an on-screen joystick reports (and which one a snap applies to).
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

}  // namespace engine
