/*
 * Turns the renderers one camera can see into OpenGL draws. Draw clears the target, then Collect
 * sorts the renderers into three lists rebuilt on each call: opaque items, transparent items and
 * camera-facing ribbon triangles. SetLights uploads the light and fog uniforms that both item
 * passes share, and the lists are then drawn in that order, ribbons with their own unlit program.
 * Items hold plain pointers to meshes this object owns. Construction, drawing and destruction all
 * need a current GL context.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// The fragment shader sizes its arrays with the literals 4 and 8, so a change to either limit has
// to be made there as well.
constexpr int kMaxDirectional = 4;
constexpr int kMaxPoint = 8;
// Sprites are authored at this many pixels to a metre.
constexpr float kSpritePixelsPerUnit = 100.f;

// World position goes to the fragment stage because point lights and fog are measured from it.
// Normals take their own matrix, as uModel would skew them under uneven scale.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform int uLit;
uniform int uTwoSided;
uniform vec3 uAmbient;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDirection[4];
uniform vec3 uDirectionalColor[4];
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
uniform vec3 uEye;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
float Facing(vec3 n, vec3 toLight) {
    float d = dot(n, toLight);
    return uTwoSided == 1 ? abs(d) : max(d, 0.0);
}
void main() {
    vec3 color = uColor.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient;
        for (int i = 0; i < uDirectionalCount; ++i)
            light += uDirectionalColor[i] * Facing(n, -uDirectionalDirection[i]);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 toLight = uPointPositionRange[i].xyz - vWorld;
            float distance = length(toLight);
            float fade = clamp(1.0 - distance / max(uPointPositionRange[i].w, 0.001), 0.0, 1.0);
            light += uPointColor[i] * Facing(n, toLight / max(distance, 0.0001)) * fade * fade;
        }
        color *= light;
    }
    if (uFog == 1) {
        float f = uFogDensity * length(vWorld - uEye);
        color = mix(uFogColor, color, clamp(exp(-f * f), 0.0, 1.0));
    }
    fragColor = vec4(color, uColor.a);
}
)";

// Ribbon vertices arrive already in world space, so there is no model matrix; light and fog do not
// touch them.
constexpr const char* kRibbonVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kRibbonFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Alpha multiplies too, so two half-transparent colours give 0.25.
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Layer 3 is drawn when bit 3 (value 8) of the mask is set. The range check comes before the
// shift, which is undefined for a negative or too large count.
bool OnLayers(const GameObject& go, int mask) {
    const int layer = go.layer();
    return layer >= 0 && layer <= 31 && (mask & (1 << layer)) != 0;
}

// The shader decides first; the material's name is asked only when the shader gives no shape.
std::optional<PrimitiveShape> ShapeOf(const Material& material) {
    if (auto shape = PrimitiveShapeOf(material.shader())) return shape;
    return PrimitiveShapeOf(material.name());
}

// Normals go through the inverse transpose, so squashed shapes still light right.
Matrix4x4 NormalMatrix(const Matrix4x4& model) { return model.inverse().transpose(); }

}  // namespace

// The attribute pointers remember whichever buffer is bound to GL_ARRAY_BUFFER when they are set,
// so the ribbon buffer is bound before them. The vertex array keeps this layout, and DrawRibbons
// only has to refill the buffer.
WorldPass::WorldPass()
    : program(kVertex, kFragment),
      ribbonProgram(kRibbonVertex, kRibbonFragment),
      box(GLMesh::Box()),
      sphere(GLMesh::Sphere()),
      quads{GLMesh::Quad(0), GLMesh::Quad(1), GLMesh::Quad(2)} {
    glGenVertexArrays(1, &ribbonVao);
    glGenBuffers(1, &ribbonVbo);
    glBindVertexArray(ribbonVao);
    glBindBuffer(GL_ARRAY_BUFFER, ribbonVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                          reinterpret_cast<const void*>(offsetof(RibbonVertex, color)));
    glBindVertexArray(0);
}

// Only the raw ribbon handles need deleting here; the meshes go with their unique_ptr members.
WorldPass::~WorldPass() {
    glDeleteBuffers(1, &ribbonVbo);
    glDeleteVertexArrays(1, &ribbonVao);
}

Color WorldPass::SkyColor() {
    // A skybox's own colour where it has one; the stock white sky takes its tone from the ambient light,
    // so night skies darken with it.
    const MaterialPtr& sky = RenderSettings::skybox();
    if (sky && sky->color() != Color::white) return {sky->color().r, sky->color().g, sky->color().b, 1.f};
    const Color ambient = RenderSettings::ambientLight();
    const Color day{0.55f, 0.74f, 0.93f, 1.f};
    // An ambient peak of 0.6 or more gives the full day colour, 0.3 gives half of it, and the
    // floor of 0.15 keeps the sky from going fully black.
    const float brightness = std::clamp(ambient.maxColorComponent() / 0.6f, 0.15f, 1.f);
    return {day.r * brightness, day.g * brightness, day.b * brightness, 1.f};
}

// Builds a capsule on first use and keeps it for the life of the pass. A radius of 0.504 and a
// height of 2 give the key (50, 200), so the mesh is built with radius 0.5. The map owns each mesh
// through a pointer, so an address stored in an Item stays valid as more sizes are added.
const GLMesh& WorldPass::CapsuleMesh(float radius, float height) {
    // Centimetres: near sizes share a mesh.
    const auto key = std::make_pair(static_cast<int>(std::lround(radius * 100.f)),
                                    static_cast<int>(std::lround(height * 100.f)));
    auto& mesh = capsules[key];
    if (!mesh)
        mesh = GLMesh::Capsule(static_cast<float>(key.first) / 100.f, static_cast<float>(key.second) / 100.f);
    return *mesh;
}

// The first material that names a shape becomes the look; the colours of the other non-null ones,
// even those with a shape of their own, multiply into a tint. A renderer with no such material
// draws nothing. The final alpha picks the list: below 0.999 the item is blended.
void WorldPass::AddMeshLook(const Renderer& renderer) {
    const Material* look = nullptr;
    Color tint = Color::white;
    for (const MaterialPtr& slot : renderer.sharedMaterials()) {
        if (!slot) continue;
        if (!look && ShapeOf(*slot)) {
            look = slot.get();
        } else {
            tint = Multiply(tint, slot->color());
        }
    }
    if (!look) return;
    const PrimitiveShape shape = *ShapeOf(*look);
    const Vector4 size4 = look->GetVector(kPrimitiveSizeProperty);
    Vector3 size{std::abs(size4.x), std::abs(size4.y), std::abs(size4.z)};
    // Only a size that is zero on all three axes becomes one unit each way; a single zero axis is
    // left for the cases below.
    if (size == Vector3::zero) size = Vector3::one;
    Item item;
    item.color = Multiply(look->color(), tint);
    const Matrix4x4 world = renderer.transform().localToWorldMatrix();
    switch (shape) {
        case PrimitiveShape::Box:
            item.mesh = box.get();
            // A box of size (2, 0, 2) becomes (2, 0.001, 2): a zero scale would leave the model
            // matrix without the inverse that NormalMatrix needs.
            item.model = world * Matrix4x4::Scale(Vector3::Max(size, Vector3(0.001f, 0.001f, 0.001f)));
            break;
        case PrimitiveShape::Sphere:
            item.mesh = sphere.get();
            item.model = world * Matrix4x4::Scale(size);
            break;
        case PrimitiveShape::Capsule:
            // The mesh is made at its real size, so the model takes no extra scale: size (1, 2,
            // 0.6) gives radius 0.5 and height 2.
            item.mesh = &CapsuleMesh(std::max(size.x, size.z) * 0.5f, size.y);
            item.model = world;
            break;
        case PrimitiveShape::Quad: {
            // The thinnest axis picks the quad, the lower axis winning a tie. Its scale is then
            // set to 1 to keep the matrix invertible: size (2, 0, 3) uses quads[1] with scale (2,
            // 1, 3).
            int flat = 0;
            for (int axis = 1; axis < 3; ++axis) {
                if (size[axis] < size[flat]) flat = axis;
            }
            Vector3 scale = size;
            scale[flat] = 1.f;
            item.mesh = quads[flat].get();
            item.model = world * Matrix4x4::Scale(scale);
            item.twoSided = true;
            break;
        }
    }
    (item.color.a < 0.999f ? transparent : opaque).push_back(item);
}

void WorldPass::AddSprite(const SpriteRenderer& sprite) {
    if (!sprite.sprite) return;
    Color tint = Color::white;
    for (const MaterialPtr& slot : sprite.sharedMaterials()) {
        if (slot) tint = Multiply(tint, slot->color());
    }
    // A 200 by 100 pixel sprite becomes 2 by 1 units before the object's own scale.
    const Vector2 size = sprite.sprite.size() / kSpritePixelsPerUnit;
    Item item;
    item.mesh = quads[2].get();
    item.model =
        sprite.transform().localToWorldMatrix() *
        Matrix4x4::Scale({size.x * (sprite.flipX ? -1.f : 1.f), size.y * (sprite.flipY ? -1.f : 1.f), 1.f});
    item.color = Multiply(Multiply(sprite.color, sprite.sprite.tone()), tint);
    // A single flip mirrors the quad and reverses its winding, so back-face culling must stay off
    // for sprites.
    item.twoSided = true;
    (item.color.a < 0.999f ? transparent : opaque).push_back(item);
}

// Appends one ribbon to the shared triangle list. Points must be in world space, since the sides
// are worked out against the camera's position. Fewer than two points make no segment and are
// skipped, which also keeps `last` at 1 or more for the division below.
void WorldPass::AddRibbon(const std::vector<Vector3>& points, float startWidth, float endWidth,
                          Color startColor, Color endColor, Color tint, bool loop, const Camera& camera) {
    if (points.size() < 2) return;
    std::vector<Vector3> path = points;
    // Repeating the first point adds the closing segment, and the width and colour ramps run on
    // across it to their end values.
    if (loop) path.push_back(points.front());
    const Vector3 view = camera.transform().position();
    const float last = static_cast<float>(path.size() - 1);
    std::vector<RibbonVertex> strip;
    for (size_t i = 0; i < path.size(); ++i) {
        // The last point has no successor, so it reuses the direction of the segment before it.
        const Vector3 along = i + 1 < path.size() ? path[i + 1] - path[i] : path[i] - path[i - 1];
        // Ribbons turn to face the camera, like a drawn line would.
        Vector3 side = Vector3::Cross(along, view - path[i]).normalized();
        // With three points and widths 1 to 0, t runs 0, 0.5, 1 and half runs 0.5, 0.25, 0.
        const float t = static_cast<float>(i) / last;
        const float half = (startWidth + (endWidth - startWidth) * t) * 0.5f;
        const Color c = Multiply(Color::LerpUnclamped(startColor, endColor, t), tint);
        strip.push_back({path[i] - side * half, c});
        strip.push_back({path[i] + side * half, c});
    }
    // Each pair of neighbouring points becomes two separate triangles, so n path points give 6 *
    // (n - 1) vertices. Separate triangles let many ribbons share one draw without being joined to
    // each other.
    for (size_t i = 0; i + 3 < strip.size(); i += 2) {
        ribbons.insert(ribbons.end(),
                       {strip[i], strip[i + 1], strip[i + 2], strip[i + 2], strip[i + 1], strip[i + 3]});
    }
}

// Rebuilds all three lists from the scene. Ribbons depend on the camera's position, so the lists
// of one view cannot serve another.
void WorldPass::Collect(const Camera& camera) {
    opaque.clear();
    transparent.clear();
    ribbons.clear();
    for (Renderer* renderer : FindObjectsOfType<Renderer>()) {
        if (!renderer->enabled() || !OnLayers(renderer->gameObject(), camera.cullingMask)) continue;
        if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
            std::vector<Vector3> points = line->GetPositions();
            // Local points are moved to world space here because the ribbon shader applies no
            // model matrix.
            if (!line->useWorldSpace) {
                for (Vector3& p : points) p = line->transform().TransformPoint(p);
            }
            const MaterialPtr& m = line->sharedMaterial();
            AddRibbon(points, line->startWidth, line->endWidth, line->startColor, line->endColor,
                      m ? m->color() : Color::white, line->loop, camera);
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
            std::vector<Vector3> points;
            for (int i = 0; i < trail->positionCount(); ++i) points.push_back(trail->GetPosition(i));
            // The newest stored point can lag behind the object, so its present position is added
            // to close the gap. An object with one stored point already has a segment to draw.
            points.push_back(trail->transform().position());
            const MaterialPtr& m = trail->sharedMaterial();
            // Oldest first: the trail is widest at the object.
            AddRibbon(points, trail->endWidth, trail->startWidth, trail->endColor, trail->startColor,
                      m ? m->color() : Color::white, false, camera);
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            AddSprite(*sprite);
        } else {
            AddMeshLook(*renderer);
        }
    }
    eye = camera.transform().position();
    for (Item& item : transparent) {
        // Elements 12 to 14 hold the model's translation, so sorting goes by each item's origin
        // and not by its nearest surface. Squared distances order the same way and save a root.
        const Vector3 centre{item.model[12], item.model[13], item.model[14]};
        item.distance = (centre - eye).sqrMagnitude();
    }
    // Farthest first, because blending lays each item over what is already drawn; equal distances
    // keep the order they were collected in.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

// Fills the uniforms that stay the same for every item of this view. It runs after program.Use()
// and before the first DrawItems.
void WorldPass::SetLights(const Camera& camera) {
    float directionalDirection[kMaxDirectional * 3] = {};
    float directionalColor[kMaxDirectional * 3] = {};
    int directional = 0;
    struct Point {
        Vector3 position;
        float range;
        Color color;
        float distance;
    };
    std::vector<Point> points;
    for (Light* light : FindObjectsOfType<Light>()) {
        if (!light->enabled() || light->intensity <= 0.f) continue;
        const Color c = light->color * light->intensity;
        if (light->type == LightType::Directional) {
            // Directional lights have no distance to rank them by, so the first four found are
            // kept and later ones are ignored.
            if (directional == kMaxDirectional) continue;
            const Vector3 d = light->transform().forward();
            for (int k = 0; k < 3; ++k) {
                directionalDirection[directional * 3 + k] = d[k];
                directionalColor[directional * 3 + k] = c[k];
            }
            ++directional;
        } else {
            // Any light that is not directional is treated as a point light.
            const Vector3 p = light->transform().position();
            points.push_back({p, light->range, c, (p - camera.transform().position()).sqrMagnitude()});
        }
    }
    // The lights nearest the camera light what it sees.
    std::sort(points.begin(), points.end(),
              [](const Point& a, const Point& b) { return a.distance < b.distance; });
    if (points.size() > kMaxPoint) points.resize(kMaxPoint);
    // The arrays are uploaded at full size with unused slots zeroed; the counts stop the shader's
    // loops before those slots.
    float pointPositionRange[kMaxPoint * 4] = {};
    float pointColor[kMaxPoint * 3] = {};
    for (size_t i = 0; i < points.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            pointPositionRange[i * 4 + static_cast<size_t>(k)] = points[i].position[k];
            pointColor[i * 3 + static_cast<size_t>(k)] = points[i].color[k];
        }
        pointPositionRange[i * 4 + 3] = points[i].range;
    }
    const Color ambient = RenderSettings::ambientLight();
    program.Set("uAmbient", Vector3(ambient.r, ambient.g, ambient.b));
    program.Set("uDirectionalCount", directional);
    program.SetArray("uDirectionalDirection", directionalDirection, kMaxDirectional, 3);
    program.SetArray("uDirectionalColor", directionalColor, kMaxDirectional, 3);
    program.Set("uPointCount", static_cast<int>(points.size()));
    program.SetArray("uPointPositionRange", pointPositionRange, kMaxPoint, 4);
    program.SetArray("uPointColor", pointColor, kMaxPoint, 3);
    const Color fog = RenderSettings::fogColor();
    program.Set("uFog", RenderSettings::fog() ? 1 : 0);
    program.Set("uFogColor", Vector3(fog.r, fog.g, fog.b));
    program.Set("uFogDensity", RenderSettings::fogDensity());
    program.Set("uEye", camera.transform().position());
}

// Draws the list in its given order, which the transparent pass relies on. Blending and depth
// writes are left to the caller, but culling is switched per item and stays as the last item set
// it.
void WorldPass::DrawItems(std::vector<Item>& items, const Matrix4x4& viewProjection) {
    program.Set("uViewProjection", viewProjection);
    for (const Item& item : items) {
        if (item.twoSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        program.Set("uModel", item.model);
        program.SetMatrix3("uNormalMatrix", NormalMatrix(item.model));
        program.Set("uColor", item.color);
        program.Set("uLit", item.lit ? 1 : 0);
        program.Set("uTwoSided", item.twoSided ? 1 : 0);
        item.mesh->Draw();
    }
}

void WorldPass::DrawRibbons(const Matrix4x4& viewProjection) {
    if (ribbons.empty()) return;
    ribbonProgram.Use();
    ribbonProgram.Set("uViewProjection", viewProjection);
    glBindVertexArray(ribbonVao);
    glBindBuffer(GL_ARRAY_BUFFER, ribbonVbo);
    // Each call gives the buffer new storage sized to this view's vertices, so a longer or shorter
    // list needs no capacity check. The buffer is bound explicitly because the vertex array does
    // not restore the GL_ARRAY_BUFFER binding.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ribbons.size() * sizeof(RibbonVertex)),
                 ribbons.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(ribbons.size()));
}

void WorldPass::Draw(const Camera& camera, int width, int height, bool clear) {
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so writes must be on before the depth buffer can be cleared.
    glDepthMask(GL_TRUE);
    if (clear) {
        const Color sky = SkyColor();
        glClearColor(sky.r, sky.g, sky.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    Collect(camera);
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    program.Use();
    SetLights(camera);
    DrawItems(opaque, viewProjection);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: alpha 0.5 over an opaque pixel stays 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through shapes still test against the opaque depth but write none, so they cannot hide
    // one another or the ribbons drawn after them.
    glDepthMask(GL_FALSE);
    DrawItems(transparent, viewProjection);
    // A ribbon's winding depends on how it runs across the view, so both faces are drawn.
    glDisable(GL_CULL_FACE);
    DrawRibbons(viewProjection);
    // Depth writes are restored for whatever draws next; blending and the depth test remain on and
    // culling remains off.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
