/*
 * Dresses a character with the shop's real items and checks that the resulting models can be drawn
 * and animated. Items loads a shop list and casts its entries to the wanted kind, and Drawable
 * looks for a renderer with a sized look. The first test goes through the skins, putting on an
 * outfit before each change of model. The second checks the animation controller against the rig,
 * then plays an attack and counts its hits.
 */
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/Builders/Look.h"
#include "content/Content.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Player/WeaponData_Qv.h"
#include "game/Player/WingData_Qv.h"
#include "game/Roller/RollerData.h"
#include "support/EngineTest.h"

namespace {

// The real skins, skates, wings and weapons, worn by a character as the game does.
class CharacterTemplates : public testsupport::EngineTest {
protected:
    CharacterTemplates() {
        content::RegisterAll();
        graphic = &engine::GameObject::Create("Hero").AddComponent<game::CharacterGraphicBrk_Qv>();
    }
    template <typename Kind>
    static std::vector<std::shared_ptr<const Kind>> Items(const std::string& list) {
        std::vector<std::shared_ptr<const Kind>> out;
        auto loaded = engine::Resources::Load<game::ListShopDataBrk_Qv>(
            std::string(game::DataManagerBrk_Qv::kListRoot) + "/" + list);
        // A list that fails to load is reported by name and comes back empty, so the caller's own
        // checks still run.
        EXPECT_NE(loaded, nullptr) << list;
        if (!loaded) return out;
        // An entry of another kind turns into a null pointer and is kept, so the result is as long
        // as the list and an index means the same item in both.
        for (const auto& item : loaded->Datas) out.push_back(std::dynamic_pointer_cast<const Kind>(item));
        return out;
    }
    // Some renderer below carries a primitive look of a real size.
    static bool Drawable(const engine::Component& c) {
        // One fitting renderer is enough, and inactive ones count too. Only the x of the size is
        // looked at, and a renderer without a material is skipped.
        for (const auto* renderer : c.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const auto& material = renderer->sharedMaterial();
            if (material && material->GetVector(content::kLookSize).x > 0.f) return true;
        }
        return false;
    }
    game::CharacterGraphicBrk_Qv* graphic = nullptr;
};

TEST_F(CharacterTemplates, EverySkinWearsEveryOutfitItemAndCanBeDrawn) {
    testsupport::LogCapture log;
    const auto skins = Items<game::SkinDataBrk_Qv>("Skins");
    const auto rollers = Items<game::RollerData>("Rollers");
    const auto wings = Items<game::WingData_Qv>("Wings");
    const auto weapons = Items<game::WeaponData_Qv>("Weapons");
    ASSERT_FALSE(skins.empty());
    for (size_t i = 0; i < skins.size(); ++i) {
        SCOPED_TRACE(skins[i]->ID);
        // The remainder wraps the index, so shorter lists repeat: with three skates, skins 0 to 4
        // get skates 0, 1, 2, 0 and 1.
        graphic->SetRollerSkate(rollers[i % rollers.size()]);
        graphic->SetWing(wings[i % wings.size()]);
        graphic->EquipWeapon(weapons[i % weapons.size()]);
        // The model changes last on purpose: the new one has to take over the outfit already
        // chosen, which the checks below read from the model.
        graphic->ChangeModel(skins[i]);
        ASSERT_TRUE(graphic->Model);
        const game::CharacterModelBrk_Qv& model = *graphic->Model;
        EXPECT_TRUE(Drawable(model));
        ASSERT_TRUE(model.animator);
        EXPECT_TRUE(model.animator->animator->runtimeAnimatorController());
        // These slots are the places other objects attach to, so a skin lacking one would leave
        // something with nowhere to hang.
        EXPECT_TRUE(model.StealSlot && model.InforAnchor && model.WingSlot && model.SpringSlot);
        ASSERT_EQ(model.currentRollerSkate.size(), 2u);
        for (const auto& skate : model.currentRollerSkate) EXPECT_TRUE(Drawable(*skate));
        ASSERT_TRUE(model.currentWing);
        EXPECT_TRUE(Drawable(*model.currentWing));
        // The weapon is looked for as the item held in the model's hand storage. Each pointer is
        // checked before the next one is read through it.
        ASSERT_TRUE(model.HandStorage_Qv && model.HandStorage_Qv->HoldingItem);
        EXPECT_TRUE(Drawable(*model.HandStorage_Qv->HoldingItem));
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Every parameter the rig writes exists in the controller with its kind, so no write is dropped.
TEST_F(CharacterTemplates, ControllerHoldsEveryRigParameterAndTheSwingHitsOnce) {
    graphic->ChangeModel(Items<game::SkinDataBrk_Qv>("Skins").front());
    game::CharacterAnimatorBrk_Qv& rig = *graphic->Model->animator;
    std::set<std::string> names;
    for (const auto& p : rig.animator->runtimeAnimatorController()->parameters) names.insert(p.name);
    // This loop checks the names alone. The writes further down and the captured log cover the
    // rest.
    for (const char* name : {"MoveSpeed", "State", "DieType", "ChangeState", "LandingType", "Landing", "Jump",
                             "Climb", "Action", "ActionType", "VehicleType", "CarryType"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    // Capturing starts only now, so messages from loading and dressing the model do not mix with
    // those of the writes under test.
    testsupport::LogCapture log;
    int hits = 0;
    rig.SetMoveSpeed(1.f);
    rig.ChangeState(game::AnimationState::Falling);
    // Only the middle callback is given, the one that reports the hit; the two around it are left
    // null.
    rig.Action(
        game::ActionType::Attack, nullptr, [&] { ++hits; }, nullptr);
    StepSeconds(1.0);
    // Equality catches both a swing that never hits and one that reports its hit twice. One second
    // must also be enough for the action to finish.
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(rig.IsDoingAction);
    EXPECT_FALSE(log.Contains("parameter")) << "no write missed its parameter";
}

}  // namespace
