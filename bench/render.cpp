// The full lava world drawn off-screen at 1280x720 on this machine's OpenGL (Mesa's llvmpipe here):
// the draw alone, and a whole shown frame (the game's frame, then its draw), beside the headless frame
// the lava world benchmark measures.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "LiveGame.h"
#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/render/GL.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// `drawn` 0: the game's frame alone; 1: its draw alone; 2: both.
void LavaWorld(benchmark::State& state, int drawn) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    std::string error;
    auto context = engine::OffscreenContext::Create(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        engine::GLRenderer renderer;
        engine::Device::Settings& device = engine::Device::Edit();
        device.screenWidth = kWidth;
        device.screenHeight = kHeight;
        device.safeArea = engine::Rect(0.f, 0.f, kWidth, kHeight);
        bench::LiveGame live("bench_render");
        live.PlayLava();
        live.StepUntil(game::GameplayManagerBrk_Qv::Initialized, 30.f);
        live.Step(60 * 20);
        if (!game::PlayerBrk_Qv::Ins() || live.MenuShowing())
            state.SkipWithError("the game did not reach play");
        GLuint fbo = 0, color = 0, depth = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        // The first draw builds every mesh and glyph; what is timed is a frame like the next ones.
        renderer.RenderScreen(kWidth, kHeight, fbo);
        glFinish();
        for (auto _ : state) {
            if (drawn != 1) live.WalkFrame();
            if (drawn != 0) {
                renderer.RenderScreen(kWidth, kHeight, fbo);
                // Drawing is done when the GPU (here the CPU's rasteriser threads) has finished it.
                glFinish();
            }
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["renderers"] =
            static_cast<double>(engine::FindObjectsOfType<engine::Renderer>().size());
        state.counters["graphics"] = static_cast<double>(engine::FindObjectsOfType<engine::Graphic>().size());
        glDeleteRenderbuffers(1, &depth);
        glDeleteRenderbuffers(1, &color);
        glDeleteFramebuffers(1, &fbo);
    }
}

void BM_LavaWorldHeadlessFrame(benchmark::State& state) { LavaWorld(state, 0); }
void BM_LavaWorldDraw1280x720(benchmark::State& state) { LavaWorld(state, 1); }
void BM_LavaWorldShownFrame1280x720(benchmark::State& state) { LavaWorld(state, 2); }
BENCHMARK(BM_LavaWorldHeadlessFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LavaWorldDraw1280x720)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LavaWorldShownFrame1280x720)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
