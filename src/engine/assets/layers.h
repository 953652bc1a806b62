#pragma once

#include <initializer_list>

#include "engine/assets/asset.h"

namespace pellowin {

/// The names of the layers and tags that objects may have, from the asset "Engine/Layers". Layer 0 is the default.
class Layers final : public Asset {
public:
    static constexpr int kMaxCount = 32;

    static const Layers& Current();

    void Fields(FieldList& fields) override;
    void Validate() override;

    /// Throws when there is no such layer.
    int IndexOf(std::string_view name) const;
    int ReadLayer(const DataNode& node) const;
    const std::string& ReadTag(const DataNode& node) const;

private:
    std::vector<std::string> layers;
    std::vector<std::string> tags;
};

/// A set of layers. In a file it is a list of their names, or `All`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask OfIndex(int layer) { return {1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const DataNode& node, FieldReader&);
};

}  // namespace pellowin
