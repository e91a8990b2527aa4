#include "foundation/Scripts/Datas/ListBaseData.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/Identificator.h"
#include "foundation/Scripts/Datas/LockedFeatureData.h"
#include "foundation/Scripts/Datas/QuantityData.h"
#include "foundation/Scripts/Datas/ThresholdConfig.h"
#include "support/ContentTest.h"

namespace {

using foundation::LockedFeatureData;

class PriceLevels : public foundation::BaseData {
public:
    std::vector<foundation::ThresholdConfig<foundation::BigNumber>> levels;
    std::vector<foundation::QuantityData<std::string>> rewards;
    void Deserialize(const engine::DataReader& r) override {
        BaseData::Deserialize(r);
        r.Read("levels", levels);
        r.Read("rewards", rewards);
    }
};

class Catalogue : public testsupport::ContentTest {};

TEST_F(Catalogue, LoadsRecordsByPathOrInlineWithLookupsByID) {
    Write("Datas/Items/Sword", R"({"ID": "sword", "Name": "Sword", "SortPriority": 2, "Avatar": "sword_icon",
                                   "DefaultUnlocked": true})");
    Write("Datas/_List/Items", R"({"ID": "items", "DataFolder": "Assets/Items",
        "Datas": ["Datas/Items/Sword", {"ID": "shield", "FeaturesToOwn": ["Datas/Items/Sword"]},
                  {"ID": "sword", "Name": "Second sword"}]})");
    auto list = engine::Resources::Load<foundation::ListBaseData<LockedFeatureData>>("Datas/_List/Items");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Datas.size(), 3u);
    EXPECT_EQ(list->DataFolder, "Assets/Items");
    auto sword = list->GetData("sword");
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->Name, "Sword");  // the earliest of two records with one ID
    EXPECT_EQ(sword->Avatar.name(), "sword_icon");
    EXPECT_EQ(sword->SortPriority, 2);
    EXPECT_TRUE(sword->IsUnlocked());
    EXPECT_TRUE(list->Has("shield"));
    EXPECT_FALSE(list->Has("bow"));
    EXPECT_EQ(list->GetData("bow"), nullptr);
    EXPECT_EQ(list->GetIndex(*list->Datas[2]), 0);
    LockedFeatureData bow;
    bow.ID = "bow";
    EXPECT_EQ(list->GetIndex(bow), -1);
    // The chain points at the shared asset, so owning the shield owns that very sword.
    EXPECT_EQ(list->GetData("shield")->FeaturesToOwn.at(0), sword);
    list->GetData("shield")->Own("");
    EXPECT_TRUE(sword->IsOwned());
}

TEST_F(Catalogue, BadFieldNamesTheFileAndField) {
    Write("Datas/_List/Broken", R"({"Datas": [{"ID": 5}]})");
    try {
        engine::Resources::Load<foundation::ListBaseData<LockedFeatureData>>("Datas/_List/Broken");
        FAIL();
    } catch (const engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Datas[0].ID"), std::string::npos) << e.what();
    }
}

TEST_F(Catalogue, GenericRecordsReadTheirFieldsAndAmountsStayAsAuthored) {
    Write("Datas/Prices", R"({"levels": [{"Level": 3, "Value": {"baseValue": 1500, "exponent": 0}}],
                              "rewards": [{"Data": "gem", "Quantity": 4}]})");
    auto prices = engine::Resources::Load<PriceLevels>("Datas/Prices");
    ASSERT_TRUE(prices);
    ASSERT_EQ(prices->levels.size(), 1u);
    EXPECT_EQ(prices->levels[0].Level, 3);
    EXPECT_DOUBLE_EQ(prices->levels[0].Value.baseValue, 1500);
    EXPECT_EQ(prices->levels[0].Value.exponent, 0);
    EXPECT_EQ(prices->rewards[0].Data, "gem");
    EXPECT_EQ(prices->rewards[0].Quantity, 4);
}

TEST_F(Catalogue, OwnChainsThatFormARingLoadAndOwnInFiniteTime) {
    Write("Datas/Ring/A", R"({"ID": "a", "FeaturesToOwn": ["Datas/Ring/B"]})");
    Write("Datas/Ring/B", R"({"ID": "b", "FeaturesToOwn": ["Datas/Ring/A"]})");
    testsupport::LogCapture log;
    auto a = engine::Resources::Load<LockedFeatureData>("Datas/Ring/A");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->FeaturesToOwn.size(), 1u);
    auto b = a->FeaturesToOwn[0];
    EXPECT_EQ(b->FeaturesToOwn.at(0), a);  // the ring closes on the same asset
    a->Own("");
    EXPECT_TRUE(a->IsOwned());
    EXPECT_TRUE(b->IsOwned());
    b->FeaturesToOwn.clear();  // break the ring so the assets are freed
}

TEST(Identificator, ResetIDGivesDistinct32DigitLowerHex) {
    foundation::Identificator a, b;
    a.ResetID();
    b.ResetID();
    EXPECT_EQ(a.UniqueID.size(), 32u);
    EXPECT_EQ(a.UniqueID.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a.UniqueID, b.UniqueID);
}

}  // namespace
