#include "foundation/Scripts/Datas/LockedFeatureData.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

using foundation::LockedFeatureData;

std::shared_ptr<LockedFeatureData> Item(const std::string& id, bool unlocked = false, bool owned = false) {
    auto item = std::make_shared<LockedFeatureData>();
    item->ID = id;
    item->DefaultUnlocked = unlocked;
    item->DefaultOwned = owned;
    return item;
}

// Records every event as "unlocked:ID" / "owned:ID" in order.
class Features : public testsupport::EngineTest {
protected:
    Features() {
        onUnlocked = LockedFeatureData::OnUnlocked.Subscribe(
            [this](const std::string& id) { events.push_back("unlocked:" + id); });
        onOwned = LockedFeatureData::OnOwned.Subscribe(
            [this](const std::string& id) { events.push_back("owned:" + id); });
    }
    std::vector<std::string> events;
    engine::Subscription onUnlocked, onOwned;
};

TEST_F(Features, FreshItemReadsItsDefaultsWithoutSavedKeys) {
    auto item = Item("skin_1", true, false);
    EXPECT_TRUE(item->IsUnlocked());
    EXPECT_FALSE(item->IsOwned());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("FEATURE_UNLOCKED_skin_1"));
}

TEST_F(Features, OwningALockedItemUnlocksItFirst) {
    auto item = Item("a");
    item->Own("shop");
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked:a", "owned:a"}));
    EXPECT_TRUE(item->IsOwned());
    EXPECT_TRUE(item->IsUnlocked());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FEATURE_OWNED_a"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FEATURE_UNLOCKED_a"), 1);
}

TEST_F(Features, ChainEventsComeBeforeTheOwnersAndItsFlagIsSavedLast) {
    auto a = Item("a", true), b = Item("b"), c = Item("c");
    a->FeaturesToUnlock = {b};
    a->FeaturesToOwn = {c};
    bool ownerSavedDuringChain = true;
    engine::Subscription probe = LockedFeatureData::OnOwned.Subscribe([&](const std::string& id) {
        if (id == "c") ownerSavedDuringChain = a->IsOwned();
    });
    a->Own("reward");
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked:b", "unlocked:c", "owned:c", "owned:a"}));
    EXPECT_FALSE(ownerSavedDuringChain);
    EXPECT_TRUE(b->IsUnlocked());
    EXPECT_FALSE(b->IsOwned());
    EXPECT_TRUE(c->IsOwned());
}

TEST_F(Features, OwningAgainRaisesEverythingAgainAndUnlockAlwaysRaises) {
    auto a = Item("a");
    a->Own("");
    events.clear();
    a->Own("");
    EXPECT_EQ(events, (std::vector<std::string>{"owned:a"}));  // already unlocked: no unlock step
    a->Unlock();
    EXPECT_EQ(events.back(), "unlocked:a");
}

struct ResetCase {
    bool defaultUnlocked, defaultOwned;
};
class FeatureReset : public Features, public testing::WithParamInterface<ResetCase> {};

TEST_P(FeatureReset, LockAndResetWriteTheDefaultsBack) {
    auto a = Item("a", GetParam().defaultUnlocked, GetParam().defaultOwned);
    a->Own("");
    a->Lock();
    EXPECT_EQ(a->IsUnlocked(), GetParam().defaultUnlocked);
    EXPECT_TRUE(a->IsOwned());
    events.clear();
    a->ResetData();
    EXPECT_EQ(a->IsOwned(), GetParam().defaultOwned);
    EXPECT_EQ(a->IsUnlocked(), GetParam().defaultUnlocked);
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Defaults, FeatureReset,
                         testing::Values(ResetCase{false, false}, ResetCase{true, false},
                                         ResetCase{true, true}));

TEST_F(Features, OwnChainWithACycleStillEnds) {
    auto a = Item("a"), b = Item("b");
    a->FeaturesToOwn = {b};
    b->FeaturesToOwn = {a};
    testsupport::LogCapture log;
    a->Own("");
    EXPECT_TRUE(a->IsOwned());
    EXPECT_TRUE(b->IsOwned());
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked:a", "unlocked:b", "owned:b", "owned:a"}));
    EXPECT_TRUE(log.Contains("leads back to itself"));
    b->FeaturesToOwn.clear();  // break the shared cycle so it is freed
}

// A subclass's own logic runs for chained items too.
class CountingFeature : public LockedFeatureData {
public:
    int owns = 0;
    void Own(std::string_view placement) override {
        ++owns;
        lastPlacement = std::string(placement);
        LockedFeatureData::Own(placement);
    }
    std::string lastPlacement = "unset";
};

TEST_F(Features, ChainsOwnThroughTheVirtualOperationWithAnEmptyPlacement) {
    auto a = Item("a");
    auto sub = std::make_shared<CountingFeature>();
    sub->ID = "sub";
    a->FeaturesToOwn = {sub};
    a->Own("shop");
    EXPECT_EQ(sub->owns, 1);
    EXPECT_EQ(sub->lastPlacement, "");
}

}  // namespace
