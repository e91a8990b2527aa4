#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "support/EngineTest.h"

namespace testsupport {

bool Near(engine::Color a, engine::Color b, float tolerance);

// A captured frame: RGBA rows from the bottom up, as the screen's points count.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    engine::Color Pixel(int x, int y) const;
    // Pixels within `tolerance` of `colour` on every channel, inside [x0, x1) x [y0, y1).
    int CountNear(engine::Color colour, int x0, int y0, int x1, int y1, float tolerance = 0.02f) const;
    int CountNear(engine::Color colour, float tolerance = 0.02f) const {
        return CountNear(colour, 0, 0, width, height, tolerance);
    }
    // The smallest rectangle of whole pixels holding every pixel that differs from `background` by more
    // than `tolerance`; empty (zero size) when none does.
    engine::Rect BoundsOfAllBut(engine::Color background, float tolerance = 0.05f) const;
};

// Off-screen drawing for a test suite: one OpenGL context and renderer, made once for the suite as a
// program would make them. A fixture opens it in SetUpTestSuite and closes it in TearDownTestSuite.
class OffscreenDrawing {
public:
    static void Open();
    static void Close();
    static bool IsOpen();
    // The device's screen set to `width` x `height`.
    static void SetScreen(int width, int height);
    // The current state as the screen would show it, at the device's screen size.
    static Picture CaptureScreen();
};

// An engine test that draws a small screen.
class RenderTest : public EngineTest {
public:
    static void SetUpTestSuite() { OffscreenDrawing::Open(); }
    static void TearDownTestSuite() { OffscreenDrawing::Close(); }

protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override;
    // Steps one frame (so canvases are placed) and captures the screen.
    void Capture();
    engine::Color Pixel(int x, int y) const { return picture.Pixel(x, y); }
    int CountNear(engine::Color colour, int x0, int y0, int x1, int y1, float tolerance = 0.02f) const {
        return picture.CountNear(colour, x0, y0, x1, y1, tolerance);
    }
    int CountNear(engine::Color colour, float tolerance = 0.02f) const {
        return picture.CountNear(colour, tolerance);
    }

    Picture picture;
};

}  // namespace testsupport
