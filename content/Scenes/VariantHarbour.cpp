#include "content/Builders/VariantRoadPieces.h"
#include "content/Builders/VariantWorld.h"
#include "content/Registry.h"
#include "content/Scenes/VariantScenes.h"

namespace content {

namespace {

void BuildVariantHarbour() {
    VariantWorldLayout layout;
    layout.worldData = "Datas/Variant/Worlds/Harbour";
    layout.botHouseNumb = 5;
    layout.groundColour = {0.6f, 0.55f, 0.45f};
    layout.wallColour = {0.25f, 0.35f, 0.5f};
    BuildVariantWorld(layout);
    BuildVariantRoadPieces({-20.f, 0.f, 10.f}, {4.f, 0.f, 4.f});
}

}  // namespace

void RegisterVariantHarbourScene() { RegisterScene("VariantHarbour", BuildVariantHarbour); }

}  // namespace content
