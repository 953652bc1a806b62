/*
 * Holds a material's shading values and gives access to them by name, with the two flash
 * properties kept in members and all others in a map.
 */
#include "engine/render/material.h"

namespace pellowin {
namespace {

constexpr std::string_view kFlashAmount = "_FlashAmount";
constexpr std::string_view kFlashColor = "_FlashColor";

}  // namespace

void Material::Properties::Read(const DataNode& node, FieldReader& reader) {
    // Each number becomes the first of four components, and the other three are 0.
    for (const DataNode& member : node.Members()) (*this)[member.key] = {ReadAs<float>(member, reader)};
}

void Material::Fields(FieldList& fields) {
    fields.Add("blend", blend);
    fields.Add("shader", shader);
    fields.Add("floats", properties);
    fields.Add("texture", texture);
    fields.Add("textureOffset", textureOffset);
    fields.Add("flashAmount", flashAmount);
    fields.Add("flashColor", flashColor);
}

float Material::GetFloat(std::string_view name) const {
    return GetVector(name)[0];
}

void Material::SetFloat(std::string_view name, float value) {
    // Replaces all four components: 5 set over {1, 2, 3, 4} leaves {5, 0, 0, 0}.
    SetVector(name, {value});
}

Material::Value Material::GetVector(std::string_view name) const {
    // The flash names are answered before the map is searched, so the members and these names
    // cannot disagree.
    if (name == kFlashAmount) return {flashAmount};
    if (name == kFlashColor) return {flashColor.r, flashColor.g, flashColor.b, flashColor.a};
    const auto found = properties.find(name);
    return found == properties.end() ? Value{} : found->second;
}

void Material::SetVector(std::string_view name, const Value& value) {
    if (name == kFlashAmount) {
        flashAmount = value[0];
    } else if (name == kFlashColor) {
        // Looking up first means that a `std::string` key is built only for a new name.
        flashColor = {value[0], value[1], value[2], value[3]};
    } else if (const auto found = properties.find(name); found != properties.end()) {
        found->second = value;
    } else {
        properties.emplace(name, value);
    }
}

}  // namespace pellowin
