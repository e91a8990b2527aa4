/*
 * Follows a coin from the pool to its collector and back. The collector takes a coin from its
 * template in the first frame and puts it under coinParent, or under itself if there is none; the
 * player's touch returns the coin, plays the sound, raises OnCollected and hides the collector.
 * Touches come from PlayerTriggerManager_Qv::Check, which a small driver component calls each
 * frame, so moving the player and stepping one frame is enough to cause one.
 */
#include "variant/Scripts/InGame/Map/CoinCollect_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "tests/variant/VariantCharacterSupport.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"

using namespace engine;
using namespace variant;
using varianttest::MakeBox;

namespace {

constexpr const char* kCoinPath = "Tests/Variant/Coin";

// Checks once a frame, as the player's update does.
class CheckDriver : public Component {
public:
    // Assigned only after AddComponent has returned, so Update has to accept it being unset.
    Ref<PlayerTriggerManager_Qv> manager;

protected:
    void Update() override {
        if (manager) manager->Check();
    }
};

// A player at the origin and a coin 3 m ahead, shown under a point that is scaled up, as a scene might.
class CoinCollect_QvTest : public varianttest::AudioTest {
protected:
    CoinCollect_QvTest() {
        // The collector finds its template by this path, so the prefab has to be registered before
        // Prefab::Find is called below.
        Prefab::Register(kCoinPath, [](GameObject& root) { root.AddComponent<Coin_Qv>(); });
        auto& go = GameObject::Create("Player");
        auto& capsule = go.AddComponent<CharacterController>();
        capsule.center = {0.f, 1.f, 0.f};
        player = &go.AddComponent<Player_Qv>();
        auto& triggers = go.AddComponent<PlayerTriggerManager_Qv>();
        triggers.player = player;
        triggers.controller = capsule;
        go.AddComponent<CheckDriver>().manager = triggers;
        GameObject& coins = GameObject::Create("Coins");
        collector =
            &MakeBox("CoinCollect", {0.f, 1.f, 3.f}, {1.f, 2.f, 1.f}, true).AddComponent<CoinCollect_Qv>();
        // The true keeps the world position, so the trigger stays 3 m ahead; the point below is
        // attached with false and so sits at the collector's own origin.
        collector->transform().SetParent(coins.transform(), true);
        GameObject& point = GameObject::Create("CoinPoint");
        point.transform().SetParent(collector->transform(), false);
        point.transform().SetLocalScale({2.f, 2.f, 2.f});
        collector->coinParent = point.transform();
        collector->coinTemplate = Prefab::Find(kCoinPath);
        collector->collectSound = sound;
        collected = CoinCollect_Qv::OnCollected.Subscribe([this](CoinCollect_Qv&) { ++count; });
    }
    // Moves the player at once instead of walking, then gives the driver one frame to run Check.
    // Nothing between the two positions is touched.
    void WalkTo(float z) {
        player->transform().SetPosition({0.f, 0.f, z});
        StepFrame();
    }

    AudioClipPtr sound = Clip("coin_collect");
    Player_Qv* player = nullptr;
    CoinCollect_Qv* collector = nullptr;
    Subscription collected;
    int count = 0;
};

TEST_F(CoinCollect_QvTest, ShowsAPooledCoinUntilTheFirstTouchThenHidesForGood) {
    StepFrame();
    // A plain pointer is kept because the touch clears collector->coin, and the coin itself is
    // still needed to see that it went back to the pool.
    Coin_Qv* coin = collector->coin.get();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform().parent(), collector->coinParent.get());
    EXPECT_EQ(coin->transform().localScale(), Vector3::one) << "its own size, whatever the point's";
    EXPECT_EQ(coin->transform().position(), Vector3(0.f, 1.f, 3.f));

    // The trigger is 1 deep round z = 3, so it spans 2.5 to 3.5 and 2.8 is inside; -5 further down
    // is well out of it.
    WalkTo(2.8f);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Playing(sound), 1);
    EXPECT_FALSE(collector->gameObject().activeSelf());
    EXPECT_TRUE(collector->IsSpent());
    EXPECT_FALSE(collector->coin);
    EXPECT_TRUE(coin->IsInPool()) << "handed back, not destroyed with the collector";

    // Leaving and coming back would be a fresh entry for a live trigger, so the count staying at 1
    // shows that the collector is spent.
    WalkTo(-5.f);
    WalkTo(2.8f);
    collector->OnPlayerEnter(*player);  // a second call, as two colliders at once would make
    StepSeconds(1.5);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Playing(sound), 0) << "the one sound ended and no other began";
}

TEST_F(CoinCollect_QvTest, TheNextCollectorShowsTheCoinTheLastOneGaveBack) {
    StepFrame();
    // Compared by address with the next collector's coin: an equal pointer means the pooled object
    // was reused, not that a similar one was made.
    const Coin_Qv* first = collector->coin.get();
    WalkTo(2.8f);
    // Created after the first coin is back in the pool, since otherwise the pool would have none
    // to give again. Its trigger spans z 7.5 to 8.5, so the player standing at 2.8 does not spend
    // it.
    auto& next = MakeBox("NextCoin", {0.f, 1.f, 8.f}, {1.f, 2.f, 1.f}, true).AddComponent<CoinCollect_Qv>();
    next.coinTemplate = Prefab::Find(kCoinPath);
    StepFrame();
    EXPECT_EQ(next.coin.get(), first);
    ASSERT_TRUE(next.coin);
    EXPECT_TRUE(next.coin->gameObject().activeInHierarchy()) << "shown under its new collector";
    EXPECT_EQ(next.coin->transform().parent(), &next.transform()) << "without a point, on the collector";
}

TEST_F(CoinCollect_QvTest, WithoutATemplateItSaysSoAndShowsNoCoin) {
    // Cleared before the first frame, the one in which the coin is taken. The log capture likewise
    // has to be in place before that frame to see the message.
    collector->coinTemplate = {};
    testsupport::LogCapture log;
    StepFrame();
    EXPECT_FALSE(collector->coin);
    EXPECT_EQ(log.Count("has no coin template"), 1);
    WalkTo(2.8f);
    EXPECT_EQ(count, 1) << "a touch still spends it";
    EXPECT_FALSE(collector->gameObject().activeSelf());
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
