#pragma once

#include "core/fields.h"

namespace pellowin {

/// Throws `DataError` when the text is not JSON or nests absurdly deep.
DataNode ParseJson(std::string_view text);
/// Compact, with the members in their listed order.
std::string PrintJson(const DataNode& node);

template <Record T>
std::string ToJson(T& record) {
    return PrintJson(FieldsOf(record).Write());
}

/// Replaces the members that the text holds and keeps the others. On a `DataError` the record may be half changed.
void OverwriteFromJson(const FieldList& fields, std::string_view text);

template <Record T>
void OverwriteFromJson(T& record, std::string_view text) {
    OverwriteFromJson(FieldsOf(record), text);
}

}  // namespace pellowin
