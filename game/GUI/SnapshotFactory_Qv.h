#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"

namespace game {

// Renders worker portraits: poses the worker's skin model in front of an off-screen camera that sees only
// `snapshotLayer` and copies the picture into a new texture. One render target serves every snapshot.
class SnapshotFactory_Qv : public foundation::Singleton<SnapshotFactory_Qv> {
public:
    engine::Ref<engine::Camera> snapshotCamera;
    engine::Ref<engine::Transform> modelContainer;
    engine::LayerMask snapshotLayer;
    int width = 256;
    int height = 256;
    engine::RenderTexturePtr renderTexture;

    // A new width x height texture the caller owns: dropping the handle releases it. A worker without a
    // skin model, or a factory without a camera, gives a blank one (logged).
    engine::Texture2DPtr TakeSnapshot(const WorkerDataBrk_Qv& data);
    // The object and all its descendants, depth first.
    static void SetLayerRecursively(engine::GameObject& object, int layer);

protected:
    void SetUp() override;
    void OnDestroy() override;
};

}  // namespace game
