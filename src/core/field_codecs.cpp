/*
 * Turns document nodes into plain values and back, for the types that need no template. Each
 * reader checks the node first and assigns last, so a mismatch throws and leaves the old value in
 * place. Vectors and curves read their parts through ReadAs, which leads back to the number
 * readers here. Numbers are written as bare words and strings as quoted texts, and reading relies
 * on that difference.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/fields.h"
#include "core/strings.h"

namespace pellowin::codec {
namespace {

template <class Number>
Number ReadNumber(const DataNode& node, std::string_view expected) {
    // A quoted "5" is a Text, so it is refused as a number.
    const auto number = node.kind == DataNode::Kind::Word ? ParseNumber<Number>(node.text) : std::nullopt;
    if (!number || !std::isfinite(*number)) node.Expected(expected);
    return *number;
}

/// The shortest digits that read back the same, always with a point or an exponent. JSON has no NaN or infinity.
template <class Real>
DataNode WriteReal(Real value) {
    constexpr Real kLargest = std::numeric_limits<Real>::max();
    // NaN becomes 0, and an infinity becomes the largest finite value of the same sign.
    std::string digits = fmt::format("{}", std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest));
    if (digits.find_first_of(".e") == std::string::npos) digits += ".0";
    return DataNode::Word(std::move(digits));
}

}  // namespace

void Read(bool& value, const DataNode& node, FieldReader&) {
    const bool isBool = node.kind == DataNode::Kind::Word && (node.text == "true" || node.text == "false");
    if (!isBool) node.Expected("true or false");
    value = node.text == "true";
}

void Read(int& value, const DataNode& node, FieldReader&) {
    value = ReadNumber<int>(node, "a whole number");
}

void Read(std::int64_t& value, const DataNode& node, FieldReader&) {
    value = ReadNumber<std::int64_t>(node, "a whole number");
}

void Read(float& value, const DataNode& node, FieldReader&) {
    value = ReadNumber<float>(node, "a number");
}

void Read(double& value, const DataNode& node, FieldReader&) {
    value = ReadNumber<double>(node, "a number");
}

void Read(std::string& value, const DataNode& node, FieldReader& reader) {
    // Write stores a string as a Text, so a bare word in a stored text is a value of another type.
    // A designer may leave the quotes off.
    if (reader.IsStored() && node.kind == DataNode::Kind::Word) node.Expected("a text");
    value = node.IsNull() ? "" : node.Scalar();
}

void Read(Vec2& value, const DataNode& node, FieldReader& reader) {
    // Checked here because the Vec3 reader would also accept three items.
    if (node.IsList() && node.children.size() != 2) node.Expected("[x, y]");
    value = ReadAs<Vec3>(node, reader).XY();
}

void Read(Vec3& value, const DataNode& node, FieldReader& reader) {
    if (!node.IsList()) {
        value = Vec3::Uniform(ReadNumber<float>(node, "a vector"));
        return;
    }
    const auto parts = ReadAs<std::vector<float>>(node, reader);
    if (parts.size() != 2 && parts.size() != 3) node.Expected("[x, y] or [x, y, z]");
    value = {parts[0], parts[1], parts.size() == 3 ? parts[2] : value.z};
}

void Read(Color& value, const DataNode& node, FieldReader&) {
    const std::optional<Color> color = Color::Parse(node.text);
    // In YAML an unquoted # after a space starts a comment, so a bare colour would be read as
    // nothing.
    if (!color) node.Expected(R"(a colour in quotes, "#RRGGBB" or "#RRGGBBAA")");
    value = *color;
}

void Read(Curve& value, const DataNode& node, FieldReader& reader) {
    if (node.IsScalar()) {
        value = Curve::Constant(ReadNumber<float>(node, "a curve"));
        return;
    }
    // Only a map whose single key is `smooth` counts; Items refuses any other map below. An empty
    // value passes as an empty list and gives the curve that is 0 everywhere.
    const DataNode* smooth = node.children.size() == 1 ? node.Find("smooth") : nullptr;
    const DataNode& list = smooth ? *smooth : node;
    // Checked before the conversion, because the Vec2 reader would take a lone 3 as the point (3,
    // 3).
    for (const DataNode& point : list.Items()) {
        if (!point.IsList()) point.Expected("a point [x, y]");
    }
    auto points = ReadAs<std::vector<Vec2>>(list, reader);
    // Equal x values pass and make a jump: [[0, 1], [5, 1], [5, 3]] gives 1 just below 5, and 3
    // from 5 on.
    if (!std::ranges::is_sorted(points, {}, &Vec2::x)) list.Expected("points in ascending x");
    value = Curve(std::move(points), smooth ? Curve::Shape::Smooth : Curve::Shape::Linear);
}

int ReadEnum(std::span<const EnumEntry> entries, const DataNode& node, FieldReader& reader) {
    if (node.IsList() && !reader.IsStored()) {
        int flags = 0;
        // Members of value 1 and 4 combine to 5, and an empty list gives 0.
        for (const DataNode& item : node.children) flags |= ReadEnum(entries, item, reader);
        return flags;
    }
    // Without a number this stays empty and equals no entry's value, so such a text can match by
    // name only.
    const std::optional<int> number = ParseNumber<int>(node.text);
    for (const EnumEntry& entry : entries) {
        if (entry.name == node.text || entry.value == number) return entry.value;
    }
    std::string names;
    for (const EnumEntry& entry : entries) names.append(names.empty() ? "" : ", ").append(entry.name);
    node.Expected("one of " + names);
}

// The record comes as a bare pointer with a function that knows its type, so one body serves all
// records. Only invalid_argument is given the node's place; other exceptions pass through
// unchanged.
void Validate(const DataNode& node, void* record, void (*validate)(void*)) {
    try {
        validate(record);
    } catch (const std::invalid_argument& mistake) {
        node.Fail(mistake.what());
    }
}

DataNode Write(bool value) {
    return DataNode::Word(value ? "true" : "false");
}

DataNode Write(int value) {
    return DataNode::Word(std::to_string(value));
}

DataNode Write(std::int64_t value) {
    return DataNode::Word(std::to_string(value));
}

DataNode Write(float value) {
    return WriteReal(value);
}

DataNode Write(double value) {
    return WriteReal(value);
}

DataNode Write(const std::string& value) {
    return DataNode::Text(value);
}

DataNode WriteList(const FieldList& items) {
    DataNode list{DataNode::Kind::List};
    // An item whose type has no written form still adds a null, so the later items keep their
    // positions.
    for (const Field& item : items) list.children.push_back(item.Write());
    return list;
}

}  // namespace pellowin::codec
