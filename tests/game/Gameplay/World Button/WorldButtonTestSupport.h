/*
 * Builds the scene that the world button tests share and creates points in it. The constructor's
 * order matters: templates are registered before any is looked up, and the manager has its parent
 * and canvas, and the world its loader, before the first frame runs. The base class is complete
 * before a derived fixture's members are initialised, so those can call MakePoint.
 */
#pragma once

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Packages/Extension/TransformFollower/TransformFollowerManager.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace worldbuttontest {

// The follower canvas and manager of a world scene, the game's button templates, a current world with
// 50 money and a character to stand in the points' volumes.
class WorldButtonTest : public testsupport::GameDataTest {
protected:
    WorldButtonTest() {
        content::RegisterAll();
        engine::GameObject& canvasObject = engine::GameObject::Create("WorldFollowerCanvas");
        auto& canvas = canvasObject.AddComponent<engine::Canvas>();
        engine::GameObject& parentObject = engine::GameObject::Create("Followers");
        parentObject.transform().SetParent(canvasObject.transform(), false);
        auto& parent = engine::RectTransform::Of(parentObject);
        auto& manager = canvasObject.AddComponent<HjExtension::GUI::TransformFollowerManager>();
        manager.worldFollowerParent = parent;
        manager.mainCavas = canvas;
        world = MakeWorld("w");
        AddLoader(world);
        data = &Add<game::DataManagerBrk_Qv>("DataManager");
        StepFrame();
    }

    // T needs a followerTemplate member. It is set before the caller can run a frame, and the
    // point belongs to its game object, so the caller must not delete it.
    template <typename T>
    T& MakePoint(const char* templatePath, const char* name = "Point") {
        auto& point = engine::GameObject::Create(name).AddComponent<T>();
        point.followerTemplate = engine::Prefab::Find(templatePath);
        return point;
    }

    engine::CharacterController& character =
        engine::GameObject::Create("Character").AddComponent<engine::CharacterController>();
    // Shared with the loader, so money or strength changed through this pointer changes the
    // current world.
    std::shared_ptr<game::WorldDataBrk_Qv> world;
    game::DataManagerBrk_Qv* data = nullptr;
};

}  // namespace worldbuttontest
