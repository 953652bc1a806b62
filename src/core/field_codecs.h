/*
 * Chooses at compile time how a field's type is handled, and packs the chosen functions into one
 * table per type. Callers hold only a bare pointer and that table, and the templates cast the
 * pointer back to T. Records and containers recurse through the tables of their parts until a
 * plain value is reached, where overload resolution picks one of the Read or Write functions
 * declared first. A type that nothing here can read fails to compile, while one that cannot be
 * written gives a null node.
 */
#pragma once

// How each kind of field is read, written, listed and relinked. Include "core/fields.h", not this file.

#include "core/fields.h"

namespace pellowin {
namespace codec {

void Read(bool& value, const DataNode& node, FieldReader&);
void Read(int& value, const DataNode& node, FieldReader&);
void Read(std::int64_t& value, const DataNode& node, FieldReader&);
void Read(float& value, const DataNode& node, FieldReader&);
void Read(double& value, const DataNode& node, FieldReader&);
void Read(std::string& value, const DataNode& node, FieldReader& reader);
/// `[x, y]`, or one number for both.
void Read(Vec2& value, const DataNode& node, FieldReader& reader);
/// `[x, y, z]`, `[x, y]` (z is kept), or one number for all three.
void Read(Vec3& value, const DataNode& node, FieldReader& reader);
void Read(Color& value, const DataNode& node, FieldReader&);
void Read(Curve& value, const DataNode& node, FieldReader& reader);
/// A member's name or number; in a designer's file also a list of names, for flags.
int ReadEnum(std::span<const EnumEntry> entries, const DataNode& node, FieldReader& reader);
/// Runs a record's own `Validate`, and reports what it throws as a mistake at `node`.
void Validate(const DataNode& node, void* record, void (*validate)(void*));

DataNode Write(bool value);
DataNode Write(int value);
DataNode Write(std::int64_t value);
DataNode Write(float value);
DataNode Write(double value);
DataNode Write(const std::string& value);
DataNode WriteList(const FieldList& items);

// True when T is made from the template Family: `std::vector<int>` matches `std::vector` through
// the specialisation below, which takes the allocator along in Args.
template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIsA<Family<Args...>, Family> = true;

// Both test as a bool and are dereferenced alike, so they can share branches. Ref stays out, since
// its target is not part of the record that holds it.
template <class T>
inline constexpr bool kIsNullable = kIsA<T, std::optional> || kIsA<T, std::shared_ptr>;

// Lists direct parts only, as pointers into the live value, so resizing a listed vector leaves its
// fields dangling. A Ref or a plain value adds nothing.
template <class T>
void ListChildren(void* erased, FieldList& children) {
    T& value = *static_cast<T*>(erased);
    if constexpr (Record<T>) {
        value.Fields(children);
    } else if constexpr (kIsA<T, std::vector>) {
        for (auto& item : value) children.Add({}, item);
    } else if constexpr (kIsA<T, std::map>) {
        // Only the mapped values are listed; the keys do not appear.
        for (auto& entry : value) children.Add({}, entry.second);
    } else if constexpr (kIsNullable<T>) {
        // The holder adds no level of its own: an optional record lists the record's members, and
        // an empty one lists nothing.
        if (value) Field::Of(*value).type->listChildren(&*value, children);
    }
}

template <class T>
void ReadLink(Ref<T>& link, const DataNode& node, FieldReader& reader) {
    // Without captures the lambda converts to the plain pointer Fits, which lets FindLink, a
    // virtual function that cannot be a template, test candidates for T.
    const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    link = node.IsNull() ? nullptr : dynamic_cast<T*>(&reader.FindLink(node, fits));
}

template <class T>
void ReadAny(void* erased, const DataNode& node, FieldReader& reader) {
    T& value = *static_cast<T*>(erased);
    // A type's own Read comes first and so wins over every branch below, even for a record.
    if constexpr (requires { value.Read(node, reader); }) {
        value.Read(node, reader);
    } else if constexpr (Record<T>) {
        // Members are read in place, so an error halfway leaves the earlier ones changed. Validate
        // runs after all of them, and can therefore compare members with each other.
        FieldsOf(value).Read(node, reader);
        if constexpr (requires { value.Validate(); }) {
            Validate(node, erased, [](void* record) { static_cast<T*>(record)->Validate(); });
        }
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadEnum(EnumEntries<T>(), node, reader));
    } else if constexpr (kIsA<T, Ref>) {
        ReadLink(value, node, reader);
    } else if constexpr (kIsA<T, std::vector>) {
        // The items are built aside and moved in at the end, so an error leaves the old list
        // whole.
        T items(node.Items().size());
        for (std::size_t i = 0; i < items.size(); ++i) Field::Of(items[i]).Read(node.children[i], reader);
        value = std::move(items);
    } else if constexpr (kIsA<T, std::map>) {
        // The map is emptied first and filled in place, so an error leaves it with the members
        // read so far.
        value.clear();
        for (const DataNode& member : node.Members()) {
            // The key becomes a node of its own, so that "7" can be read as an int key. ReadAs
            // gets no reader here and so reads as for a designer's file; with a stored reader, a
            // string key would be refused as a bare word.
            const DataNode key{
                .kind = DataNode::Kind::Word, .text = member.key, .file = member.file, .line = member.line};
            Field::Of(value[ReadAs<typename T::key_type>(key)]).Read(member, reader);
        }
    } else if constexpr (kIsA<T, std::optional>) {
        if (node.IsNull()) return value.reset();
        Field::Of(value ? *value : value.emplace()).Read(node, reader);
    } else if constexpr (kIsA<T, std::shared_ptr>) {
        // An object already there is read in place, so its other owners see the change. Unlike an
        // optional, a null node does not clear the pointer but goes on to the element's reader.
        if (!value) value = std::make_shared<typename T::element_type>();
        Field::Of(*value).Read(node, reader);
    } else {
        Read(value, node, reader);
    }
}

template <class T>
DataNode WriteAny(void* erased) {
    T& value = *static_cast<T*>(erased);
    if constexpr (Record<T>) {
        return FieldsOf(value).Write();
    } else if constexpr (std::is_enum_v<T>) {
        // The number is stored, so a member may be renamed without harm to old data, but not
        // renumbered.
        return Write(static_cast<int>(value));
    } else if constexpr (kIsA<T, std::vector>) {
        return WriteList(Field::Of(value).Children());
    } else if constexpr (kIsNullable<T>) {
        return value ? Field::Of(*value).Write() : DataNode{};
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Write(value);
    } else {
        // Maps, links, colours and curves end here, with a null node.
        return {};
    }
}

template <class T>
void CopyAny(void* to, const void* from) {
    // Assignment copies a shared_ptr as a pointer, so both sides then share one object. A type
    // that cannot be assigned must be a record, and is copied field by field.
    if constexpr (std::is_copy_assignable_v<T>) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    } else {
        // Fields needs a mutable record even to list it, hence the const_cast; the source is only
        // read.
        FieldsOf(*static_cast<T*>(to)).CopyFrom(FieldsOf(*static_cast<T*>(const_cast<void*>(from))));
    }
}

template <class T>
void RelinkAny(void* erased, const Relinker& relinker) {
    T& value = *static_cast<T*>(erased);
    if constexpr (kIsA<T, Ref>) {
        // The dynamic casts cross between T and Tracked even where neither derives from the other,
        // as with an interface.
        value = dynamic_cast<decltype(value.Get())>(relinker.CloneOf(dynamic_cast<Tracked*>(value.Get())));
    } else if constexpr (kIsA<T, std::optional>) {
        if (value) Field::Of(*value).type->relink(&*value, relinker);
    } else if constexpr (Record<T> || kIsA<T, std::vector> || kIsA<T, std::map>) {
        // A shared_ptr matches no branch: after CopyAny the original and the clone share its
        // target, and relinking that would change both.
        Field::Of(value).Children().Relink(relinker);
    }
}

}  // namespace codec

template <class T>
const FieldType* FieldTypeOf() {
    // There is one table for each T, so its address also identifies the type; Field::As compares
    // these addresses.
    static constexpr FieldType kType{codec::ReadAny<T>, codec::WriteAny<T>, codec::CopyAny<T>, codec::ListChildren<T>,
                                     codec::RelinkAny<T>};
    return &kType;
}

}  // namespace pellowin
