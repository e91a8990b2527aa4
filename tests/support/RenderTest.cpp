#include "support/RenderTest.h"

#include <cmath>
#include <string>

#include "engine/platform/Device.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"

namespace testsupport {

std::unique_ptr<engine::OffscreenContext> RenderTest::context;
std::unique_ptr<engine::GLRenderer> RenderTest::suiteRenderer;

void RenderTest::SetUpTestSuite() {
    std::string error;
    context = engine::OffscreenContext::Create(error);
    if (!context) {
        ADD_FAILURE() << "no off-screen OpenGL context: " << error;
        return;
    }
    suiteRenderer = std::make_unique<engine::GLRenderer>();
}

void RenderTest::TearDownTestSuite() {
    suiteRenderer.reset();
    context.reset();
}

void RenderTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(suiteRenderer) << "the suite has no renderer";
    engine::Device::Settings& device = engine::Device::Edit();
    device.screenWidth = kWidth;
    device.screenHeight = kHeight;
    device.safeArea = engine::Rect(0.f, 0.f, kWidth, kHeight);
}

void RenderTest::Capture() {
    StepFrame();
    pixels = suiteRenderer->CaptureScreen(kWidth, kHeight);
}

engine::Color RenderTest::Pixel(int x, int y) const {
    const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

int RenderTest::CountNear(engine::Color colour, int x0, int y0, int x1, int y1, float tolerance) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) count += Near(Pixel(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
}

bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace testsupport
