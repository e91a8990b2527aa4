/*
 * Tests loading JSON assets by path: a test writes a file, Load builds the typed object through
 * its own Deserialize, and later loads of the same path return that same object. A missing file
 * gives null and a logged error, while a file that exists but cannot be used throws a
 * ResourceError saying what is wrong.
 */
#include <fstream>

#include "engine/resources/Resources.h"
#include "support/ContentTest.h"

using namespace engine;

namespace {
// A plain struct nested inside an asset; the reader calls its Deserialize for each array element.
struct Reward {
    std::string id;
    int amount = 0;
    void Deserialize(const DataReader& r) {
        // A missing id is an error, whereas a missing amount keeps its default of 0.
        r.Required("id", id);
        r.Read("amount", amount);
    }
};

class ItemAsset : public ScriptableObject {
public:
    int price = 5;
    float weight = 1.f;
    bool rare = false;
    Vector3 offset;
    Color tint = Color::white;
    std::vector<Reward> rewards;
    // Stored in the JSON as a path and loaded along with the asset that refers to it.
    std::shared_ptr<ItemAsset> next;

    void Deserialize(const DataReader& r) override {
        r.Read("price", price);
        r.Read("weight", weight);
        r.Read("rare", rare);
        r.Read("offset", offset);
        r.Read("tint", tint);
        r.Read("rewards", rewards);
        r.Read("next", next);
    }
};

class Assets : public testsupport::ContentTest {};
}  // namespace

TEST_F(Assets, LoadsTypedFieldsOnceAndSharesTheAsset) {
    Write("Datas/Second", R"({"price": 9})");
    Write("Datas/First",
          R"({"price": 12, "weight": 0.5, "rare": true, "offset": [1, 2, 3], "tint": "#FF000080",
        "rewards": [{"id": "gem", "amount": 3}], "next": "Datas/Second"})");
    auto item = Resources::Load<ItemAsset>("Datas/First");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->name(), "First");
    EXPECT_EQ(item->price, 12);
    EXPECT_FLOAT_EQ(item->weight, 0.5f);
    EXPECT_TRUE(item->rare);
    EXPECT_EQ(item->offset, Vector3(1, 2, 3));
    EXPECT_NEAR(item->tint.a, 128.f / 255.f, 1e-6f);
    ASSERT_EQ(item->rewards.size(), 1u);
    EXPECT_EQ(item->rewards[0].amount, 3);
    ASSERT_TRUE(item->next);
    EXPECT_EQ(item->next->price, 9);
    // Pointer equality: the link and a direct load share one object, so a change through one is
    // seen through the other.
    EXPECT_EQ(item->next, Resources::Load<ItemAsset>("Datas/Second"));
    EXPECT_EQ(item, Resources::Load<ItemAsset>("Datas/First"));
}

TEST_F(Assets, MissingFileIsNullWithLoggedError) {
    testsupport::LogCapture log;
    EXPECT_EQ(Resources::Load<ItemAsset>("Datas/Nope"), nullptr);
    EXPECT_TRUE(log.Contains("Datas/Nope"));
}

struct BadCase {
    std::string text;
    std::string mustMention;
    // Keeps gtest's failure output short, since one case is more than 200,000 characters long.
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.text.substr(0, 60); }
};
class MalformedAsset : public Assets, public testing::WithParamInterface<BadCase> {};

TEST_P(MalformedAsset, ErrorNamesFileAndField) {
    Write("Datas/Bad", GetParam().text);
    try {
        Resources::Load<ItemAsset>("Datas/Bad");
        FAIL() << "expected a ResourceError";
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Datas/Bad.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().mustMention), std::string::npos) << e.what();
    }
}

// The number cases fail at different limits. 1e400 is beyond a double (about 1.8e308), so it fails
// even in a field the asset never reads. 1e300 fits a double but not a float (about 3.4e38), as
// does 1e39, and 18446744073709551615 is 2^64 - 1, far above an int. The bracket case needs a
// depth limit, because unbounded recursion over 100,000 levels could exhaust the stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedAsset,
    testing::Values(BadCase{R"({"price": "ten"})", "'price'"}, BadCase{R"({"offset": [1, 2]})", "'offset'"},
                    BadCase{R"({"rewards": [{"amount": 1}]})", "'rewards[0].id' is missing"},
                    BadCase{R"({"rewards": [{"id": "a", "amount": 1.5}]})", "rewards[0].amount"},
                    BadCase{R"({"tint": "#GG0000"})", "'tint'"},
                    BadCase{R"({"next": "Datas/Missing"})", "'next'"},
                    BadCase{R"({"price": 3,)", "not valid JSON"}, BadCase{R"([1, 2])", "top"},
                    BadCase{R"({"length": 1e400})", "range of a double"},
                    BadCase{R"({"weight": 1e300})", "'weight' is out of range"},
                    BadCase{R"({"price": 18446744073709551615})", "'price' is out of range"},
                    BadCase{R"({"offset": [0, 1e39, 0]})", "'offset[1]' is out of range"},
                    BadCase{R"({"tint": [1, 1e39, 0]})", "'tint'"},
                    BadCase{R"({"rewards": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
                            "nested deeper"}));

TEST_F(Assets, AFolderInPlaceOfTheFileIsAnErrorNotAMissingAsset) {
    // A directory with the asset's exact file name: the path exists, so reporting it as missing
    // would mislead.
    std::filesystem::create_directories(Resources::Root() / "Datas" / "Folder.json");
    try {
        Resources::Load<ItemAsset>("Datas/Folder");
        FAIL() << "expected a ResourceError";
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
}

TEST_F(Assets, LoadAllReadsAFolderInNameOrder) {
    // Written in reverse, so the result cannot match name order just by following creation order.
    Write("List/b", R"({"price": 2})");
    Write("List/a", R"({"price": 1})");
    auto all = Resources::LoadAll<ItemAsset>("List");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->price, 1);
    EXPECT_EQ(all[1]->price, 2);
}
