/*
 * Checks that the drop and teleport controls of three play screens answer a tap while the player
 * carries a worker. The fixture creates the data manager and a small world, then the player and
 * the screen from their prefabs, and hands the player a test worker that counts its drops. Ad
 * requests are caught by a subscription that stores their placement names. The same test runs once
 * for each screen prefab.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CollectableWorker.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "publisher/Ads/AdManager.h"
#include "support/GameDataTest.h"
#include "support/InputDriver.h"

namespace {

// A field worker the player holds, not yet stolen away; it notes when it is put down.
class HeldWorker : public game::CollectableWorker {
public:
    // A count rather than a flag, so a worker put down twice by one tap shows up as 2.
    int drops = 0;
    void EnterSlot(engine::Transform& slot) override { transform().SetParent(slot); }
    bool HasCurrentSlot() const override { return false; }
    bool BeStealed() const override { return false; }
    void BackToLastSlot() override {}
    void BeDrop(engine::Transform&) override { ++drops; }
    std::string DataID() const override { return "w1"; }
};

struct HudCase {
    const char* name;
    const char* prefab;
};

// A mode's real play screen over the real player, who carries a field worker, so the screen shows its
// drop and teleport controls.
class CarryControls : public testsupport::GameDataTest, public testing::WithParamInterface<HudCase> {
protected:
    CarryControls() {
        content::RegisterAll();
        Add<game::DataManagerBrk_Qv>("DataManager");
        AddLoader(MakeWorld("w"));
        player = engine::Instantiate<game::PlayerBrk_Qv>(engine::Prefab::Find(content::kPlayerPrefab));
        hud = engine::Instantiate(engine::Prefab::Find(GetParam().prefab));
        worker = &engine::GameObject::Create("Worker").AddComponent<HeldWorker>();
        // The worker is collected before the first frame is stepped, so the screen already finds
        // the player carrying when it first runs.
        player->workerCollector->Collect(worker);
        asks = publisher::AdManager::OnCallShowAds.Subscribe(
            [this](std::string, std::string placement, bool) { placements.push_back(placement); });
        StepFrame();
    }
    engine::GameObject& Control(const char* name) const {
        engine::Transform* control = hud->transform().Find(name);
        EXPECT_NE(control, nullptr) << name;
        return control->gameObject();
    }

    game::PlayerBrk_Qv* player = nullptr;
    engine::GameObject* hud = nullptr;
    HeldWorker* worker = nullptr;
    // This initializer runs before the constructor body, so the ad manager exists before the
    // player and the screen are created.
    publisher::AdManager& ads = AddAdManager();
    std::vector<std::string> placements;
    // Declared after placements and so destroyed before it, since members go in reverse order; the
    // handler writes to that vector.
    engine::Subscription asks;
};

// Teleport is tapped first because dropping the worker ends the carrying that both controls depend
// on. Asking for the video must leave the worker in hand, hence the drop count of 0 in between.
TEST_P(CarryControls, TappingThemDropsTheWorkerAndAsksForTheTeleportVideo) {
    ASSERT_NE(hud, nullptr);
    engine::GameObject& tele = Control("TeleButton");
    engine::GameObject& drop = Control("DropButton");
    ASSERT_TRUE(tele.activeInHierarchy() && drop.activeInHierarchy()) << "shown while carrying";

    testsupport::InputDriver::Tap(tele);
    StepFrame();
    EXPECT_EQ(placements, std::vector<std::string>{"teleport_to_base"});
    EXPECT_EQ(worker->drops, 0);

    testsupport::InputDriver::Tap(drop);
    StepFrame();
    EXPECT_EQ(worker->drops, 1);
    EXPECT_EQ(player->workerCollector->CollectedWorker, nullptr);
    // A few more frames would bring out a request sent late or repeated. The total of 1 also shows
    // that the drop tap asked for no video.
    StepFrames(3);
    EXPECT_EQ(placements.size(), 1u) << "one tap, one request";
}

// The last argument turns each case's name into the end of the test name, such as "/Lava".
// GoogleTest needs these names to be unique and made of plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(PlayScreens, CarryControls,
                         testing::Values(HudCase{"Lava", "GUI/PlayGUIBrk_Qv"},
                                         HudCase{"Jump", "GUI/PlayGUI_Qv"},
                                         HudCase{"Roller", "GUI/PlayGUI_Jv"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
