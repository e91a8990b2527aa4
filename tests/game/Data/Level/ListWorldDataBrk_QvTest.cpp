/*
 * Checks how a world list turns the saved selected_world_id into a world. With nothing saved the
 * default is selected; a saved ID that the list lacks gives null from GetCurrentWorld and the
 * default from GetCurrentWorldOrDefault. A list whose default is not among its own worlds does not
 * load at all.
 */
#include "game/Data/Level/ListWorldDataBrk_Qv.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "support/ContentTest.h"

namespace {

class WorldList : public testsupport::ContentTest {
protected:
    // Datas and defaultWorld refer to worlds by asset path, while the selection is saved by ID:
    // Worlds/jump is selected as "jump".
    std::shared_ptr<game::ListWorldDataBrk_Qv> Load() {
        Write("Worlds/lava", R"({"ID": "lava", "IsLvMode": true})");
        Write("Worlds/jump", R"({"ID": "jump"})");
        Write("List",
              R"({"ID": "worlds", "Datas": ["Worlds/lava", "Worlds/jump"], "defaultWorld": "Worlds/lava"})");
        return engine::Resources::Load<game::ListWorldDataBrk_Qv>("List");
    }
};

TEST_F(WorldList, SelectionDefaultsToTheDefaultWorld) {
    const auto list = Load();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->SelectedWorldID(), "lava");
    list->SetSelectedWorldID("jump");
    EXPECT_EQ(engine::PlayerPrefs::GetString("selected_world_id"), "jump");
    EXPECT_EQ(list->GetCurrentWorld()->ID, "jump");
}

TEST_F(WorldList, SavedWorldThatIsGonePlaysTheDefaultAndKeepsTheSave) {
    const auto list = Load();
    engine::PlayerPrefs::SetString("selected_world_id", "volcano");
    EXPECT_EQ(list->GetCurrentWorld(), nullptr);
    // Capturing starts after the plain lookup, so the count covers just the two fallback calls, of
    // which the second must stay silent.
    testsupport::LogCapture log;
    EXPECT_EQ(list->GetCurrentWorldOrDefault()->ID, "lava");
    EXPECT_EQ(list->GetCurrentWorldOrDefault()->ID, "lava");
    EXPECT_EQ(log.Count("selected_world_id"), 1) << "logged once";
    // The fallback must not overwrite the save, or the player's choice would be lost for good.
    EXPECT_EQ(engine::PlayerPrefs::GetString("selected_world_id"), "volcano");
}

// The moon world exists as an asset, so the refusal comes from its absence in Datas and not from a
// missing file.
TEST_F(WorldList, DefaultWorldOutsideTheListIsRefused) {
    Write("Worlds/moon", R"({"ID": "moon"})");
    Write("Bad", R"({"ID": "worlds", "Datas": [], "defaultWorld": "Worlds/moon"})");
    EXPECT_THROW(engine::Resources::Load<game::ListWorldDataBrk_Qv>("Bad"), engine::ResourceError);
}

}  // namespace
