/*
 * Turns UI graphics and world text labels into coloured, textured triangles and draws them with
 * alpha blending. Each public draw sets the GL state and a view-projection matrix, then walks the
 * transform tree of each layer, lowest sorting order first. Vertices are moved to world space on
 * the CPU and gathered in one shared batch, which goes to the GPU when the texture changes and
 * when a layer or the label pass ends. That last flush must come before the next uniform change,
 * or leftover vertices would be drawn with the wrong matrix. Construction, drawing and destruction
 * all need the GL context current.
 */
#include "engine/render/CanvasPass.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/GLTextureCache.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshDigest.h"
#include "engine/ui/TextGenerator.h"

namespace engine {
namespace {

// There is no model matrix because Append has already applied it, which lets nodes with different
// transforms share one draw call.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUV;
void main() {
    vColor = aColor;
    vUV = aUV;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUV;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUV);
    if (fragColor.a <= 0.0) discard;
}
)";

// The range test comes before the shift, since shifting an int by a negative count or by 32 or
// more is undefined. Layer 5 tests mask bit 32; a layer outside 0 to 31 matches no mask.
bool OnLayers(const GameObject& go, int mask) {
    const int layer = go.layer();
    return layer >= 0 && layer <= 31 && (mask & (1 << layer)) != 0;
}

// A canvas that is drawn as a layer of its own: a root, or a nested one that sorts on its own order.
bool OwnLayer(const Canvas& canvas) { return canvas.isRootCanvas() || canvas.overrideSorting; }

}  // namespace

// The vertex array remembers the attribute layout and the buffer it reads, so this runs once. The
// offsets and component counts must follow any change to Vertex.
CanvasPass::CanvasPass(GLTextureCache& cache) : textures(cache), program(kVertex, kFragment) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
}

CanvasPass::~CanvasPass() {
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

// The camera may be null only when overlay is true, as the other branch reads its culling mask.
std::vector<CanvasPass::Layer> CanvasPass::Layers(bool overlay, const Camera* camera) const {
    std::vector<Layer> layers;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        if (!canvas->enabled() || !OwnLayer(*canvas)) continue;
        // Render mode and camera come from the root, the sorting order from the canvas itself. A
        // disabled root therefore hides nested canvases that sort on their own.
        Canvas& root = canvas->rootCanvas();
        if (!root.enabled()) continue;
        if (overlay != root.IsScreenOverlay()) continue;
        if (!overlay) {
            const bool inFront =
                root.renderMode == RenderMode::ScreenSpaceCamera && root.worldCamera.get() == camera;
            const bool inWorld =
                root.renderMode == RenderMode::WorldSpace && OnLayers(root.gameObject(), camera->cullingMask);
            if (!inFront && !inWorld) continue;
        }
        layers.push_back({canvas, canvas->EffectiveSortingOrder()});
    }
    // Stable, so canvases of equal order keep the sequence in which they were found.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.order < b.order; });
    return layers;
}

void CanvasPass::Append(const VertexHelper& mesh, const Texture2D* texture, const Matrix4x4& model,
                        float alpha) {
    // Leaving before the texture test keeps an empty mesh from splitting the batch.
    if (mesh.currentIndexCount() == 0) return;
    // Textures A, B, A make three draws; merging the two A runs would break the back-to-front
    // order.
    if (texture != batchTexture) {
        Flush();
        batchTexture = texture;
    }
    const std::vector<UIVertex>& vertices = mesh.Vertices();
    // Indices are expanded because Flush draws without an index buffer: a quad of 4 vertices and 6
    // indices adds 6 vertices.
    for (uint32_t index : mesh.Indices()) {
        const UIVertex& v = vertices[index];
        Color c = v.color;
        c.a *= alpha;
        batch.push_back({model.MultiplyPoint3x4(v.position), c, v.uv0});
    }
}

void CanvasPass::Flush() {
    if (batch.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.TextureFor(batchTexture));
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Fresh storage on each upload spares the driver from waiting for an earlier draw that still
    // reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Vertex)), batch.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
    batch.clear();
}

