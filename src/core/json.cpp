/*
 * Turns JSON text into a DataNode tree and back, and uses such a tree to overwrite a record's
 * fields. Reading lets the JSON library parse first and then copies its values into nodes by
 * recursion; printing walks the nodes itself and borrows the library only to quote strings.
 */
#include "core/json.h"

#include <nlohmann/json.hpp>

namespace pellowin {
namespace {

using Json = nlohmann::json;

DataNode ToNode(const Json& json, int depth) {
    constexpr int kDeepest = 32;
    // The root has depth 0, so 33 nested levels pass and a value inside the 33rd throws.
    if (depth > kDeepest) throw DataError("the JSON nests too deep");
    if (json.is_null()) return {};
    if (json.is_string()) return DataNode::Text(json.get<std::string>());
    if (json.is_primitive()) return DataNode::Word(json.dump());

    DataNode node{json.is_object() ? DataNode::Kind::Map : DataNode::Kind::List};
    // The library keeps object members sorted by key, so the children come in that order and not
    // in the text's.
    for (auto member = json.begin(); member != json.end(); ++member) {
        DataNode& child = node.children.emplace_back(ToNode(*member, depth + 1));
        if (json.is_object()) child.key = member.key();
    }
    return node;
}

std::string Quote(const std::string& text) {
    // Bytes that are not valid UTF-8 become the replacement character, where the default handler
    // would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

DataNode ParseJson(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw DataError("the text is not valid JSON");
    return ToNode(json, 0);
}

std::string PrintJson(const DataNode& node) {
    if (node.IsNull()) return "null";
    if (node.IsScalar()) return node.kind == DataNode::Kind::Text ? Quote(node.text) : node.text;

    std::string inside;
    for (const DataNode& child : node.children) {
        if (!inside.empty()) inside += ',';
        if (node.IsMap()) inside += Quote(child.key) + ':';
        inside += PrintJson(child);
    }
    return node.IsMap() ? '{' + inside + '}' : '[' + inside + ']';
}

void OverwriteFromJson(const FieldList& fields, std::string_view text) {
    const DataNode root = ParseJson(text);
    if (!root.IsMap()) root.Expected("a JSON object");
    FieldReader reader(FieldReader::Source::Stored);
    fields.Read(root, reader);
}

}  // namespace pellowin
