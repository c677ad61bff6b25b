/*
 * Stores a material's named properties in one map per kind, with Put and Read as the shared write
 * and lookup paths. The main colour is an ordinary entry in the colour map, so the named and
 * unnamed colour calls see the same value.
 */
#include "platform/render/material.h"

namespace engine {
namespace {

template <class Map, class Value>
void Put(Map& map, std::string_view key, Value value) {
    // The maps compare with std::less<>, so a string_view can be looked up directly; a std::string
    // key is built only for a new entry.
    if (auto it = map.find(key); it != map.end())
        it->second = std::move(value);
    else
        map.emplace(std::string(key), std::move(value));
}

// Returns by value, so a caller's result does not change when the property is set again. A miss
// adds no entry, so the Has calls still report false afterwards.
template <class Map, class Value>
Value Read(const Map& map, std::string_view key, Value fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

constexpr glm::vec4 kWhite{1, 1, 1, 1};

}  // namespace

Material::Material(std::string name, std::string shaderName)
    : name_(std::move(name)), shaderName_(std::move(shaderName)) {}

std::shared_ptr<Material> Material::Instantiate(const Material& source) {
    // Copies the properties, keywords, queue and flags, so later changes to either material leave
    // the other alone. Instantiating a copy adds the suffix again: "Rock (Instance) (Instance)".
    auto copy = std::make_shared<Material>(source);
    copy->name_ = source.name_ + " (Instance)";
    return copy;
}

glm::vec4 Material::Color() const {
    return GetColor(kMainColorProperty);
}
void Material::SetColor(glm::vec4 color) {
    SetColor(kMainColorProperty, color);
}

void Material::SetFloat(std::string_view property, float value) {
    Put(floats_, property, value);
}
float Material::GetFloat(std::string_view property) const {
    return Read(floats_, property, 0.0f);
}
bool Material::HasFloat(std::string_view property) const {
    return floats_.contains(property);
}

void Material::SetColor(std::string_view property, glm::vec4 color) {
    Put(colors_, property, color);
}
glm::vec4 Material::GetColor(std::string_view property) const {
    return Read(colors_, property, kWhite);
}
bool Material::HasColor(std::string_view property) const {
    return colors_.contains(property);
}

void Material::SetVector(std::string_view property, glm::vec4 value) {
    Put(vectors_, property, value);
}
glm::vec4 Material::GetVector(std::string_view property) const {
    return Read(vectors_, property, glm::vec4(0));
}
bool Material::HasVector(std::string_view property) const {
    return vectors_.contains(property);
}

void Material::SetTexture(std::string_view property, std::string textureName) {
    Put(textures_, property, std::move(textureName));
}
std::string Material::GetTexture(std::string_view property) const {
    return Read(textures_, property, std::string());
}
bool Material::HasTexture(std::string_view property) const {
    return textures_.contains(property);
}

bool Material::HasProperty(std::string_view property) const {
    // The kinds do not share names: a float and a colour may both use one name, and setting one
    // does not replace the other.
    return HasFloat(property) || HasColor(property) || HasVector(property) || HasTexture(property);
}

void Material::EnableKeyword(std::string_view keyword) {
    // Checking first avoids building a string for a keyword that is already on.
    if (!keywords_.contains(keyword)) keywords_.emplace(keyword);
}
void Material::DisableKeyword(std::string_view keyword) {
    // Disabling a keyword that is not set does nothing.
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.contains(keyword);
}

}  // namespace engine
