#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "support/EngineTest.h"

namespace engine {
class GLRenderer;
class OffscreenContext;
}  // namespace engine

namespace testsupport {

// An engine test that draws: one off-screen OpenGL context and renderer for the whole suite (made once,
// as a program would), with the device's screen set to a small picture.
class RenderTest : public EngineTest {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override;
    engine::GLRenderer& renderer() { return *suiteRenderer; }

    // Steps one frame (so canvases are placed) and captures the screen.
    void Capture();
    engine::Color Pixel(int x, int y) const;
    // Pixels of the capture within `tolerance` of `colour` on every channel, inside [x0, x1) x [y0, y1).
    int CountNear(engine::Color colour, int x0, int y0, int x1, int y1, float tolerance = 0.02f) const;
    int CountNear(engine::Color colour, float tolerance = 0.02f) const {
        return CountNear(colour, 0, 0, kWidth, kHeight, tolerance);
    }

    std::vector<uint8_t> pixels;

private:
    static std::unique_ptr<engine::OffscreenContext> context;
    static std::unique_ptr<engine::GLRenderer> suiteRenderer;
};

bool Near(engine::Color a, engine::Color b, float tolerance);

}  // namespace testsupport
