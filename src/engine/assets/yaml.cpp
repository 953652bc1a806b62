/*
 * Converts YAML text to a tree of DataNode while the parser runs. Each start event pushes an
 * unfinished list or map onto a stack, and its end event pops it and adds it to the one that
 * encloses it. Add is the common end of all paths: it records anchors, pairs keys with values and
 * stores the root. Mistakes found by the parser become DataError with the file's name and line.
 */
#include "engine/assets/yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <optional>
#include <sstream>

namespace pellowin {
namespace {

/// Builds the tree straight from the parser's events, which is much quicker than going through `YAML::Node`.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string fileName) : file(std::make_shared<const std::string>(std::move(fileName))) {
        // An empty text brings no node events, so this Null stays as the result.
        root = NodeAt({}, DataNode::Kind::Null);
    }

    DataNode TakeRoot() { return std::move(root); }

private:
    struct Open {
        DataNode node;
        YAML::anchor_t anchor;
        std::optional<DataNode> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(NodeAt(mark, DataNode::Kind::Null), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded only when its node is complete, so in `&a [*a]` the alias finds
        // nothing yet.
        if (!anchors.contains(anchor)) NodeAt(mark, DataNode::Kind::Null).Fail("an alias inside its own anchor");
        Add(anchors[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // yaml-cpp gives quoted and block scalars the tag "!", which keeps a quoted "true" apart
        // from the plain word.
        DataNode node = NodeAt(mark, tag == "!" ? DataNode::Kind::Text : DataNode::Kind::Word);
        node.text = value;
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({NodeAt(mark, DataNode::Kind::List), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({NodeAt(mark, DataNode::Kind::Map), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    DataNode NodeAt(const YAML::Mark& mark, DataNode::Kind kind) const {
        // The parser counts lines from 0.
        return {.kind = kind, .file = file, .line = mark.line + 1};
    }

    void Close() {
        Open closed = std::move(open.back());
        // Popped before Add, so that Add sees the enclosing collection on top of the stack.
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(DataNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        Open& holder = open.back();
        // In a map, nodes arrive in turn as key and value. For `a: 1` the first call parks `a` in
        // the holder, and the second names the node 1 after it and appends it.
        if (holder.node.IsMap() && !holder.key) {
            if (holder.node.Find(node.Scalar("a key"))) node.Fail(node.text + ": this key is written twice");
            holder.key = std::move(node);
            return;
        }
        if (holder.key) {
            node.key = std::move(holder.key->text);
            // A value that starts on a later line is reported at the line of its key.
            node.line = holder.key->line;
            holder.key.reset();
        }
        holder.node.children.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> file;
    DataNode root;
    std::vector<Open> open;
    std::map<YAML::anchor_t, DataNode> anchors;
};

}  // namespace

DataNode ParseYaml(const std::string& text, std::string fileName) {
    TreeBuilder builder(fileName);
    try {
        std::istringstream stream(text);
        // Reads only the first document of the text.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& mistake) {
        throw DataError(fmt::format("{}:{}: {}", fileName, mistake.mark.line + 1, mistake.msg));
    }
    return builder.TakeRoot();
}

}  // namespace pellowin
