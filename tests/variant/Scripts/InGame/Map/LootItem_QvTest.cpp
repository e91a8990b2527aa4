/*
 * Checks that a loot item remembers in the prefs that it was collected, under a key made from its
 * unique ID. The item reads that key at its start and hides itself if it was collected, so each
 * test prepares the prefs and the ID first and then steps a frame. Collecting writes the key at
 * once but leaves the object visible until a later start. An item with no ID has an empty key and
 * saves nothing.
 */
#include "variant/Scripts/InGame/Map/LootItem_Qv.h"

#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

using namespace engine;
using variant::LootItem_Qv;

namespace {

constexpr const char* kID = "0f8e3c2a9b7d41e6a5c4b3d2e1f0a9b8";
// A fixed prefix followed by the ID. The prefix alone is the key that items without an ID would
// share, so the last test checks that it is never written.
const std::string kKey = std::string("loot_collected_") + kID;

class LootItem_QvTest : public testsupport::EngineTest {
protected:
    // Loot as a scene builds it: hidden by nothing until its start.
    static LootItem_Qv& MakeLoot(const std::string& uniqueID) {
        GameObject& go = GameObject::Create("Chest");
        auto& id = go.AddComponent<foundation::Identificator>();
        id.UniqueID = uniqueID;
        auto& loot = go.AddComponent<LootItem_Qv>();
        loot.id = id;
        return loot;
    }
};

// With store false nothing is written and stored is ignored, which tells a missing key from a
// saved 0.
struct StoredCase {
    const char* name;
    bool store;
    int stored;
    bool shown;
    friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};
class LootItemStored : public LootItem_QvTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(LootItemStored, ShowsAtStartOnlyWhileNotCollected) {
    // The value has to be saved before the frame below, because the item looks at it only when it
    // starts.
    if (GetParam().store) PlayerPrefs::SetInt(kKey, GetParam().stored);
    LootItem_Qv& loot = MakeLoot(kID);
    EXPECT_EQ(loot.collectKey(), kKey);
    StepFrame();
    EXPECT_EQ(loot.gameObject().activeSelf(), GetParam().shown);
    EXPECT_EQ(loot.IsCollected(), !GetParam().shown);
}
// Only a stored 1 counts as collected. A 2 leaves the item visible, so the check is for that exact
// value and not for anything above zero.
INSTANTIATE_TEST_SUITE_P(Cases, LootItemStored,
                         testing::Values(StoredCase{"Absent", false, 0, true},
                                         StoredCase{"Zero", true, 0, true}, StoredCase{"One", true, 1, false},
                                         StoredCase{"Two", true, 2, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LootItem_QvTest, ACollectedItemIsGoneFromTheSceneBuiltNextAndFromTheNextSession) {
    LootItem_Qv& loot = MakeLoot(kID);
    StepFrame();
    loot.Collect();
    EXPECT_EQ(PlayerPrefs::GetInt(kKey, -1), 1);
    EXPECT_TRUE(loot.gameObject().activeSelf()) << "it hides only at a start";
    // The objects of the old session are not used after this; what carries over is the saved key.
    // The second item has another ID and shows that the key hides its own item alone.
    Relaunch();
    LootItem_Qv& again = MakeLoot(kID);
    LootItem_Qv& other = MakeLoot("a1b2c3d4e5f60718293a4b5c6d7e8f90");
    StepFrame();
    EXPECT_FALSE(again.gameObject().activeSelf());
    EXPECT_TRUE(other.gameObject().activeSelf());
    // Taking the mark back writes a 0 and does not delete the key, which would have read as the -1
    // default.
    again.SetCollected(false);
    EXPECT_EQ(PlayerPrefs::GetInt(kKey, -1), 0);
}

// One key shared by every item without an ID would make them all go at once.
TEST_F(LootItem_QvTest, AnItemWithoutAnIDSaysSoStaysAndSavesNothing) {
    testsupport::LogCapture log;
    LootItem_Qv& blank = MakeLoot("");
    GameObject& bare = GameObject::Create("BareChest");
    // This item has no ID component at all, while the other has one with an empty ID. Both must
    // behave the same.
    LootItem_Qv& missing = bare.AddComponent<LootItem_Qv>();
    StepFrame();
    for (LootItem_Qv* loot : {&blank, &missing}) {
        EXPECT_TRUE(loot->gameObject().activeSelf());
        EXPECT_EQ(loot->collectKey(), "");
        loot->Collect();
        EXPECT_FALSE(loot->IsCollected());
    }
    EXPECT_EQ(log.Count("has no ID"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("loot_collected_"));
}

}  // namespace
