#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"
#include "engine/resources/ScriptableObject.h"

namespace engine {

// How a shader draws, as state: a shader name and named properties. Renderers share materials by
// handle; a copy (the copy constructor) has its own properties and a new instance id. Loaded as a data
// asset ({"shader": "Unlit", "color": "#FF0000", "floats": {"_Speed": 2}, "colors": {...}}) or made
// in code. Colours and vectors share one store, as four floats.
class Material : public ScriptableObject {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";

    explicit Material(std::string shaderName = "Standard");
    Material(const Material& source);
    Material& operator=(const Material&) = delete;
    static std::shared_ptr<Material> Create(std::string name, std::string shaderName = "Standard");

    int GetInstanceID() const { return instanceID; }
    const std::string& shader() const { return shaderName; }
    void SetShader(std::string name) { shaderName = std::move(name); }

    // A property the material holds a value for. Every material holds "_Color" and "_MainTex".
    bool HasProperty(std::string_view property) const;

    // Reading a property the material lacks gives 0 (a clear colour, a zero vector).
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    // The texture in a slot; a slot never given one reads none.
    void SetTexture(std::string_view property, Texture texture);
    Texture GetTexture(std::string_view property) const;
    // A texture slot's offset and scale; a slot never set reads offset 0, scale 1.
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureScale(std::string_view property) const;

    Texture mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(Texture texture) { SetTexture(kMainTex, std::move(texture)); }
    Color color() const { return GetColor(kColor); }
    void SetColor(Color value) { SetColor(kColor, value); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTex, scale); }

    void Deserialize(const DataReader& reader) override;

private:
    struct TextureSlot {
        Texture texture;
        Vector2 offset{0.f, 0.f};
        Vector2 scale{1.f, 1.f};
    };
    TextureSlot& Slot(std::string_view property);

    std::string shaderName;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> vectors;
    std::map<std::string, TextureSlot, std::less<>> textures;
    int instanceID;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
