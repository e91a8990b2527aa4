/*
 * Checks the pause counter, the engine time scale it drives and the click tutorial built on top of
 * it. ShowClickTutorial takes one pause and gives the overlay a callback; running that callback
 * finishes the request and releases the pause. A fake overlay, registered under the manager's
 * prefab path, keeps the callback so that a test decides when the click happens.
 */
#include "foundation/Scripts/Common/HjEManager.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/IClickTutorial.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "support/EngineTest.h"

namespace {

using foundation::HjEManager;

enum class Op { Pause, UnPause };
struct PauseCase {
    const char* name;
    std::vector<Op> ops;
    bool paused;
    float timeScale;
};

class PauseCounter : public testsupport::EngineTest, public testing::WithParamInterface<PauseCase> {};

// The pause flag and the engine's scale are checked separately because they can disagree. After a
// stray UnPause the counter is -1; the next Pause brings it to 0, which is not paused, but still
// sets the scale to 0.
TEST_P(PauseCounter, DrivesTheEngineTimeScale) {
    HjEManager& m = HjEManager::Ins();
    for (Op op : GetParam().ops) op == Op::Pause ? m.Pause() : m.UnPause();
    EXPECT_EQ(m.IsPaused(), GetParam().paused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GetParam().timeScale);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PauseCounter,
    testing::Values(PauseCase{"Single", {Op::Pause}, true, 0.f},
                    PauseCase{"NestedHalfway", {Op::Pause, Op::Pause, Op::UnPause}, true, 0.f},
                    PauseCase{"NestedDone", {Op::Pause, Op::Pause, Op::UnPause, Op::UnPause}, false, 1.f},
                    // Not clamped: a stray UnPause lets the next Pause stop time while IsPaused is false.
                    PauseCase{"StrayUnPauseThenPause", {Op::UnPause, Op::Pause}, false, 0.f},
                    PauseCase{"StrayUnPausePauseUnPause", {Op::UnPause, Op::Pause, Op::UnPause}, false, 1.f}),
    [](const testing::TestParamInfo<PauseCase>& p) { return std::string(p.param.name); });

using HjEManagerTest = testsupport::EngineTest;

// The manager remembers the requested scale apart from the pause. The second Pause stops time
// again, and the last UnPause brings back 2, not a default of 1.
TEST_F(HjEManagerTest, TimeScaleAppliesAtOnceAndIsRestoredByTheLastUnPause) {
    HjEManager& m = HjEManager::Ins();
    m.Pause();
    m.SetTimeScale(2.f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f);  // applied even while paused
    m.Pause();
    m.UnPause();
    m.UnPause();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f);
    EXPECT_FLOAT_EQ(m.TimeScale(), 2.f);
}

// A stand-in overlay: remembers its pending `done` so the test can click.
class FakeClickTutorial : public foundation::RecyclableObject, public foundation::IClickTutorial {
public:
    // Static, because the manager spawns the overlay itself and the test holds no reference to it.
    // The value outlives each test, so the fixture clears it.
    static inline std::function<void()> pending;
    static inline int shows = 0;
    void Show(engine::Component& button, std::function<void()> done) override {
        ++shows;
        // An inactive button cannot be clicked, so waiting would leave the game paused for good;
        // the request finishes inside Show.
        if (!button.gameObject().activeInHierarchy()) {
            done();
            Recycle();
            return;
        }
        // The callback uses this overlay, which must therefore stay alive until the click. It
        // reports completion first and returns itself to the pool last.
        pending = [this, done = std::move(done)] {
            done();
            Recycle();
        };
    }
};

class ClickTutorialFlow : public testsupport::EngineTest {
protected:
    ClickTutorialFlow() {
        FakeClickTutorial::pending = nullptr;
        FakeClickTutorial::shows = 0;
        // The manager loads its overlay by this path, so registering the fake here puts it into
        // the normal flow without changing the manager.
        engine::Prefab::Register(HjEManager::kClickTutorialPath,
                                 [](engine::GameObject& root) { root.AddComponent<FakeClickTutorial>(); });
        canvas = &engine::GameObject::Create("Canvas").transform();
        button = &engine::GameObject::Create("Button").transform();
    }
    engine::Transform* canvas;
    engine::Transform* button;
};

TEST_F(ClickTutorialFlow, SecondRequestIsDroppedAndFirstFinishesOnceOnClick) {
    HjEManager& m = HjEManager::Ins();
    int first = 0, second = 0;
    m.ShowClickTutorial(*canvas, *button, [&] { ++first; });
    EXPECT_TRUE(m.IsPaused());
    m.ShowClickTutorial(*canvas, *button, [&] { ++second; });
    EXPECT_EQ(FakeClickTutorial::shows, 1);
    // The dropped request must not take a pause of its own, since its callback will never run to
    // release it.
    EXPECT_EQ(m.numPaused, 1);

    ASSERT_TRUE(FakeClickTutorial::pending);
    FakeClickTutorial::pending();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(m.IsPaused());
    EXPECT_FALSE(m.isShowingClickTutorial);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(ClickTutorialFlow, InactiveButtonFinishesAtOnceAndReleasesThePause) {
    button->gameObject().SetActive(false);
    int finished = 0;
    // The callback runs before ShowClickTutorial returns. The pause and the showing flag must
    // therefore be set before the overlay is shown, or they would be set after their release and
    // stay on.
    HjEManager::Ins().ShowClickTutorial(*canvas, *button, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(HjEManager::Ins().IsPaused());
    // The overlay went back to the pool, so the next request can run.
    HjEManager::Ins().ShowClickTutorial(*canvas, *button, [&] { ++finished; });
    EXPECT_EQ(FakeClickTutorial::shows, 2);
}

}  // namespace
