#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "variant/Scripts/Datas/SizeRarity.h"
#include "variant/Scripts/GUI/CountDownGroup_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/NavmeshAgentController_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerInforBar_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr float kBaseSize = 1.f;
constexpr float kSizeUp = 0.08f;  // a God worker stands 40% taller than a Common one
constexpr float kWalkSpeed = 4.f;
// The buy button's volume: a step beside the worker reaches it, the next worker on the belt does not.
constexpr Vector3 kBuyAreaSize{2.4f, 2.5f, 2.4f};
constexpr float kBarHeight = 2.4f;  // over a Common worker's head

std::string AuraPath(int rarity) { return std::string(kVariantAuraPrefabRoot) + std::to_string(rarity); }

// A ring of light at a worker's feet, tinted from cold to warm along the rarities.
void BuildAura(GameObject& root, float t) {
    root.AddComponent<foundation::RecyclableObject>();
    AddLook(root, Primitive::Quad, {1.4f, 0.f, 1.4f},
            {0.3f + 0.7f * t, 0.8f - 0.5f * t, 1.f - 0.8f * t, 0.5f});
}

Ref<TextMesh> Label(GameObject& bar, const char* name, float height, float size) {
    GameObject& label = CreateChild(bar, name);
    label.transform().SetLocalPosition({0.f, height, 0.f});
    auto& text = label.AddComponent<TextMesh>();
    text.fontSize = size;
    return text;
}

variant::WorkerInforBar_Qv& BuildInforBar(GameObject& root) {
    GameObject& bar = CreateChild(root, "InforBar");
    bar.transform().SetLocalPosition({0.f, kBarHeight, 0.f});
    auto& infor = bar.AddComponent<variant::WorkerInforBar_Qv>();
    infor.nameText = Label(bar, "Name", 0.9f, 32.f);
    GameObject& god = CreateChild(bar, "God");
    god.transform().SetLocalPosition({0.f, 0.6f, 0.f});
    god.AddComponent<TextMesh>().text = "GOD";
    god.SetActive(false);
    infor.godText = god;
    infor.rarityText = Label(bar, "Rarity", 0.6f, 28.f);
    infor.priceText = Label(bar, "Price", 0.3f, 30.f);
    infor.incomeText = Label(bar, "Income", 0.f, 28.f);
    // An egg's wait counts down on the income line.
    auto& countDown = bar.AddComponent<variant::CountDownGroup_Qv>();
    countDown.timeTextMesh = infor.incomeText;
    countDown.typeTime = variant::TypeTime::Minute;
    infor.countDown = countDown;
    return infor;
}

variant::WorldButton_Qv& BuildBuyButton(GameObject& root) {
    GameObject& button = CreateChild(root, "BuyButton");
    button.transform().SetLocalPosition({0.f, kBuyAreaSize.y * 0.5f, 0.f});
    auto& volume = button.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(kBuyAreaSize);
    auto& buy = button.AddComponent<variant::WorldButton_Qv>();
    buy.area = button.AddComponent<variant::PlayerTriggerArea_Qv>();
    buy.followerTemplate = Prefab::Find(kVariantBuyButtonPrefab);
    return buy;
}

// A worker of the conveyor and the house seats: body under "Graphic" (its skin's model comes with its
// data), navigation agent for the walk home, info bar over the head, buy button around it, aura at its
// feet.
void BuildWorker(GameObject& root) {
    auto& worker = root.AddComponent<variant::Worker_Qv>();
    auto& navAgent = root.AddComponent<NavMeshAgent>();
    navAgent.speed = kWalkSpeed;
    navAgent.acceleration = 20.f;
    navAgent.angularSpeed = 360.f;
    worker.agent = root.AddComponent<variant::NavmeshAgentController_Qv>();

    GameObject& graphicObject = CreateChild(root, "Graphic");
    worker.graphic = graphicObject.AddComponent<variant::CharacterGraphic_Qv>();
    GameObject& anchor = CreateChild(graphicObject, "InforBarAnchor");
    anchor.transform().SetLocalPosition({0.f, kBarHeight, 0.f});
    worker.inforBarAnchor = anchor.transform();
    worker.inforBar = BuildInforBar(root);
    worker.buyButton = BuildBuyButton(root);

    worker.auraParent = CreateChild(root, "AuraParent").transform();
    for (int i = 0; i < variant::kRarityCount; ++i)
        worker.auraVFXTemplates.push_back(Prefab::Find(AuraPath(i)));
    worker.baseSize = kBaseSize;
    worker.sizeUp = kSizeUp;
    worker.buySound = AudioClip::Create("variant_worker_buy", 0.4f);
}

}  // namespace

void RegisterVariantWorkerPrefab() {
    for (int i = 0; i < variant::kRarityCount; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(variant::kRarityCount - 1);
        RegisterPrefab(AuraPath(i), [t](GameObject& root) { BuildAura(root, t); });
    }
    RegisterPrefab(kVariantWorkerPrefab, BuildWorker);
}

}  // namespace content
