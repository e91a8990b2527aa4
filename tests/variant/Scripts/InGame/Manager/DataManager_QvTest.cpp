/*
 * Tests the data manager against JSON lists written to a temporary resources folder, covering the
 * loading order, a missing or malformed list and the relay of a skin put in use, and then its
 * saved settings and the wallet of watched videos. The list tests write the files first and add
 * the manager after, since it starts asking for them once frames are stepped. The wallet tests
 * need no lists: they set the saved count directly, spend through the manager and compare the
 * count, the callback and the simulated ad service's log.
 */
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/services/AdMediation.h"
#include "support/VariantTest.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/ListWorldData_Qv.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"

namespace {
using variant::DataManager_Qv;

// A data manager over lists written in the test's resources folder.
class DataManager : public testsupport::VariantTest {
protected:
    // The initializer saves the old root before the body replaces it, so the destructor can put it
    // back. The root is shared by the whole process, and a later test would otherwise look for its
    // resources in this test's folder.
    DataManager() : previousRoot(engine::Resources::Root()) { engine::Resources::SetRoot(temp() / "res"); }
    ~DataManager() override { engine::Resources::SetRoot(previousRoot); }

    // Takes a resource path without its extension and overwrites a file already there, which is
    // how a case below swaps a good list for a broken one. The folders are made first because an
    // output stream creates none.
    void Write(const std::string& path, const std::string& text) {
        const auto file = temp() / "res" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the manager can read it.
        std::ofstream(file) << text;
    }
    void WriteLists() {
        Write(Root() + "/Skins", R"({"ID": "skins", "Datas": [{"ID": "courier"}, {"ID": "diver"}]})");
        Write(Root() + "/Worlds", R"({"ID": "worlds", "Datas": [{"ID": "town", "Name": "VariantTown"}]})");
    }
    static std::string Root() { return DataManager_Qv::kListRoot; }
    DataManager_Qv& AddDataManager() { return Add<DataManager_Qv>("DataManager"); }

private:
    std::filesystem::path previousRoot;
};

TEST_F(DataManager, LoadsTheSkinsThenTheWorldsAndOnlyThenCountsAsLoaded) {
    WriteLists();
    auto& data = AddDataManager();
    int frames = 0;
    // The limit of ten frames turns a load that never ends into a failed assertion below instead
    // of a hang.
    while (!data.IsLoaded && frames < 10) {
        EXPECT_EQ(data.Worlds, nullptr) << "the worlds, asked last, arrive with the loaded flag";
        StepFrame();
        ++frames;
    }
    ASSERT_TRUE(data.IsLoaded);
    EXPECT_GE(frames, 2) << "each list is awaited before the next is asked for";
    ASSERT_NE(data.ShopSkins, nullptr);
    EXPECT_EQ(data.ShopSkins->Datas.size(), 2u);
    EXPECT_EQ(data.Worlds->GetCurrentWorld()->Name, "VariantTown");
    // No vehicle list is written, and loading still completes with this one left null.
    EXPECT_EQ(data.ShopVehicle, nullptr);
}

// Without both lists nothing can be played: the data never counts as loaded, and the missing one is named.
struct MissingCase {
    const char* name;
    const char* list;
    const char* broken;  // the file's text, or null to leave it out
    friend void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }
};
class DataManagerMissing : public DataManager, public testing::WithParamInterface<MissingCase> {};

