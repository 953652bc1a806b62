#pragma once

#include "engine/assets/asset.h"

namespace pellowin {

/// What every `AssetRef` does, whatever its type.
class AssetLink {
public:
    /// Whether the designer set it.
    explicit operator bool() const { return slot != nullptr; }
    bool operator==(const AssetLink&) const = default;

protected:
    using Fits = bool (*)(const Asset&);

    void Read(const DataNode& node, Shelf shelf, Fits fits);
    void Bind(std::string_view path, Shelf shelf);
    Asset* Load(Fits fits) const;
    [[noreturn]] static void ThrowUnset();

private:
    struct AssetSlot* slot = nullptr;
};

/// A field that names an asset or a template by its path. That the path exists is checked when the field is read; the
/// file is parsed on first use. A data asset may also be written in place of the path, as a map with its `type`.
template <class T>
class AssetRef : public AssetLink {
public:
    AssetRef() = default;
    explicit AssetRef(std::string_view path) { Bind(path, kShelfOf<T>); }

    /// Null when unset. Throws `DataError` when its file has a mistake.
    T* Get() const { return static_cast<T*>(Load(IsT)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowUnset();
        return *Get();
    }

    void Read(const DataNode& node, FieldReader&) { AssetLink::Read(node, kShelfOf<T>, IsT); }

private:
    static bool IsT(const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }
};

using TemplateRef = AssetRef<Template>;

}  // namespace pellowin
