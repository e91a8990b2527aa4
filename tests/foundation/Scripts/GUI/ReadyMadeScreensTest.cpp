/*
 * Checks three ready-made components by stepping frames: a curtain transition with one-shot
 * callbacks, a notice shown when a connectivity probe can't connect, and a debug shortcut that
 * hides or shows a canvas group. The transition and the probe behave differently under pause: the
 * curtain runs on real time, while the probe cycle waits for scaled time. Probes go to a local
 * HTTP server whose address the fixture puts into the shared host settings and whose request list
 * shows how many have arrived.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/net/WebHosts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/Scripts/GUI/NoInternetGUI.h"
#include "foundation/Scripts/GUI/ToggleAlphaGroup.h"
#include "foundation/Scripts/GUI/TransitionGUI.h"
#include "support/EngineTest.h"
#include "support/HttpWait.h"
#include "support/LocalHttpServer.h"

using engine::GameObject;
using HjExtension::GUI::TransitionGUI;
using testsupport::LocalHttpServer;

namespace {

class TransitionGUITest : public testsupport::EngineTest {
protected:
    // The curtain is assigned before the first frame, in which the component hides it.
    TransitionGUITest() {
        GameObject& curtainObject = GameObject::Create("Curtain");
        curtain = &curtainObject.AddComponent<engine::Image>();
        transition = &GameObject::Create("Transition").AddComponent<TransitionGUI>();
        transition->curtain = curtain;
        StepFrame();
    }
    // Each callback is used up when it runs. One that has not run yet stays registered and carries
    // over to the next ShowTransition().
    void Register() {
        transition->settings.OnOpenComplete([this] { log.push_back("open@" + Frame()); })
            .OnClose([this] { log.push_back("close@" + Frame()); })
            .OnFinish([this] { log.push_back("finish@" + Frame()); });
    }
    // Stamps log entries with the frame number, so tests can tell whether two stages shared a
    // frame.
    static std::string Frame() { return std::to_string(engine::Time::frameCount()); }

    engine::Image* curtain = nullptr;
    TransitionGUI* transition = nullptr;
    std::vector<std::string> log;
};

TEST_F(TransitionGUITest, CurtainStartsHidden) {
    EXPECT_FALSE(curtain->gameObject().activeSelf());
    EXPECT_FALSE(transition->IsShowing());
}

TEST_F(TransitionGUITest, ZeroTimesStillStepThroughEachStageOnItsOwnFrame) {
    transition->ShowTransition()
        .OnOpenComplete([this] { log.push_back("open@" + Frame()); })
        .OnClose([this] { log.push_back("close@" + Frame()); })
        .OnFinish([this] { log.push_back("finish@" + Frame()); });
    EXPECT_TRUE(transition->IsShowing());
    EXPECT_TRUE(curtain->gameObject().activeSelf());
    EXPECT_TRUE(curtain->raycastTarget);
    ASSERT_TRUE(StepUntil([&] { return !transition->IsShowing(); }, 1.0));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].substr(0, 5), "open@");
    EXPECT_EQ(log[1].substr(0, 6), "close@");
    EXPECT_EQ(log[2].substr(0, 7), "finish@");
    // The prefixes "open@", "close@" and "finish@" are 5, 6 and 7 characters long, so substr
    // leaves just the frame number. Strict inequality means that no two stages share a frame, even
    // with no time to wait.
    EXPECT_LT(std::stoi(log[0].substr(5)), std::stoi(log[1].substr(6)));
    EXPECT_LT(std::stoi(log[1].substr(6)), std::stoi(log[2].substr(7)));
    EXPECT_FALSE(curtain->gameObject().activeSelf());
    EXPECT_FALSE(curtain->raycastTarget);

    // The callbacks were used up.
    transition->ShowTransition();
    ASSERT_TRUE(StepUntil([&] { return !transition->IsShowing(); }, 1.0));
    EXPECT_EQ(log.size(), 3u);
}

// The stages end at 0.5, 1.5 and 2.0 seconds. The steps stop at 0.55, 1.55 and 2.15, just past
// each end, so exactly one more callback has run at each stop.
TEST_F(TransitionGUITest, RunsOnRealTimeWhilePaused) {
    transition->timeOpen = 0.5f;
    transition->timeWait = 1.f;
    transition->timeClose = 0.5f;
    engine::Time::SetTimeScale(0.f);
    transition->ShowTransition();
    Register();
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(curtain->color.a, 1.f);
    ASSERT_EQ(log.size(), 1u);
    StepSeconds(1.0);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(curtain->raycastTarget);  // the UI below takes input again while the curtain lifts
    StepSeconds(0.6);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(transition->IsShowing());
    // The time scale was set through a static call, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.f);
}

// The second start comes about 0.35 seconds into a one second fade-out. A surviving fade-out would
// write to the same alpha as the new fade-in and pull it down.
TEST_F(TransitionGUITest, RestartDuringTheFadeOutKillsTheOldFade) {
    transition->timeOpen = 0.5f;
    transition->timeWait = 0.f;
    transition->timeClose = 1.f;
    transition->ShowTransition();
    Register();
    StepSeconds(0.55 + 0.3);  // well into the fade-out
    ASSERT_EQ(log.size(), 2u);
    ASSERT_LT(curtain->color.a, 1.f);

    transition->ShowTransition();
    // The restart sets alpha to 0 at once instead of fading in from where the fade-out had got to.
    EXPECT_FLOAT_EQ(curtain->color.a, 0.f);
    float last = 0.f;
    // At sixty frames a second the 0.5 second fade-in takes 30 frames, and one more makes sure
    // that it has ended.
    for (int i = 0; i < 31; ++i) {  // the new fade-in, with no fade-out pulling it back down
        StepFrame();
        EXPECT_GE(curtain->color.a, last);
        last = curtain->color.a;
    }
    EXPECT_FLOAT_EQ(curtain->color.a, 1.f);
    ASSERT_TRUE(StepUntil([&] { return !transition->IsShowing(); }, 3.0));
    EXPECT_EQ(log.size(), 3u);  // open and close ran in the first transition, finish in the second
    EXPECT_FLOAT_EQ(curtain->color.a, 0.f);
}

class NoInternetGUITest : public testsupport::EngineTest {
protected:
    // The server is a member, so it is already listening when its address is read here. The popup
    // is switched on deliberately: finding it off later proves that the component hid it.
    NoInternetGUITest() {
        engine::WebHosts::Edit().connectivityProbeUrl = server.Url("/");
        popup = &GameObject::Create("Popup");
        host = &GameObject::Create("NoInternet");
        gui = &host->AddComponent<foundation::NoInternetGUI>();
        gui->popup = popup;
        popup->SetActive(true);
    }
    // The probe address lives in shared settings, so it is reset for the tests that follow.
    ~NoInternetGUITest() override { engine::WebHosts::Reset(); }

    // Counts requests since the server started, not since this call, so callers pass a running
    // total.
    bool StepUntilProbes(size_t count) {
        return testsupport::StepUntilAnswered(runtime(), [&] { return server.Targets().size() >= count; });
    }
    bool StepUntilIdle() {
        return testsupport::StepUntilAnswered(runtime(), [&] { return !gui->isRequesting; });
    }

    LocalHttpServer server;
    GameObject* popup = nullptr;
    GameObject* host = nullptr;
    foundation::NoInternetGUI* gui = nullptr;
};

// The first probe is due at 5.5 seconds. The two steps stop at 5.4 and 5.6, one on each side of
// it.
TEST_F(NoInternetGUITest, NoProbeDuringTheFirstFiveAndAHalfSeconds) {
    StepSeconds(5.4);
    EXPECT_FALSE(gui->isRequesting);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(server.Targets().empty());
    StepSeconds(0.2);
    EXPECT_TRUE(gui->isRequesting);
}

// The status matters only when serverUp is true, since otherwise nothing answers.
struct ProbeCase {
    const char* name;
    int status;
    bool serverUp;
    bool popupShown;
};
class NoInternetProbe : public NoInternetGUITest, public testing::WithParamInterface<ProbeCase> {};

// Any HTTP answer counts as being online, even 404 or 503. The notice appears only when no
// connection can be made.
TEST_P(NoInternetProbe, OnlyAConnectionErrorShowsTheNotice) {
    const ProbeCase& c = GetParam();
    server.Set("/", {c.status, "page", "text/html", LocalHttpServer::Mode::Normal});
    if (!c.serverUp) {
        // A short-lived server is given a port and then goes out of scope, which leaves a port
        // number where nothing is listening. The address is changed before the first probe, so
        // that probe already uses it.
        int closedPort = 0;
        {
            LocalHttpServer gone;
            closedPort = gone.port();
        }
        engine::WebHosts::Edit().connectivityProbeUrl =
            "http://127.0.0.1:" + std::to_string(closedPort) + "/";
    }
    StepSeconds(5.5);
    ASSERT_TRUE(gui->isRequesting);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(popup->activeSelf(), c.popupShown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoInternetProbe,
    testing::Values(ProbeCase{"Online", 200, true, false}, ProbeCase{"ErrorPage", 503, true, false},
                    ProbeCase{"NotFound", 404, true, false}, ProbeCase{"Offline", 200, false, true}),
    [](const testing::TestParamInfo<ProbeCase>& p) { return std::string(p.param.name); });

TEST_F(NoInternetGUITest, ProbesRepeatAndHaltWhilePaused) {
    server.Set("/", {200, "page", "text/html", LocalHttpServer::Mode::Normal});
    StepSeconds(5.5);
    ASSERT_TRUE(StepUntilProbes(3));
    ASSERT_TRUE(StepUntilIdle());
    engine::Time::SetTimeScale(0.f);
    // The probe that starts now is sent, then waits on scaled time that stands still.
    const size_t sent = server.Targets().size() + 1;
    ASSERT_TRUE(StepUntilProbes(sent));
    // Gives an extra probe half a second to show up. The result is ignored because running out of
    // time is the expected outcome, and the count below decides.
    testsupport::StepUntilAnswered(
        runtime(), [&] { return server.Targets().size() > sent; }, 0.5);
    EXPECT_EQ(server.Targets().size(), sent);
    EXPECT_TRUE(gui->isRequesting);
    engine::Time::SetTimeScale(1.f);
    ASSERT_TRUE(StepUntilProbes(sent + 1));
}

// The hanging server keeps the first probe open, so deactivation cuts it off midway. The request
// flag must be cleared then, or no new probe could be expected.
TEST_F(NoInternetGUITest, ProbeCutShortByDeactivationStartsAgainOnReactivation) {
    server.Set("/", {200, "page", "text/html", LocalHttpServer::Mode::Hang});
    StepSeconds(5.5);
    ASSERT_TRUE(StepUntilProbes(1));
    host->SetActive(false);
    StepFrames(2);
    EXPECT_FALSE(gui->isRequesting);

    server.Set("/", {200, "page", "text/html", LocalHttpServer::Mode::Normal});
    host->SetActive(true);
    // One frame is enough: reactivation starts a probe without another 5.5 second wait.
    StepFrame();
    EXPECT_TRUE(gui->isRequesting);
    // The total of two includes the probe that was cut short.
    ASSERT_TRUE(StepUntilProbes(2));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(NoInternetGUITest, WithoutAProbeAddressItWarnsOnceAndNeverProbes) {
    testsupport::LogCapture log;
    // Cleared after the fixture set it and before the first probe is due. Seven seconds then pass
    // that moment, and the warning must still appear just once.
    engine::WebHosts::Edit().connectivityProbeUrl.clear();
    StepSeconds(7.0);
    EXPECT_FALSE(gui->isRequesting);
    EXPECT_EQ(log.Count("no connectivity probe address"), 1);
}

class ToggleAlphaGroupTest : public testsupport::EngineTest {
protected:
    ToggleAlphaGroupTest() {
        GameObject& object = GameObject::Create("Group");
        group = &object.AddComponent<engine::CanvasGroup>();
        object.AddComponent<foundation::ToggleAlphaGroup>();
        StepFrame();
    }
    // Holds the key for one frame and then steps another with it released, so a later Press() of
    // the same key is a new key-down.
    void Press(engine::KeyCode key) {
        auto& input = runtime().Service<engine::InputService>();
        input.PressKey(key);
        StepFrame();
        input.ReleaseKey(key);
        StepFrame();
    }
    engine::CanvasGroup* group = nullptr;
};

// U is held while 1 and 2 are tapped. Both the keyboard and the debug shortcuts are switched on
// first, and the first tap shows that a number alone does nothing.
TEST_F(ToggleAlphaGroupTest, UWithOneHidesAndWithTwoShows) {
    engine::Input::SetKeyboardPresent(true);
    engine::Input::SetDebugShortcuts(true);
    auto& input = runtime().Service<engine::InputService>();
    Press(engine::KeyCode::Alpha1);  // without U: nothing
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    input.PressKey(engine::KeyCode::U);
    StepFrame();
    Press(engine::KeyCode::Alpha1);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    Press(engine::KeyCode::Alpha2);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    engine::Input::SetKeyboardPresent(false);
}

// Uses the same keys with debug shortcuts on, so the absent keyboard is the only difference from
// the case that hides the group.
TEST_F(ToggleAlphaGroupTest, NothingWithoutAKeyboard) {
    engine::Input::SetKeyboardPresent(false);
    engine::Input::SetDebugShortcuts(true);
    auto& input = runtime().Service<engine::InputService>();
    input.PressKey(engine::KeyCode::U);
    StepFrame();
    Press(engine::KeyCode::Alpha1);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
}

}  // namespace
