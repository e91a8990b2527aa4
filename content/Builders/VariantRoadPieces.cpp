#include "content/Builders/VariantRoadPieces.h"

#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "variant/Scripts/InGame/Map/EnvironmentForce_Qv.h"
#include "variant/Scripts/InGame/Map/MoveObject_Qv.h"
#include "variant/Scripts/InGame/Map/MovingZone_Qv.h"
#include "variant/Scripts/InGame/Map/TeleportGate_Qv.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kPieceSpacing = 8.f;  // between the pieces' centres along the road
// A climbable ledge is higher than a step and lower than a jump's reach.
constexpr float kLedgeHeight = 1.6f;
constexpr float kTowerHeight = 3.f;
constexpr float kPlatformTravel = 3.f;  // either way from its middle
constexpr float kDeckHeight = 0.25f;    // under a character's step
constexpr float kRideZoneHeight = 1.6f;
constexpr float kPlatformPass = 3.f;  // seconds one way
constexpr float kWindForce = 12.f;
constexpr Color kStone{0.55f, 0.55f, 0.6f, 1.f};
constexpr Color kWood{0.6f, 0.4f, 0.2f, 1.f};
constexpr Color kWind{0.7f, 0.9f, 1.f, 0.25f};
constexpr Color kGate{0.6f, 0.2f, 0.9f, 0.5f};

// A trigger volume, drawn when it has a colour.
GameObject& CreateTrigger(GameObject& parent, const std::string& name, Vector3 localCenter, Vector3 size,
                          const Color* colour = nullptr) {
    GameObject& volume = CreateChild(parent, name);
    volume.transform().SetLocalPosition(localCenter);
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.isTrigger = true;
    if (colour) AddLook(volume, Primitive::Box, size, *colour);
    return volume;
}

// A tower with its ladder on the face towards the road; the ladder stands on the ladder layer, which only
// the ladder ray sees.
void BuildLadder(GameObject& blocks, GameObject& pieces, Vector3 at) {
    const Vector3 tower{3.f, kTowerHeight, 3.f};
    CreateBlock(blocks, "LadderTower", at + Vector3(0.f, kTowerHeight / 2.f, 0.f), tower, kStone);
    GameObject& ladder =
        CreateBlock(pieces, "Ladder", at + Vector3(0.f, kTowerHeight / 2.f, -tower.z / 2.f - 0.1f),
                    {1.f, kTowerHeight, 0.2f}, kWood);
    ladder.SetLayer(kLadderLayer);
}

void BuildLedge(GameObject& blocks, Vector3 at) {
    CreateBlock(blocks, "Ledge", at + Vector3(0.f, kLedgeHeight / 2.f, 0.f), {4.f, kLedgeHeight, 3.f},
                kStone);
}

// A deck going to and fro along the road, low enough to step onto, with the volume over it that carries
// whoever stands there; a jump clears the volume.
void BuildMovingPlatform(GameObject& pieces, Vector3 at) {
    GameObject& root = CreateChild(pieces, "MovingPlatform");
    root.transform().SetLocalPosition(at);
    const float half = kDeckHeight / 2.f;
    GameObject& from = CreateChild(root, "From");
    from.transform().SetLocalPosition({-kPlatformTravel, half, 0.f});
    GameObject& to = CreateChild(root, "To");
    to.transform().SetLocalPosition({kPlatformTravel, half, 0.f});
    GameObject& deck = CreateBlock(root, "Deck", {0.f, half, 0.f}, {3.f, kDeckHeight, 3.f}, kWood);
    auto& mover = deck.AddComponent<variant::MoveObject_Qv>();
    mover.points = {from.transform(), to.transform()};
    mover.timeMove = kPlatformPass;
    GameObject& zone = CreateTrigger(deck, "RideZone", {0.f, half + kRideZoneHeight / 2.f, 0.f},
                                     {3.f, kRideZoneHeight, 3.f});
    zone.AddComponent<variant::MovingZone_Qv>().moveTransform = deck.transform();
}

// A strip of wind blowing along the road.
void BuildWind(GameObject& pieces, Vector3 at) {
    GameObject& wind =
        CreateTrigger(pieces, "WindStrip", at + Vector3(0.f, 1.5f, 0.f), {6.f, 3.f, 3.f}, &kWind);
    GameObject& arrow = CreateChild(wind, "Direction");
    arrow.transform().SetLocalRotation(engine::Quaternion::Euler(0.f, 90.f, 0.f));
    auto& force = wind.AddComponent<variant::EnvironmentForce_Qv>();
    force.direction = arrow.transform();
    force.constForce = kWindForce;
}

void BuildGate(GameObject& pieces, Vector3 at, Vector3 arrival) {
    GameObject& gate =
        CreateTrigger(pieces, "TeleportGate", at + Vector3(0.f, 1.5f, 0.f), {2.f, 3.f, 1.f}, &kGate);
    GameObject& point = GameObject::Create("TeleportArrival");
    point.transform().SetParent(pieces.transform(), false);
    point.transform().SetPosition(arrival);
    gate.AddComponent<variant::TeleportGate_Qv>().pointTele = point.transform();
}

}  // namespace

void BuildVariantRoadPieces(Vector3 start, Vector3 arrival) {
    GameObject& pieces = GameObject::Create(kVariantRoadPiecesName);
    // The solid ones are navigation input, so walkers go round them.
    GameObject& blocks = CreateChild(pieces, "Blocks");
    blocks.AddComponent<engine::NavMeshSource>();
    const auto at = [start](int i) {
        return start + Vector3(kPieceSpacing * static_cast<float>(i), 0.f, 0.f);
    };
    BuildLadder(blocks, pieces, at(0));
    BuildLedge(blocks, at(1));
    BuildMovingPlatform(pieces, at(2));
    BuildWind(pieces, at(3));
    BuildGate(pieces, at(4), arrival);
}

}  // namespace content
