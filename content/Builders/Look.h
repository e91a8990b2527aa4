#pragma once

#include <string>

#include "content/Builders/ChildObject.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

// The stand-in shapes of a world without art assets.
enum class Primitive { Box, Capsule, Sphere, Quad };

inline const char* PrimitiveName(Primitive shape) {
    switch (shape) {
        case Primitive::Box:
            return "Box";
        case Primitive::Capsule:
            return "Capsule";
        case Primitive::Sphere:
            return "Sphere";
        case Primitive::Quad:
            return "Quad";
    }
    return "Box";
}

// The engine has no mesh handle yet, so the look rides on the renderer's material: named after the
// shape, coloured, with the shape's size in metres under kLookSize (centred on the object).
inline constexpr const char* kLookSize = "_Size";

inline engine::MeshRenderer& AddLook(engine::GameObject& go, Primitive shape, engine::Vector3 size,
                                     engine::Color colour) {
    auto material = engine::Material::Create(PrimitiveName(shape));
    material->SetColor(colour);
    material->SetVector(kLookSize, {size.x, size.y, size.z, 0.f});
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// A solid box drawn as itself: a static collider and a box look of the same size, its centre at
// `localCenter` under `parent`.
inline engine::GameObject& CreateBlock(engine::GameObject& parent, std::string name,
                                       engine::Vector3 localCenter, engine::Vector3 size,
                                       engine::Color colour) {
    engine::GameObject& block = CreateChild(parent, std::move(name));
    block.transform().SetLocalPosition(localCenter);
    block.AddComponent<engine::BoxCollider>().SetSize(size);
    AddLook(block, Primitive::Box, size, colour);
    return block;
}

}  // namespace content
