/*
 * Gives a world its strength stand and the screen canvas for buttons that follow world objects.
 * BuildWorldButtons makes the canvas first and then the stand, while BuildFollowerCanvas also
 * serves callers that want no stand. The stand holds a template for its button, and the canvas
 * supplies the parent for followers.
 */
#include "content/Builders/WorldButtons.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Packages/Extension/TransformFollower/TransformFollowerManager.h"
#include "game/Gameplay/World Button/UpgradeStrengthPointBrk_Qv.h"

namespace content {

using namespace engine;

namespace {

// Above the play screen, whose movement area covers the whole screen.
constexpr int kFollowerSortingOrder = 1;
constexpr Vector3 kStandSize{2.f, 1.f, 2.f};
const Color kStandColour{0.85f, 0.3f, 0.85f};

// East of the field, in the walkway every road to the houses passes.
void BuildStrengthStand(const ModeWorldLayout& layout) {
    GameObject& stand = GameObject::Create(kStrengthStandName);
    // Two units past the field's edge: a field 20 wide puts the centre at x = 12 and the near side
    // at 11. Half the height lifts the box so that it rests on the ground.
    stand.transform().SetPosition({layout.fieldSize.x * 0.5f + 2.f, kStandSize.y * 0.5f, 0.f});
    auto& volume = stand.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(kStandSize);
    GameObject& look = CreateChild(stand, "Look");
    // The offset is from the stand's centre at height 0.5, so the plate's own centre lands at 0.05
    // and its 0.1 thickness lies on the ground.
    look.transform().SetLocalPosition({0.f, -kStandSize.y * 0.5f + 0.05f, 0.f});
    AddLook(look, Primitive::Box, {kStandSize.x, 0.1f, kStandSize.z}, kStandColour);
    auto& point = stand.AddComponent<game::UpgradeStrengthPointBrk_Qv>();
    point.followerTemplate = Prefab::Find(kUpgradeStrengthButtonPrefab);
}

}  // namespace

void BuildFollowerCanvas() {
    GameObject& root = GameObject::Create(kWorldFollowerCanvasName);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = kFollowerSortingOrder;
    GameObject& followers = CreateChild(root, "Followers");
    auto& parent = RectTransform::Of(followers);
    // Anchors at opposite corners with no extra size make the parent cover the whole canvas.
    parent.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    parent.SetSizeDelta({0.f, 0.f});
    auto& manager = root.AddComponent<HjExtension::GUI::TransformFollowerManager>();
    manager.worldFollowerParent = parent;
    manager.mainCavas = canvas;
}

void BuildWorldButtons(const ModeWorldLayout& layout) {
    BuildFollowerCanvas();
    BuildStrengthStand(layout);
}

}  // namespace content
