#include "game/Data/GameNotice.h"

#include <gtest/gtest.h>

#include "content/Builders/ScreenTemplate.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/NotifyGUIBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {

// Notices raised by data and gameplay, shown by the app manager.
using GameNoticeTest = testsupport::GameDataTest;

TEST_F(GameNoticeTest, ADataRecordsNoticeReachesTheNoticeScreenThroughTheAppManager) {
    engine::Prefab::Register("GUI/NotifyGUIBrk_Qv", [](engine::GameObject& root) {
        auto& notice = content::ScreenTemplate::Build<game::NotifyGUIBrk_Qv>(root, false);
        notice.contentText = &root.AddComponent<engine::Text>();
    });
    testsupport::LogCapture logs;
    auto world = MakeWorld("lava");
    AddLoader(world);
    // Without the app manager the refusal is still logged, and no screen opens.
    EXPECT_FALSE(world->Spend(world->Money() + BigNumber(1.0)));
    EXPECT_TRUE(logs.Contains("[Notify] NOT ENOUGH MONEY!"));
    EXPECT_EQ(engine::FindObjectOfType<game::NotifyGUIBrk_Qv>(), nullptr);

    auto& app = AddAppManager();
    logs.Clear();
    game::GameNotice::Show("Full slot!");
    EXPECT_EQ(app.LastNotice(), "Full slot!");
    auto* notice = HjExtension::GUI::GUIController::Ins().Open<game::NotifyGUIBrk_Qv>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->contentText->text, "Full slot!");
    // The player reads it once, so the console says it once at the info level.
    int infoLines = 0;
    for (const std::string& line : logs.At(engine::LogLevel::Info))
        infoLines += line == "[Notify] Full slot!" ? 1 : 0;
    EXPECT_EQ(infoLines, 1);
}

}  // namespace
