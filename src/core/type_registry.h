#pragma once

#include <memory>
#include <typeindex>

#include "core/fields.h"
#include "core/strings.h"

namespace pellowin {

/// Whatever a designer's file can create by the name of its type: a component, a data asset, a behaviour module.
class Reflected : public Tracked {
public:
    virtual void Fields(FieldList&) {}
    /// Runs once the fields are read from a file. Throw `std::invalid_argument` to report a mistake at that place.
    virtual void Validate() {}
};

/// The types that designer files may name.
class TypeRegistry {
public:
    template <class T>
    void Add(std::string_view name) {
        Add(name, typeid(T), []() -> std::unique_ptr<Reflected> { return std::make_unique<T>(); });
    }

    /// Null when no type has that name, or it is not a `T`.
    template <class T>
    std::unique_ptr<T> Create(std::string_view name) const {
        return Narrow<T>(CreateAny(name));
    }

    /// A new object of the same type with the same listed fields. Its references still point where the original's do.
    template <class T>
    std::unique_ptr<T> Clone(const T& original) const {
        return Narrow<T>(CloneAny(original));
    }

    /// Empty for a type that was not added.
    std::string_view NameOf(const Reflected& object) const;

private:
    using Factory = std::unique_ptr<Reflected> (*)();

    struct Entry {
        std::string name;
        Factory create;
    };

    template <class T>
    static std::unique_ptr<T> Narrow(std::unique_ptr<Reflected> object) {
        return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? static_cast<T*>(object.release()) : nullptr);
    }

    void Add(std::string_view name, std::type_index type, Factory create);
    std::unique_ptr<Reflected> CreateAny(std::string_view name) const;
    std::unique_ptr<Reflected> CloneAny(const Reflected& original) const;

    StringMap<Factory> byName;
    std::unordered_map<std::type_index, Entry> byType;
};

}  // namespace pellowin