// A node's own graphics are added before its children's, so children cover their parent. Returning
// at an inactive node drops its whole subtree.
void CanvasPass::Visit(Transform& node, Canvas& owner) {
    GameObject& go = node.gameObject();
    if (!go.activeSelf()) return;
    // Such a canvas has its own entry in Layers, so walking into it here would draw it twice. The
    // comparison with owner lets the walk get past its starting node.
    if (const Canvas* nested = go.GetComponent<Canvas>(); nested && nested != &owner && OwnLayer(*nested))
        return;
    for (Graphic* graphic : go.GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        const float alpha = CanvasGroup::EffectiveAlpha(go);
        if (alpha <= 0.f) continue;
        Append(graphic->GetMesh(), graphic->mainTexture(), node.localToWorldMatrix(), alpha);
    }
    for (Transform* child : node.Children()) Visit(*child, owner);
}

void CanvasPass::DrawLayer(Canvas& canvas, const Matrix4x4& viewProjection) {
    program.Use();
    program.Set("uViewProjection", viewProjection);
    program.Set("uTexture", 0);
    batchTexture = nullptr;
    Visit(canvas.transform(), canvas);
    Flush();
}

// Meshes are cached per label and rebuilt only when the digest changes. Entries not marked as seen
// are erased at the end, so no pointer to a destroyed label stays behind; a label this camera
// skips loses its mesh too.
void CanvasPass::DrawTextMeshes(const Camera& camera, const Matrix4x4& viewProjection) {
    for (auto& [label, entry] : labels) entry.seen = false;
    program.Use();
    program.Set("uViewProjection", viewProjection);
    program.Set("uTexture", 0);
    batchTexture = nullptr;
    GlyphAtlas& atlas = GlyphAtlas::Get();
    for (TextMesh* label : FindObjectsOfType<TextMesh>()) {
        if (!label->enabled() || label->text.empty() || !OnLayers(label->gameObject(), camera.cullingMask))
            continue;
        // A size of 0.2 rounds to 0 and is raised to 1.
        const int size = std::max(1, static_cast<int>(std::lround(label->fontSize)));
        MeshDigest digest;
        digest.Add(std::string_view(label->text))
            .Add(size)
            .Add(label->color)
            .Add(static_cast<int>(label->alignment));
        // Glyph coordinates belong to the atlas, so a new generation must invalidate the mesh even
        // if the label is unchanged.
        digest.Add(static_cast<uint64_t>(atlas.generation()));
        LabelMesh& entry = labels[label];
        entry.seen = true;
        if (entry.digest != digest.value() || entry.mesh.currentVertCount() == 0) {
            entry.mesh.Clear();
            TextGenerator::Populate({.text = label->text,
                                     .color = label->color,
                                     .fontSize = size,
                                     .richText = true,
                                     .alignment = label->alignment,
                                     .rect = Rect(0.f, 0.f, 0.f, 0.f),
                                     .pixelsPerUnit = 1.f},
                                    entry.mesh);
            entry.digest = digest.value();
        }
        // Labels read from either side: seen from the side their forward axis points to, they turn over.
        const Transform& t = label->transform();
        // With forward along +z and the label at the origin, a camera at z = 5 gives a dot product
        // of 5 and a negative x scale; at z = -5 the scale stays positive. The mirroring reverses
        // triangle winding, which works because DrawInWorld turns face culling off.
        const bool fromFront = Vector3::Dot(t.forward(), camera.transform().position() - t.position()) > 0.f;
        const Matrix4x4 model =
            t.localToWorldMatrix() *
            Matrix4x4::Scale({fromFront ? -kTextMeshUnit : kTextMeshUnit, kTextMeshUnit, kTextMeshUnit});
        Append(entry.mesh, &atlas.texture(), model, 1.f);
    }
    Flush();
    std::erase_if(labels, [](const auto& entry) { return !entry.second.seen; });
}

void CanvasPass::DrawInWorld(const Camera& camera, int width, int height) {
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    // Nearer world surfaces still hide the UI, but coplanar graphics don't block one another, so
    // draw order decides. The mask is restored at the end because it would also stop a later depth
    // clear.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that coverage accumulates: 0.5 over an opaque 1 stays
    // 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    DrawTextMeshes(camera, viewProjection);
    for (const Layer& layer : Layers(false, &camera)) DrawLayer(*layer.canvas, viewProjection);
    glDepthMask(GL_TRUE);
}

void CanvasPass::DrawOverlay(int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Overlay canvases stand in screen pixels, from the bottom-left corner.
    const Matrix4x4 viewProjection = Matrix4x4::Ortho(0.f, static_cast<float>(width), 0.f,
                                                      static_cast<float>(height), -100000.f, 100000.f);
    for (const Layer& layer : Layers(true, nullptr)) DrawLayer(*layer.canvas, viewProjection);
}

}  // namespace engine
