/*
 * Builds a variant world's two offers: an object that carries the missed-offer timings, and a spot
 * where the player can get a worker. The spot has three trigger volumes of equal size in the same
 * place, one for the worker point and one for each of its two ad buttons. The point is handed both
 * buttons, the worker's data and template, the spawn point and the respawn delay, so it is the
 * part that ties them together.
 */
#include "content/Builders/VariantOffers.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"
#include "variant/Scripts/InGame/Map/GetWorkerPoint_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"
#include "variant/Scripts/InGame/Map/TriggerAdsButton_Qv.h"
#include "variant/Scripts/InGame/Map/WatchAdsButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerUtilities_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr Vector3 kSpotSize{2.4f, 2.5f, 2.4f};  // the stand-in volume, about a worker's buy area
const Color kPadColour{0.95f, 0.75f, 0.2f};

// A world button of kind T over the spot, with its own area the size of the spot.
template <typename T>
T& SpotButton(GameObject& point, const char* name) {
    GameObject& go = CreateChild(point, name);
    // Half of 2.5 lifts the centre by 1.25, so the volume stands on the ground and covers the same
    // space as the spot's own.
    go.transform().SetLocalPosition({0.f, kSpotSize.y * 0.5f, 0.f});
    auto& volume = go.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(kSpotSize);
    T& button = go.AddComponent<T>();
    button.area = go.AddComponent<variant::PlayerTriggerArea_Qv>();
    button.followerTemplate = Prefab::Find(kVariantTextButtonPrefab);
    return button;
}

void BuildAdWorkerPoint(const VariantOffersLayout& layout) {
    GameObject& root = GameObject::Create(kVariantAdWorkerPointName);
    root.transform().SetPosition(layout.pointPosition);
    GameObject& pad = CreateChild(root, "Pad");
    // Just clear of the ground, since a quad level with it would flicker.
    pad.transform().SetLocalPosition({0.f, 0.01f, 0.f});
    AddLook(pad, Primitive::Quad, {kSpotSize.x, 0.f, kSpotSize.z}, kPadColour);
    // The spot itself tells the point of the player's coming and going.
    GameObject& spot = CreateChild(root, "Spot");
    spot.transform().SetLocalPosition({0.f, kSpotSize.y * 0.5f, 0.f});
    auto& volume = spot.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(kSpotSize);
    auto& point = spot.AddComponent<variant::GetWorkerPoint_Qv>();
    point.data = Resources::Load<variant::WorkerData_Qv>(layout.pointWorker);
    point.workerTemplate = Prefab::Find(kVariantWorkerPrefab);
    // A child of the root and not of the spot, so the spot's 1.25 lift doesn't raise it.
    point.spawnPoint = CreateChild(root, "SpawnPoint").transform();
    auto& countDown = SpotButton<variant::TriggerAdsButton_Qv>(root, "TriggerAds");
    // This location and the watch button's differ only in the closing underscore, so trimming it
    // would make them equal.
    countDown.location = "ad_worker_point_";
    point.triggerAds = countDown;
    auto& click = SpotButton<variant::WatchAdsButton_Qv>(root, "WatchAds");
    click.location = "ad_worker_point";
    point.watchAds = click;
    point.callSpawn = foundation::DelayCaller(layout.pointRespawn);
}

}  // namespace

void BuildVariantOffers(const VariantOffersLayout& layout) {
    auto& missed = GameObject::Create(kVariantMissedOfferName).AddComponent<variant::WorkerUtilities_Qv>();
    missed.baseTime = layout.missedBaseTime;
    missed.increaseTime = layout.missedIncreaseTime;
    missed.maxGap = layout.missedMaxGap;
    BuildAdWorkerPoint(layout);
}

}  // namespace content
