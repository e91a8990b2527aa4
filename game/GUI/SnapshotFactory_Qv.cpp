/*
 * Makes worker portraits by rendering a temporary copy of the skin model and reading the pixels
 * back into a new texture. SetUp creates the render target that TakeSnapshot reuses and OnDestroy
 * releases. Each snapshot places, poses, renders, reads and removes its copy within one call.
 */
#include "game/GUI/SnapshotFactory_Qv.h"

#include <bit>

#include "engine/core/Debug.h"
#include "engine/math/Rect.h"
#include "engine/resources/Prefab.h"
#include "game/Player/CharacterModelBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"

namespace game {

void SnapshotFactory_Qv::SetUp() {
    Singleton::SetUp();
    renderTexture = std::make_shared<engine::RenderTexture>(width, height, 16);
    renderTexture->Create();
    if (snapshotCamera) snapshotCamera->targetTexture = renderTexture;
}

void SnapshotFactory_Qv::OnDestroy() {
    Singleton::OnDestroy();
    // The camera's target is cleared only if it is still this factory's texture, so a target set
    // by someone else stays.
    if (snapshotCamera && snapshotCamera->targetTexture == renderTexture)
        snapshotCamera->targetTexture.reset();
    if (renderTexture) renderTexture->Release();
    renderTexture.reset();
}

engine::Texture2DPtr SnapshotFactory_Qv::TakeSnapshot(const WorkerDataBrk_Qv& data) {
    // Created before the checks, so the early returns also hand back a texture rather than null.
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
    const SkinDataBrk_Qv* skin = data.Skin.get();
    if (!skin || !skin->ModelTemplate || !snapshotCamera || !renderTexture) {
        engine::Debug::LogError("[Snapshot] no portrait of worker '" + data.ID +
                                "': it has no skin model or the factory has no camera");
        return texture;
    }
    engine::GameObject* copy = engine::Instantiate(skin->ModelTemplate, modelContainer.get());
    if (!copy) return texture;
    if (const auto* model = copy->GetComponent<CharacterModelBrk_Qv>()) {
        model->snapshotPosition.PasteValueTo(copy->transform());
    }
    const auto mask = static_cast<unsigned>(snapshotLayer.value);
    // Turns the mask into a layer index by its highest set bit: a mask of 256 has bit width 9 and
    // gives layer 8. An empty mask would give -1, so the copy then keeps its own layers.
    if (mask != 0) SetLayerRecursively(*copy, std::bit_width(mask) - 1);

    snapshotCamera->targetTexture = renderTexture;
    snapshotCamera->Render();
    // ReadPixels copies from the active render target, so the target must be active before the
    // read and is deactivated after it.
    engine::RenderTexture::SetActive(renderTexture.get());
    texture->ReadPixels(engine::Rect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    texture->Apply();
    engine::RenderTexture::SetActive(nullptr);

    // Destroy waits for the end of the frame; hidden now, the copy stays out of the next portrait.
    copy->SetActive(false);
    engine::Destroy(*copy);
    return texture;
}

void SnapshotFactory_Qv::SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().Children())
        SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace game
