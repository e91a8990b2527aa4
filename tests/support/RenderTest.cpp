/*
 * Draws test frames off screen and reads them back as pixels. A suite opens one context and
 * renderer, held at file level and shared by its tests; each test then sets the device's screen
 * size, steps a frame and captures it into a Picture, whose methods look up, count and bound
 * colours within a tolerance.
 */
#include "support/RenderTest.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/platform/Device.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"

namespace testsupport {
namespace {
// Declared before the renderer, so that at program exit the renderer is destroyed first, as in
// Close.
std::unique_ptr<engine::OffscreenContext> context;
std::unique_ptr<engine::GLRenderer> renderer;
}  // namespace

// Alpha is left out: colours that differ only in opacity count as near.
bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

engine::Color Picture::Pixel(int x, int y) const {
    // Points outside the picture read as clear, not as an error.
    if (x < 0 || y < 0 || x >= width || y >= height) return engine::Color::clear;
    // Four bytes a pixel, row by row: in a picture 160 wide, pixel (2, 1) starts at byte (160 + 2)
    // * 4 = 648.
    const uint8_t* p =
        rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

int Picture::CountNear(engine::Color colour, int x0, int y0, int x1, int y1, float tolerance) const {
    int count = 0;
    // The area is clipped to the picture, so outside points are not counted as clear pixels.
    for (int y = std::max(y0, 0); y < std::min(y1, height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, width); ++x)
            count += Near(Pixel(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
}

engine::Rect Picture::BoundsOfAllBut(engine::Color background, float tolerance) const {
    // The box starts inside out, so the first differing pixel sets all four edges; x1 still at -1
    // means none was found.
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (Near(Pixel(x, y), background, tolerance)) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    // The edges are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return engine::Rect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                        static_cast<float>(y1 - y0 + 1));
}

void OffscreenDrawing::Open() {
    std::string error;
    context = engine::OffscreenContext::Create(error);
    if (!context) {
        // Records a failure without throwing; the renderer stays null, which IsOpen reports to
        // each test's SetUp.
        ADD_FAILURE() << "no off-screen OpenGL context: " << error;
        return;
    }
    renderer = std::make_unique<engine::GLRenderer>();
}

void OffscreenDrawing::Close() {
    // The renderer goes first, while the context it was made under still exists.
    renderer.reset();
    context.reset();
}

bool OffscreenDrawing::IsOpen() { return renderer != nullptr; }

void OffscreenDrawing::SetScreen(int width, int height) {
    engine::Device::Settings& device = engine::Device::Edit();
    device.screenWidth = width;
    device.screenHeight = height;
    // The safe area covers the full screen, so layouts that follow it get no inset.
    device.safeArea = engine::Rect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height));
}

Picture OffscreenDrawing::CaptureScreen() {
    const engine::Device::Settings& device = engine::Device::Get();
    Picture picture{device.screenWidth, device.screenHeight, {}};
    if (renderer) picture.rgba = renderer->CaptureScreen(picture.width, picture.height);
    return picture;
}

void RenderTest::SetUp() {
    EngineTest::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body.
    ASSERT_TRUE(OffscreenDrawing::IsOpen()) << "the suite has no renderer";
    // Set for each test, because the base fixture's constructor resets the device.
    OffscreenDrawing::SetScreen(kWidth, kHeight);
}

void RenderTest::Capture() {
    StepFrame();
    picture = OffscreenDrawing::CaptureScreen();
}

}  // namespace testsupport
