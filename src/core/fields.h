#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/curve.h"
#include "core/data_node.h"
#include "core/enum_names.h"
#include "core/ref.h"

// Each type lists its fields once, in `void Fields(FieldList&)`. That list serves designer files, cloning, stored JSON
// and the cheat panel. A field may be a bool, int, int64, float, double, string, enumeration, Vec2, Vec3, Color, Curve,
// Ref, a record with `Fields` of its own, or a vector, map, optional or shared_ptr of those. Any other type joins by
// giving itself `void Read(const DataNode&, FieldReader&)`.

namespace pellowin {

class FieldList;

/// What reading needs to know besides the document.
class FieldReader {
public:
    /// In a designer's file an unknown key is a mistake; a stored text may come from another version of the game.
    enum class Source { Designer, Stored };
    using Fits = bool (*)(Tracked&);

    explicit FieldReader(Source source = Source::Designer) : source(source) {}
    virtual ~FieldReader() = default;

    bool IsStored() const { return source == Source::Stored; }
    /// The object or component that `path` names. Only a template has any.
    virtual Tracked& FindLink(const DataNode& path, Fits fits);

private:
    Source source;
};

/// Tells a clone's references where their targets' clones are.
class Relinker {
public:
    /// What lies outside the cloned tree stays as it is.
    virtual Tracked* CloneOf(Tracked* original) const = 0;

protected:
    ~Relinker() = default;
};

/// What can be done with a value whose type is forgotten.
struct FieldType {
    void (*read)(void* value, const DataNode& node, FieldReader& reader);
    DataNode (*write)(void* value);
    void (*copy)(void* to, const void* from);
    void (*listChildren)(void* value, FieldList& children);
    void (*relink)(void* value, const Relinker& relinker);
};

template <class T>
const FieldType* FieldTypeOf();

/// One member of a live record. It is valid only while that record stays where it is.
struct Field {
    /// Empty for an item of a list.
    std::string_view name;
    void* value = nullptr;
    const FieldType* type = nullptr;
    bool isRequired = false;
    bool isStored = true;
    bool isCheat = false;

    template <class T>
    static Field Of(T& value, std::string_view name = {}) {
        return {name, &value, FieldTypeOf<T>()};
    }

    /// A designer's file must set it.
    Field& Required() { return isRequired = true, *this; }
    /// It is left out of the stored JSON.
    Field& NotStored() { return isStored = false, *this; }
    /// The cheat panel offers it.
    Field& Cheat() { return isCheat = true, *this; }

    /// Null when the field is of another type.
    template <class T>
    T* As() const {
        return type == FieldTypeOf<T>() ? static_cast<T*>(value) : nullptr;
    }

    /// A record keeps the members that `node` lacks; a list is replaced. Throws `DataError`.
    void Read(const DataNode& node, FieldReader& reader) const { type->read(value, node, reader); }
    /// Null for a type that is only ever read from designer files.
    DataNode Write() const { return type->write(value); }
    /// The members of a record or the items of a list; none for a plain value.
    FieldList Children() const;
};

class FieldList {
public:
    template <class T>
    Field& Add(std::string_view name, T& value) {
        return Add(Field::Of(value, name));
    }
    Field& Add(const Field& field);

    const Field* Find(std::string_view name) const;
    const Field* begin() const { return fields.data(); }
    const Field* end() const { return fields.data() + fields.size(); }
    std::size_t size() const { return fields.size(); }

    void Read(const DataNode& map, FieldReader& reader) const;
    DataNode Write() const;
    /// `source` lists a record of the same type.
    void CopyFrom(const FieldList& source) const;
    void Relink(const Relinker& relinker) const;

private:
    std::vector<Field> fields;
};

template <class T>
concept Record = requires(T& record, FieldList& fields) { record.Fields(fields); };

template <Record T>
FieldList FieldsOf(T& record) {
    FieldList fields;
    record.Fields(fields);
    return fields;
}

/// Reads `node` as a new `T`.
template <class T>
T ReadAs(const DataNode& node, FieldReader& reader) {
    T value{};
    Field::Of(value).Read(node, reader);
    return value;
}

template <class T>
T ReadAs(const DataNode& node) {
    FieldReader reader;
    return ReadAs<T>(node, reader);
}

}  // namespace pellowin

#include "core/field_codecs.h"
