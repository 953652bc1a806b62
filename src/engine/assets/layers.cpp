/*
 * Turns the layer and tag names written in data into indices and bit masks, and rejects names that
 * the asset does not list. LayerMask looks its names up through Layers::Current. A layer's place
 * in the list is its bit, so reordering the list changes what a stored number means.
 */
#include "engine/assets/layers.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace pellowin {

const Layers& Layers::Current() {
    return Shared<Assets>().Load<Layers>("Engine/Layers");
}

void Layers::Fields(FieldList& fields) {
    fields.Add("layers", layers);
    fields.Add("tags", tags);
}

void Layers::Validate() {
    // An index must fit the bits of a LayerMask, where 31 is the highest that OfIndex can shift
    // to.
    if (layers.size() > kMaxCount) throw std::invalid_argument("there can be 32 layers at the most");
}

int Layers::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) throw std::invalid_argument("There is no layer named " + std::string(name));
    return static_cast<int>(found - layers.begin());
}

int Layers::ReadLayer(const DataNode& node) const {
    // Looked up here first so that an unknown name is reported through the node that holds it.
    if (std::ranges::find(layers, node.text) == layers.end()) node.Expected("a layer listed in Engine/Layers");
    return IndexOf(node.text);
}

const std::string& Layers::ReadTag(const DataNode& node) const {
    if (std::ranges::find(tags, node.text) == tags.end()) node.Expected("a tag listed in Engine/Layers");
    return node.text;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | OfIndex(Layers::Current().IndexOf(name));
    return mask;
}

void LayerMask::Read(const DataNode& node, FieldReader&) {
    *this = node.text == "All" ? All() : LayerMask{};
    if (node.text == "All") return;
    // Layers 0 and 3 give 1 | 8 = 9, and an empty list leaves the mask at 0.
    for (const DataNode& item : node.Items()) *this = *this | OfIndex(Layers::Current().ReadLayer(item));
}

}  // namespace pellowin
