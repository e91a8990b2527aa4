/*
 * Builds the pooled templates a worker uses (puff and auras) and the worker itself, and registers
 * each under a path. RegisterWorkerPrefab hands builder functions to the registry; when
 * BuildWorker runs, it fills the worker component with child objects and with templates it finds
 * by path. Registration and lookup share the two path helpers and the same count constants, so an
 * index has to mean the same aura in both places.
 */
#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Data/Level/RarityLava.h"
#include "game/Data/Level/WorkerQualityLava.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerInforBarBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"

namespace content {

using namespace engine;

namespace {

// Used both to register an aura and to find it again, so the two cannot drift apart; quality 2
// gives "Prefabs/Effects/WorkerQualityAura2".
std::string QualityAuraPath(int quality) {
    return "Prefabs/Effects/WorkerQualityAura" + std::to_string(quality);
}
std::string RarityAuraPath(int rarity) { return "Prefabs/Effects/WorkerRarityAura" + std::to_string(rarity); }

// A pooled ring of light under a worker, tinted from cold to warm along the scale it stands for.
void BuildAura(GameObject& root, float t) {
    auto& aura = root.AddComponent<foundation::RecyclableObject>();
    (void)aura;
    // Red rises while green and blue fall: t = 0 gives (0.3, 0.8, 1.0), t = 0.5 gives (0.65, 0.55,
    // 0.6) and t = 1 gives (1.0, 0.3, 0.2). A t outside 0 to 1 would push channels out of range.
    AddLook(root, Primitive::Quad, {1.6f, 0.f, 1.6f},
            {0.3f + 0.7f * t, 0.8f - 0.5f * t, 1.f - 0.8f * t, 0.5f});
    root.AddComponent<ParticleSystem>();
}

// The puff where a worker shows up or vanishes: gone by itself a moment later.
void BuildPuff(GameObject& root) {
    auto& puff = root.AddComponent<foundation::RecyclableObject>();
    puff.isAutoRecycle = true;
    puff.timeAutoRecycle = 1.f;
    AddLook(root, Primitive::Sphere, {1.2f, 1.2f, 1.2f}, {1.f, 1.f, 1.f, 0.4f});
    // Started by hand here, whereas BuildAura just adds its particle system.
    root.AddComponent<ParticleSystem>().Play();
}

Ref<TextMesh> AddLabel(GameObject& bar, const char* name, float height, float size) {
    GameObject& label = CreateChild(bar, name);
    label.transform().SetLocalPosition({0.f, height, 0.f});
    auto& text = label.AddComponent<TextMesh>();
    text.fontSize = size;
    return text;
}

// The bar hangs from the worker's root and not from ScaleGroup, so scaling the body leaves the
// text size alone. Labels step down by 0.2 from 1.0 to the bar's origin.
game::WorkerInforBarBrk_Qv& BuildInforBar(GameObject& root) {
    GameObject& bar = CreateChild(root, "InforBar");
    auto& infor = bar.AddComponent<game::WorkerInforBarBrk_Qv>();
    infor.clockText = AddLabel(bar, "Clock", 1.0f, 28.f);
    infor.nameText = AddLabel(bar, "Name", 0.8f, 32.f);
    infor.godText = AddLabel(bar, "God", 0.6f, 28.f);
    infor.godText->gameObject().SetActive(false);  // shown by no rule; kept for the template's look
    infor.rarityText = AddLabel(bar, "Rarity", 0.4f, 28.f);
    infor.qualityText = AddLabel(bar, "Quality", 0.2f, 28.f);
    infor.incomeText = AddLabel(bar, "Income", 0.f, 30.f);
    // Shares height 0 with the income label, so the two would cover each other if shown together.
    infor.luckyText = AddLabel(bar, "Lucky", 0.f, 30.f);
    GameObject& icon = CreateChild(bar, "QualityIcon");
    // Level with the quality label at 0.2 and one unit to its side.
    icon.transform().SetLocalPosition({-1.f, 0.2f, 0.f});
    infor.qualityIcon = icon.AddComponent<SpriteRenderer>();
    GameObject& halloween = CreateChild(bar, "HalloweenIcon");
    halloween.SetActive(false);
    infor.halloweenIcon = halloween;
    return infor;
}

// One worker of the field, a carry slot or a house seat: body under "Graphic", info bar above the head,
// grab button around it, auras at its feet and the nearest-worker marker.
void BuildWorker(GameObject& root) {
    auto& worker = root.AddComponent<game::WorkerBrk_Qv>();

    // Holds the body and the bar's anchor together, so a scaled body carries the anchor with it:
    // at scale 2 the anchor's 2.6 becomes 5.2.
    GameObject& scale = CreateChild(root, "ScaleGroup");
    worker.scaleGroup = scale.transform();
    GameObject& graphicObject = CreateChild(scale, "Graphic");
    worker.graphic = graphicObject.AddComponent<game::CharacterGraphicBrk_Qv>();

    GameObject& anchor = CreateChild(scale, "InforBarAnchor");
    anchor.transform().SetLocalPosition({0.f, 2.6f, 0.f});
    worker.inforBarAnchor = anchor.transform();
    worker.inforBar = BuildInforBar(root);

    GameObject& button = CreateChild(root, "BuyButton");
    auto& volume = button.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize({1.6f, 2.f, 1.6f});
    // Raised by half the box's height, so the trigger reaches from the worker's feet at 0 up to 2.
    volume.SetCenter({0.f, 1.f, 0.f});
    auto& buy = button.AddComponent<game::WorldButtonBrk_Qv>();
    buy.followerTemplate = Prefab::Find(kWorldButtonPrefab);
    worker.buyButton = buy;

    worker.auraParent = CreateChild(root, "AuraParent").transform();
    worker.zoneParent = CreateChild(root, "ZoneParent").transform();
    // Pushed in index order, so auraTemplates[i] is the aura of rarity i; the quality list below
    // follows the same rule.
    for (int i = 0; i < game::kRarityLavaCount; ++i)
        worker.auraTemplates.push_back(Prefab::Find(RarityAuraPath(i)));
    for (int i = 0; i < game::kWorkerQualityLavaCount; ++i) {
        worker.qualityAuraTemplates.push_back(Prefab::Find(QualityAuraPath(i)));
    }

    GameObject& nearest = CreateChild(root, "NearestGroup");
    // On the root, 0.6 above the anchor's unscaled height; scaling ScaleGroup does not move it.
    nearest.transform().SetLocalPosition({0.f, 3.2f, 0.f});
    AddLook(nearest, Primitive::Sphere, {0.4f, 0.4f, 0.4f}, {1.f, 0.9f, 0.1f});
    worker.nearestGroup = nearest;

    worker.buySound = AudioClip::Create("worker_buy", 0.4f);
    worker.dissapearEffect = Prefab::Find(kWorkerPuffPrefab);
    worker.wakeZone = Prefab::Find(kWakeZonePrefab);
}

}  // namespace

void RegisterWorkerPrefab() {
    RegisterPrefab(kWorkerPuffPrefab, BuildPuff);
    for (int i = 0; i < game::kRarityLavaCount; ++i) {
        // Spreads the indices evenly over 0 to 1, both ends included: with a count of 5, i = 1
        // gives 0.25 and i = 4 gives 1. The casts keep it from being an integer division, and the
        // count has to be at least 2 or the divisor is zero.
        const float t = static_cast<float>(i) / static_cast<float>(game::kRarityLavaCount - 1);
        // t is captured by value because the builder can run after this loop has ended.
        RegisterPrefab(RarityAuraPath(i), [t](GameObject& root) { BuildAura(root, t); });
    }
    for (int i = 0; i < game::kWorkerQualityLavaCount; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(game::kWorkerQualityLavaCount - 1);
        RegisterPrefab(QualityAuraPath(i), [t](GameObject& root) { BuildAura(root, t); });
    }
    RegisterPrefab(kWorkerPrefab, BuildWorker);
}

}  // namespace content
