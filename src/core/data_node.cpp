/*
 * Looks up and checks parts of a document, and turns a mismatch into an error that names its
 * place. The checked accessors call Expected, which describes the node it found and passes the
 * sentence to Fail, where the exception is thrown. Find does not throw and gives null instead.
 */
#include "core/data_node.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace pellowin {
namespace {

std::string Describe(const DataNode& node) {
    constexpr std::size_t kLongestQuote = 120;
    if (node.IsNull()) return "nothing";
    if (node.IsList()) return fmt::format("a list of {}", node.children.size());
    if (node.IsMap()) return "a map";
    return '"' + node.text.substr(0, kLongestQuote) + '"';
}

}  // namespace

const DataNode* DataNode::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    // The search runs in written order, so the first of two equal keys wins.
    const auto found = std::ranges::find(children, name, &DataNode::key);
    return found == children.end() ? nullptr : &*found;
}

DataNode* DataNode::Find(std::string_view name) {
    // Without as_const this overload would call itself forever. The cast is sound because the node
    // itself is not const here.
    return const_cast<DataNode*>(std::as_const(*this).Find(name));
}

const std::string& DataNode::Scalar(std::string_view expected) const {
    if (!IsScalar()) Expected(expected);
    return text;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList() && !IsNull()) Expected("a list");
    return children;
}

const std::vector<DataNode>& DataNode::Members() const {
    if (!IsMap() && !IsNull()) Expected("a map");
    return children;
}

void DataNode::Fail(std::string_view problem) const {
    const std::string place = file ? fmt::format("{}:{}: ", *file, line) : "";
    throw DataError(fmt::format("{}{}{}{}", place, key, key.empty() ? "" : ": ", problem));
}

void DataNode::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, Describe(*this)));
}

}  // namespace pellowin
