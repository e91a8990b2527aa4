#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/GLProgram.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class GLTextureCache;
class Graphic;
class TextMesh;
class Texture2D;
class Transform;

// Draws the UI: each canvas's graphics in hierarchy order (a later sibling over an earlier one), their
// meshes as the graphics and their mesh effects build them, faded by the canvas groups above; and the
// text labels placed in the world. A nested canvas that overrides sorting is drawn on its own order.
class CanvasPass {
public:
    explicit CanvasPass(GLTextureCache& textures);
    ~CanvasPass();
    CanvasPass(const CanvasPass&) = delete;
    CanvasPass& operator=(const CanvasPass&) = delete;

    // The canvases that stand in the world as `camera` sees them: world-space ones on its layers and
    // screen-space ones placed in front of it; and the world's text labels. Depth-tested, into the bound
    // framebuffer over what the world pass left.
    void DrawInWorld(const Camera& camera, int width, int height);
    // The screen overlays, in sorting order, over everything.
    void DrawOverlay(int width, int height);

    // World units per font unit of a text label: lines of font size 30 stand 0.17 m apart.
    static constexpr float kTextMeshUnit = 0.005f;

private:
    struct Vertex {
        Vector3 position;
        Color color;
        Vector2 uv;
    };
    struct Layer {
        Canvas* canvas = nullptr;
        int order = 0;
    };

    std::vector<Layer> Layers(bool overlay, const Camera* camera) const;
    void DrawLayer(Canvas& canvas, const Matrix4x4& viewProjection);
    void Visit(Transform& node, Canvas& owner);
    void Append(const VertexHelper& mesh, const Texture2D* texture, const Matrix4x4& model, float alpha);
    void Flush();
    void DrawTextMeshes(const Camera& camera, const Matrix4x4& viewProjection);

    GLTextureCache& textures;
    GLProgram program;
    GLuint vao = 0;
    GLuint vbo = 0;
    std::vector<Vertex> batch;
    const Texture2D* batchTexture = nullptr;
    struct LabelMesh {
        uint64_t digest = 0;
        VertexHelper mesh;
        bool seen = false;
    };
    std::map<const TextMesh*, LabelMesh> labels;
};

}  // namespace engine
