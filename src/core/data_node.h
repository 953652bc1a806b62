#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pellowin {

/// A mistake in a designer's file or a stored text. The message starts with the file and line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a YAML or JSON document, which knows where it was written.
struct DataNode {
    /// A `Word` is written bare (a number, `true`, a name) and a `Text` in quotes.
    enum class Kind { Null, Word, Text, List, Map };

    Kind kind = Kind::Null;
    /// Of a word or text.
    std::string text;
    /// Of a list or map, in the order written.
    std::vector<DataNode> children;
    /// Its name in the map that holds it.
    std::string key;
    std::shared_ptr<const std::string> file;
    int line = 0;

    static DataNode Word(std::string text) { return {Kind::Word, std::move(text)}; }
    static DataNode Text(std::string text) { return {Kind::Text, std::move(text)}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Word || kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The member of a map; null when absent.
    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name);

    /// Each of these three fails when the node is of another kind. An empty value counts as an empty list or map.
    const std::string& Scalar(std::string_view expected = "a text") const;
    const std::vector<DataNode>& Items() const;
    const std::vector<DataNode>& Members() const;

    /// Throws a `DataError` that names this place.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected ..., found ...".
    [[noreturn]] void Expected(std::string_view what) const;
};

}  // namespace pellowin