TEST_P(DataManagerMissing, SaysWhichListAndNeverCountsAsLoaded) {
    const MissingCase& c = GetParam();
    WriteLists();
    const std::string path = Root() + "/" + c.list;
    // Both good lists are in place by now, so each case spoils exactly one of them. The broken
    // text is valid JSON with a number where the array belongs, and it has to be reported just
    // like an absent file.
    if (c.broken) {
        Write(path, c.broken);
    } else {
        std::filesystem::remove(temp() / "res" / (path + ".json"));
    }
    // The capture starts before the manager exists, so nothing logged during loading is missed.
    testsupport::LogCapture log;
    auto& data = AddDataManager();
    StepSeconds(1.0);
    EXPECT_FALSE(data.IsLoaded);
    EXPECT_TRUE(log.Contains("no list at '" + path + "'")) << path;
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

std::string CaseName(const testing::TestParamInfo<MissingCase>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerMissing,
    testing::Values(MissingCase{"NoWorlds", "Worlds", nullptr}, MissingCase{"NoSkins", "Skins", nullptr},
                    MissingCase{"BrokenWorlds", "Worlds", R"({"ID": "worlds", "Datas": 3})"}),
    CaseName);

TEST_F(DataManager, ASkinPutInUseIsRelayedAndOtherListsAreNot) {
    WriteLists();
    auto& data = AddDataManager();
    ASSERT_TRUE(StepUntil([&] { return data.IsLoaded; }, 1.0));
    std::vector<std::string> seen;
    auto sub = DataManager_Qv::OnChangeUsingSkin.Subscribe(
        [&](variant::SkinData_Qv* skin) { seen.push_back(skin ? skin->ID : "none"); });
    data.ShopSkins->Datas[1]->Use();
    // This skin belongs to a list the manager did not load, with another ID. A relay that
    // forwarded every skin put in use would add a second entry to what was seen.
    auto other = MakeSkins(1);
    other->ID = "vehicles";
    other->Datas[0]->Use();
    EXPECT_EQ(seen, (std::vector<std::string>{"diver"}));
}

TEST_F(DataManager, AFreshInstallsSettings) {
    // No frame is stepped in this test, so the settings have to be readable before any list is in.
    auto& data = AddDataManager();
    EXPECT_EQ(data.CurrentViewName(), "tps");
    EXPECT_EQ(DataManager_Qv::GetViewName(false), "fps");
    EXPECT_FLOAT_EQ(data.FOVSeting(), 0.5f);
    EXPECT_FLOAT_EQ(data.SensitiveSeting(), 0.5f);
    EXPECT_EQ(data.WatchCount(), 0);
    EXPECT_FALSE(data.CutscenePlayed());
    std::vector<float> fov;
    auto sub = DataManager_Qv::OnChangeFOV.Subscribe([&](float v) { fov.push_back(v); });
    data.SetFOVSeting(0.75f);
    EXPECT_EQ(fov, (std::vector<float>{0.75f}));
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("fov_seting"), 0.75f);
}

// The shared wallet of watched videos against an item's price in videos.
struct AdsCase {
    const char* name;
    // The count in the prefs before the purchase, and the price in videos.
    int saved, price;
    bool watchedToEnd;
    // How often the paid callback ran, the count left in the prefs, and how many ads the purchase
    // itself showed.
    int paid, counterAfter, adsShown;
};
class SpendAds : public testsupport::VariantTest, public testing::WithParamInterface<AdsCase> {};

TEST_P(SpendAds, PaysFromTheWalletOrWithOneVideo) {
    const AdsCase& c = GetParam();
    auto& ads = AddAdManager();
    // The first fullscreen ad must have come and gone before the purchase, or it could still cover
    // the screen and add its own line to the shown ads counted below.
    ASSERT_TRUE(StepUntil(
        [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); }, 20.0));
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
    services().ads.rewardedWatchedToEnd = c.watchedToEnd;
    auto& data = Add<DataManager_Qv>("DataManager");
    engine::PlayerPrefs::SetInt("unlock_watch_count", c.saved);
    std::vector<int> counts;
    auto sub = DataManager_Qv::OnUpdateWatchCount.Subscribe([&](int count) { counts.push_back(count); });
    // Ads shown during startup are in the same log, so only the growth from here on counts.
    const size_t shownBefore = ReadLines(engine::AdMediation::kFile, "show").size();
    int paid = 0;
    data.SpendAds(c.price, "skin_point", [&] { ++paid; });
    StepSeconds(7.0);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(data.WatchCount(), c.counterAfter);
    EXPECT_EQ(ReadLines(engine::AdMediation::kFile, "show").size() - shownBefore, size_t(c.adsShown));
    // A case that never writes the count leaves this empty, and reading the last element of an
    // empty vector is undefined.
    if (!counts.empty()) {
        EXPECT_EQ(counts.back(), c.counterAfter) << "each write is announced";
    }
}

std::string AdsName(const testing::TestParamInfo<AdsCase>& info) { return info.param.name; }
// With 3 saved and a price of 2, no ad is shown, the callback runs and 1 is left. With 1 saved,
// one video makes 2, which pays and leaves 0. With 0 saved, the video only raises the count to 1
// and nothing is paid yet.
INSTANTIATE_TEST_SUITE_P(Cases, SpendAds,
                         testing::Values(AdsCase{"BankedVideosPayAtOnce", 2, 2, true, 1, 0, 0},
                                         AdsCase{"MoreBankedThanThePrice", 3, 2, true, 1, 1, 0},
                                         AdsCase{"OneVideoPaysAPriceOfOne", 0, 1, true, 1, 0, 1},
                                         AdsCase{"TheFirstVideoOfTwoOnlyCounts", 0, 2, true, 0, 1, 1},
                                         AdsCase{"TheSecondVideoOfTwoPays", 1, 2, true, 1, 0, 1},
                                         AdsCase{"AnUnfinishedVideoChangesNothing", 0, 1, false, 0, 0, 1}),
                         AdsName);

}  // namespace
