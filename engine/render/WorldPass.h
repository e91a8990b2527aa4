#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/GLMesh.h"
#include "engine/render/GLProgram.h"

namespace engine {

class Camera;
class LineRenderer;
class MeshRenderer;
class Renderer;
class SpriteRenderer;
class TrailRenderer;

// Draws the world one camera sees: every active renderer on the camera's layers by its primitive look,
// lit by the scene's lights and the ambient light, fogged as the render settings say, over the sky.
// Opaque shapes first; see-through ones after, farthest first.
class WorldPass {
public:
    WorldPass();
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    // Into the bound framebuffer, of `width` x `height` pixels; `clear` paints the sky first, else only
    // the depth is cleared (a second camera over the first).
    void Draw(const Camera& camera, int width, int height, bool clear);

    // The colour the sky is cleared to.
    static Color SkyColor();

private:
    struct Item {
        const GLMesh* mesh = nullptr;
        Matrix4x4 model;
        Color color;
        bool lit = true;
        bool twoSided = false;  // flat shapes: lit from either side, never culled
        float distance = 0.f;
    };

    void Collect(const Camera& camera);
    void AddMeshLook(const Renderer& renderer);
    void AddSprite(const SpriteRenderer& sprite);
    void AddRibbon(const std::vector<Vector3>& points, float startWidth, float endWidth, Color startColor,
                   Color endColor, Color tint, bool loop, const Camera& camera);
    void SetLights(const Camera& camera);
    void DrawItems(std::vector<Item>& items, const Matrix4x4& viewProjection);
    void DrawRibbons(const Matrix4x4& viewProjection);
    const GLMesh& CapsuleMesh(float radius, float height);

    GLProgram program;
    GLProgram ribbonProgram;
    std::unique_ptr<GLMesh> box;
    std::unique_ptr<GLMesh> sphere;
    std::unique_ptr<GLMesh> quads[3];
    std::map<std::pair<int, int>, std::unique_ptr<GLMesh>> capsules;
    std::vector<Item> opaque;
    std::vector<Item> transparent;

    struct RibbonVertex {
        Vector3 position;
        Color color;
    };
    std::vector<RibbonVertex> ribbons;
    GLuint ribbonVao = 0;
    GLuint ribbonVbo = 0;
    Vector3 eye;
};

}  // namespace engine
