/*
 * Stores a material's properties in three maps by kind: floats, four-float vectors and texture
 * slots. Setters create a missing property, while getters return a default and leave the maps
 * alone. Colours go through the vector map, so a colour can be read back as a vector under the
 * same name. Loading from data adds to or overwrites what the material already holds.
 */
#include "engine/render/Material.h"

#include "engine/resources/DataReader.h"

namespace engine {
namespace {
int NextMaterialID() {
    // Asset ids are negative, apart from scene objects'; materials count down from their own start.
    static int next = -1000000;
    // Decrements first, so the first material gets -1000001. The counter is shared by all
    // materials, and copies draw a fresh id from it as well.
    return --next;
}

// An object of named values ({"_Speed": 2}); read whole, so a bad entry fails before anything is stored.
template <typename T>
void ReadNamed(const DataReader& reader, std::string_view key, std::map<std::string, T, std::less<>>& out) {
    // A missing section is allowed and leaves `out` as it was.
    if (!reader.Has(key)) return;
    const nlohmann::json& node = reader.node()[std::string(key)];
    if (!node.is_object()) reader.Fail(reader.Field(key), "expected an object of named values");
    // The nested reader carries the file and the field path along for its error messages.
    const DataReader entries(node, reader.file(), reader.Field(key));
    for (const auto& item : node.items()) entries.Required(item.key(), out[item.key()]);
}
}  // namespace

Material::Material(std::string shader) : shaderName(std::move(shader)), instanceID(NextMaterialID()) {
    // Gives each new material a white tint and an empty main texture slot, which HasProperty and
    // the shorthand accessors in the header count on.
    vectors[std::string(kColor)] = Vector4(1.f, 1.f, 1.f, 1.f);
    textures[std::string(kMainTex)] = TextureSlot{};
}

// Written out because the id must not be copied. The property maps are copied, so later changes to
// one material do not show in the other.
Material::Material(const Material& source)
    : ScriptableObject(source),
      shaderName(source.shaderName),
      floats(source.floats),
      vectors(source.vectors),
      textures(source.textures),
      instanceID(NextMaterialID()) {}

std::shared_ptr<Material> Material::Create(std::string name, std::string shader) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetName(std::move(name));
    return material;
}

bool Material::HasProperty(std::string_view property) const {
    return floats.contains(property) || vectors.contains(property) || textures.contains(property);
}

void Material::SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }

float Material::GetFloat(std::string_view property) const {
    const auto it = floats.find(property);
    return it == floats.end() ? 0.f : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
    vectors[std::string(property)] = static_cast<Vector4>(value);
}

Color Material::GetColor(std::string_view property) const { return Color(GetVector(property)); }

void Material::SetVector(std::string_view property, Vector4 value) { vectors[std::string(property)] = value; }

Vector4 Material::GetVector(std::string_view property) const {
    const auto it = vectors.find(property);
    return it == vectors.end() ? Vector4::zero : it->second;
}

Material::TextureSlot& Material::Slot(std::string_view property) {
    auto it = textures.find(property);
    // Setting just an offset or a scale also creates the slot, so HasProperty becomes true for a
    // name that has no texture yet.
    if (it == textures.end()) it = textures.emplace(std::string(property), TextureSlot{}).first;
    return it->second;
}

void Material::SetTexture(std::string_view property, Texture texture) {
    Slot(property).texture = std::move(texture);
}

Texture Material::GetTexture(std::string_view property) const {
    const auto it = textures.find(property);
    return it == textures.end() ? Texture{} : it->second.texture;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) { Slot(property).offset = offset; }

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const auto it = textures.find(property);
    // The fallback comes from a default slot, so the defaults are stated only in TextureSlot.
    return it == textures.end() ? TextureSlot{}.offset : it->second.offset;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) { Slot(property).scale = scale; }

Vector2 Material::GetTextureScale(std::string_view property) const {
    const auto it = textures.find(property);
    return it == textures.end() ? TextureSlot{}.scale : it->second.scale;
}

void Material::Deserialize(const DataReader& reader) {
    reader.Read("shader", shaderName);
    // Starts from the present colour, so data without a "color" key keeps it.
    Color tint = color();
    reader.Read("color", tint);
    SetColor(tint);
    // Both sections are read into temporary maps first, so a bad entry in "colors" does not leave
    // the floats half changed.
    std::map<std::string, float, std::less<>> readFloats;
    std::map<std::string, Color, std::less<>> readColors;
    ReadNamed(reader, "floats", readFloats);
    ReadNamed(reader, "colors", readColors);
    for (const auto& [name, value] : readFloats) floats[name] = value;
    // Runs after the "color" key was applied, so a "_Color" entry under "colors" wins over it.
    // Names the data does not mention keep their values.
    for (const auto& [name, value] : readColors) SetColor(name, value);
}

}  // namespace engine
