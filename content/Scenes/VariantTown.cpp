#include "content/Builders/VariantRoadPieces.h"
#include "content/Builders/VariantWorld.h"
#include "content/Registry.h"
#include "content/Scenes/VariantScenes.h"

namespace content {

namespace {

void BuildVariantTown() {
    VariantWorldLayout layout;
    layout.worldData = "Datas/Variant/Worlds/Town";
    layout.botHouseNumb = 5;
    layout.groundColour = {0.45f, 0.6f, 0.35f};
    layout.wallColour = {0.5f, 0.4f, 0.3f};
    BuildVariantWorld(layout);
    BuildVariantRoadPieces({-16.f, 0.f, 11.f}, {0.f, 0.f, 4.f});
}

}  // namespace

void RegisterVariantTownScene() { RegisterScene("VariantTown", BuildVariantTown); }

}  // namespace content
