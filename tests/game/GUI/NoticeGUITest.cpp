/*
 * Opens notices that close themselves and checks when they do, with and without a show animation
 * and after a reopening. Each test registers a template under the path the controller loads from,
 * opens the notice through the controller and steps time on. The close callback stores its time
 * relative to the first opening, so a reopening moves the expected value and not the origin.
 */
#include <gtest/gtest.h>

#include "content/Builders/ScreenTemplate.h"
#include "engine/core/Time.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/NotiAreaGUIBrk_Qv.h"
#include "game/GUI/NotifyGUIBrk_Qv.h"
#include "support/EngineTest.h"

namespace {
using HjExtension::GUI::GUIController;

constexpr float kShow = 0.5f;      // the template's show animation
constexpr float kTimeClose = 2.f;  // the template's wait before closing

// Both notices, on a paused game: their close waits run on the unscaled clock.
struct NoticeCase {
    const char* name;
    bool area;       // the area notice, else the general one
    bool animated;   // the template has a show animation
    float reopenAt;  // seconds after the first opening; < 0: not reopened
    float closesAt;  // when Close starts
    friend void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }
};

class SelfClosingNotice : public testsupport::EngineTest, public testing::WithParamInterface<NoticeCase> {
protected:
    template <typename T>
    static void RegisterTemplate(const std::string& path, bool animated) {
        engine::Prefab::Register(path, [animated](engine::GameObject& root) {
            auto& screen = content::ScreenTemplate::Build<T>(root, animated, kShow);
            screen.timeClose = kTimeClose;
            screen.contentText = &root.AddComponent<engine::Text>();
        });
    }
    template <typename T>
    void Open() {
        T* notice = GUIController::Ins().Open<T>();
        // A failed ASSERT leaves only this helper, not the test that called it; the test then
        // stops at its own count of closes.
        ASSERT_NE(notice, nullptr);
        shown = notice;
        // A reopened notice registers this a second time, and the test still expects a single
        // entry.
        notice->OnClose([this] { closes.push_back(engine::Time::unscaledTime() - openedAt); });
    }
    void Open(bool area) {
        if (area) {
            Open<game::NotiAreaGUIBrk_Qv>();
        } else {
            Open<game::NotifyGUIBrk_Qv>();
        }
    }
    float openedAt = 0.f;
    std::vector<float> closes;
    engine::Ref<HjExtension::GUI::BaseGUI> shown;
};

TEST_P(SelfClosingNotice, ClosesTimeCloseAfterItsLastShowAnimation) {
    const NoticeCase& c = GetParam();
    RegisterTemplate<game::NotifyGUIBrk_Qv>("GUI/NotifyGUIBrk_Qv", c.animated);
    RegisterTemplate<game::NotiAreaGUIBrk_Qv>("GUI/NotiAreaGUIBrk_Qv", c.animated);
    engine::Time::SetTimeScale(0.f);
    openedAt = engine::Time::unscaledTime();
    Open(c.area);
    if (c.reopenAt >= 0.f) {
        StepSeconds(c.reopenAt);
        Open(c.area);
    }
    // Every case ends 6 s after the first opening, well past the latest expected close at 2.2 +
    // 0.5 + 2 = 4.7 s, so a second close would be counted too.
    StepSeconds(6.0 - (c.reopenAt >= 0.f ? c.reopenAt : 0.f));
    ASSERT_EQ(closes.size(), 1u) << "a reopening cancels the pending close";
    EXPECT_NEAR(closes[0], c.closesAt, 0.05f);
    // The closed notice still exists and is only inactive, so the reference stays valid.
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->gameObject().activeSelf());
}

// The reopenings come while the first wait is still running. The area notice would have closed at
// 0.5 + 2 = 2.5 s and is reopened at 2.2 s; the one without animation would have closed at 2 s and
// is reopened at 1 s, which moves its close to 3 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelfClosingNotice,
    testing::Values(NoticeCase{"Notify", false, true, -1.f, kShow + kTimeClose},
                    NoticeCase{"NotifyReopened", false, true, 1.5f, 1.5f + kShow + kTimeClose},
                    NoticeCase{"NotifyWithoutAnimation", false, false, -1.f, kTimeClose},
                    NoticeCase{"AreaReopened", true, true, 2.2f, 2.2f + kShow + kTimeClose},
                    NoticeCase{"AreaWithoutAnimationReopened", true, false, 1.f, 1.f + kTimeClose}),
    [](const auto& test) { return std::string(test.param.name); });

// A plain TEST_F on the parameterised fixture has no parameter, so neither this test nor a helper
// it uses may call GetParam.
TEST_F(SelfClosingNotice, TextSetAfterOpeningShowsInTheOpenNotice) {
    RegisterTemplate<game::NotiAreaGUIBrk_Qv>("GUI/NotiAreaGUIBrk_Qv", true);
    auto* notice = GUIController::Ins().Open<game::NotiAreaGUIBrk_Qv>();
    ASSERT_NE(notice, nullptr);
    // One second is after the 0.5 s show animation and before the close at 2.5 s, so the text
    // changes while the notice is fully open.
    StepSeconds(1.0);
    notice->SetContent("Rare zone!");
    EXPECT_EQ(notice->contentText->text, "Rare zone!");
    EXPECT_TRUE(notice->gameObject().activeSelf());
}

}  // namespace
