/*
 * Checks what a notice board shows of the coming or running event: its name, its picture at the
 * right size and a coloured countdown. The constructor sets up the quality colours and the cycle
 * before the board, then runs a frame so the board has filled itself from the first event. The
 * tests then set the remaining time or end phases and compare complete strings, colour markup
 * included.
 */
#include "game/Gameplay/Event/NoticeBoard_Qv.h"

#include <gtest/gtest.h>

#include "foundation/Scripts/Extensions/StringExtension.h"
#include "support/DayNightTest.h"

namespace {

// A board with its texts and icon, an app manager that colours the qualities, and a cycle of a day of
// 60 s and a night of 30 s over two events, the second with a big picture.
class NoticeBoard : public testsupport::DayNightTest {
protected:
    NoticeBoard() {
        auto& app = AddAppManager();
        // One colour per quality, white by default. Just the entries of the two events differ, so
        // a countdown that looked up the wrong quality would come out in another colour.
        app.qualityColors.assign(game::kWorkerQualityLavaCount, engine::Color::white);
        app.qualityColors[5] = lavaColor;
        app.qualityColors[6] = heavenColor;
        events = MakeEvents(2);
        events->Datas[0]->Avatar = engine::Sprite::Named("LavaIcon");
        events->Datas[1]->AvtBig = true;
        manager = &AddDayTime(events);

        engine::GameObject& root = engine::GameObject::Create("Board");
        timeText = &engine::GameObject::Create("Time").AddComponent<engine::TextMesh>();
        nameText = &engine::GameObject::Create("Name").AddComponent<engine::TextMesh>();
        iconImg = &engine::GameObject::Create("Icon");
        icon = &iconImg->AddComponent<engine::SpriteRenderer>();
        board = &root.AddComponent<game::NoticeBoard_Qv>();
        board->timeText = engine::Ref<engine::TextMesh>(timeText);
        board->nameText = engine::Ref<engine::TextMesh>(nameText);
        board->icon = engine::Ref<engine::SpriteRenderer>(icon);
        board->iconImg = engine::Ref<engine::GameObject>(iconImg);
        StepFrame();
    }
    // Builds the expected text: the lead stays plain and the time alone is wrapped in the colour.
    static std::string Count(const char* lead, const char* time, engine::Color color) {
        return std::string(lead) + foundation::StringExtension::GetColorText(time, color);
    }

    const engine::Color lavaColor{1.f, 0.4f, 0.f, 1.f};
    const engine::Color heavenColor{0.9f, 0.9f, 0.2f, 1.f};
    std::shared_ptr<game::ListEventData> events;
    game::DayTimeManager_Qv* manager = nullptr;
    engine::TextMesh* timeText = nullptr;
    engine::TextMesh* nameText = nullptr;
    engine::GameObject* iconImg = nullptr;
    engine::SpriteRenderer* icon = nullptr;
    game::NoticeBoard_Qv* board = nullptr;
};

TEST_F(NoticeBoard, CountsDownToTheNightByDayAndToItsEndByNight) {
    EXPECT_EQ(nameText->text, "Event 0");
    EXPECT_EQ(icon->sprite.name(), "LavaIcon");
    EXPECT_EQ(iconImg->transform().localScale(), engine::Vector3::one * 5.f);
    // 125.9 s is 2 minutes and 5.9 seconds; the fraction is dropped, not rounded, which gives
    // 02:05.
    board->UpdateCycleTime(125.9f);
    EXPECT_EQ(timeText->text, Count("Start in: ", "02:05", lavaColor));

    manager->CycleTime = 20.f;
    // 20 s less 1.5 s leaves 18.5 s, shown as 00:18.
    StepSeconds(1.5);
    EXPECT_EQ(timeText->text, Count("Start in: ", "00:18", lavaColor));
    EndPhase(*manager);
    // Ten seconds into the 30 s night a little under 20 s remain, hence 00:19. The colour is still
    // the first event's, because its night is the one running.
    StepSeconds(10.0);
    EXPECT_EQ(timeText->text, Count("End in: ", "00:19", lavaColor));
}

TEST_F(NoticeBoard, ANightsEndShowsTheNextEvent) {
    EndPhase(*manager);
    // The first call ends the day and the second the night, so a new 60 s day begins. With the
    // fraction dropped, its first moments read 00:59.
    EndPhase(*manager);
    EXPECT_EQ(nameText->text, "Event 1");
    EXPECT_EQ(iconImg->transform().localScale(), engine::Vector3::one * 3.f)
        << "a big picture is shown smaller";
    EXPECT_EQ(timeText->text, Count("Start in: ", "00:59", heavenColor));
}

}  // namespace
