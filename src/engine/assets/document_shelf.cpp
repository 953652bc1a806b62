/*
 * Finds designer documents by path and resolves their inheritance in two cached stages. `Parsed`
 * holds a file as written, and `Resolved` lays it over whatever it extends, which may resolve
 * further documents first. Adding a directory only records its files, and each is read when a path
 * or a listing first needs it. The `resolving` stack spans these nested calls, so that a document
 * that contains itself is reported instead of recursing without end.
 */
#include "engine/assets/document_shelf.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/yaml.h"

namespace pellowin {
namespace {

constexpr std::string_view kExtends = "extends";
constexpr std::string_view kEntries = "entries";
constexpr std::string_view kChildren = "children";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw DataError(file.string() + ": cannot be read");
    return (std::ostringstream() << stream.rdbuf()).str();
}

}  // namespace

void DocumentShelf::AddDirectory(const std::filesystem::path& contentDirectory) {
    const std::filesystem::path top = contentDirectory / folder;
    std::error_code absent;
    // With the error code, a missing folder gives an empty walk, so a content directory may have
    // just one of the two trees.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top, absent)) {
        if (entry.path().extension() != ".yaml") continue;
        // `data/Guns/Pistol.yaml` becomes the path `Guns/Pistol`. A path that was parsed before
        // keeps its parsed copy, so directories must be added before their documents are read.
        sources[entry.path().lexically_relative(top).replace_extension().string()] = {entry.path()};
    }
}

void DocumentShelf::AddText(std::string path, std::string yaml) {
    // Both cached forms go, so that the next read sees the new text. This comes before `path` is
    // moved from.
    parsed.erase(path);
    resolved.erase(path);
    sources[std::move(path)] = {.text = std::move(yaml)};
}

const DataNode& DocumentShelf::Resolved(std::string_view path) {
    if (const auto found = resolved.find(path); found != resolved.end()) return found->second;
    // A file of its own wins over an entry of the same path in the family's file.
    const DataNode* written = sources.contains(path) ? &Parsed(path) : FindEntry(path);
    if (!written) throw DataError(Absence(path));

    DataNode document;
    resolving.emplace_back(path);
    try {
        Overlay(document, *written);
    } catch (const DataError&) {
        // Without this, a later attempt at the same path would be taken for a cycle.
        resolving.pop_back();
        throw;
    }
    resolving.pop_back();
    return resolved.emplace(path, std::move(document)).first->second;
}

std::vector<std::string> DocumentShelf::List(std::string_view prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, source] : sources) {
        // The added slash lets the prefix `Guns/` also match the file `Guns`, whose entries lie
        // under it.
        if (!(path + '/').starts_with(prefix)) continue;
        const DataNode* entries = Parsed(path).Find(kEntries);
        if (!entries) {
            paths.push_back(path);
            continue;
        }
        for (const DataNode& entry : entries->Members()) paths.push_back(path + '/' + entry.key);
    }
    // Looks at the last step alone: `Guns/_Base` is dropped, and `_Old/Pistol` stays.
    std::erase_if(paths, [](const std::string& path) { return path[path.rfind('/') + 1] == '_'; });
    std::ranges::sort(paths);
    return paths;
}

/// Why there is no such document: each file that could hold it is named, the family's first.
std::string DocumentShelf::Absence(std::string_view path) const {
    const std::string own = FileOf(path);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return own + ": there is no such file";
    const std::string_view family = path.substr(0, slash);
    const std::string_view name = path.substr(slash + 1);
    const std::string_view lack = sources.contains(family) ? "there is no entry" : "there is no such file to hold";
    // For `Guns/Pistol` with only `Guns.yaml` present: "data/Guns.yaml: there is no entry Pistol,
    // nor a file data/Guns/Pistol.yaml".
    return fmt::format("{}: {} {}, nor a file {}", FileOf(family), lack, name, own);
}

std::string DocumentShelf::FileOf(std::string_view path) const {
    return folder + '/' + std::string(path) + ".yaml";
}

const DataNode& DocumentShelf::Parsed(std::string_view path) {
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
    // The path must be in `sources`, as the result of `find` is used unchecked.
    const Source& source = sources.find(path)->second;
    DataNode document = ParseYaml(source.file.empty() ? source.text : ReadFile(source.file), FileOf(path));
    return parsed.emplace(path, std::move(document)).first->second;
}

const DataNode* DocumentShelf::FindEntry(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || !sources.contains(path.substr(0, slash))) return nullptr;
    const DataNode* entries = Parsed(path.substr(0, slash)).Find(kEntries);
    return entries ? entries->Find(path.substr(slash + 1)) : nullptr;
}

/// Writes `over` onto `base`: maps merge, and anything else replaces.
void DocumentShelf::Overlay(DataNode& base, const DataNode& over) {
    if (const DataNode* extends = over.Find(kExtends)) {
        // A copy of the resolved document replaces whatever `base` held, and the members written
        // beside `extends` then go on top.
        base = Inherited(*extends);
    } else if (!over.IsMap() || !base.IsMap()) {
        // The new node has no children, so a list replaces the inherited one whole: `[a, b]` under
        // `[c]` gives `[c]`.
        base = {over.kind, over.text};
    }
    // Position and key come from the overriding node, so that messages point at what was written
    // last.
    base.key = over.key;
    base.file = over.file;
    base.line = over.line;

    for (const DataNode& child : over.children) {
        if (over.IsList()) {
            Overlay(base.children.emplace_back(), child);
        } else if (over.key == kChildren) {
            // Keys under `children` may be paths such as `Arm/Hand`, which reach into inherited
            // children.
            OverlayChild(base, child.key, child);
        } else if (child.key != kExtends) {
            OverlayMember(base, child.key, child);
        }
    }
}

void DocumentShelf::OverlayMember(DataNode& map, std::string_view key, const DataNode& over) {
    DataNode* member = map.Find(key);
    if (over.kind == DataNode::Kind::Word && over.text == "remove") {
        if (!member) over.Fail("there is nothing of this name to remove");
        // The member's distance from the start of the vector is its index.
        map.children.erase(map.children.begin() + (member - map.children.data()));
        return;
    }
    if (!member) member = &map.children.emplace_back();
    // What was inherited may be no map, and it becomes one with its first member.
    map.kind = DataNode::Kind::Map;
    Overlay(*member, over);
    // `Overlay` has copied the key of `over`, which for a child may be the whole path `Arm/Hand`
    // where `Hand` belongs.
    member->key = key;
}

void DocumentShelf::OverlayChild(DataNode& children, std::string_view path, const DataNode& over) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return OverlayMember(children, path, over);

    DataNode* step = children.Find(path.substr(0, slash));
    // Each step but the last must exist already. Keys apply in written order, so a new `Arm` has
    // to come before `Arm/Hand`.
    if (!step) over.Fail("there is no child " + std::string(path.substr(0, slash)) + " on this path");
    if (!step->Find(kChildren)) {
        step->kind = DataNode::Kind::Map;
        step->children.push_back({.kind = DataNode::Kind::Map, .key = std::string(kChildren)});
    }
    // For `Arm/Hand/Finger` this goes on inside `Arm` with `Hand/Finger`, until one step is left.
    OverlayChild(*step->Find(kChildren), path.substr(slash + 1), over);
}

const DataNode& DocumentShelf::Inherited(const DataNode& extends) {
    const std::string& path = extends.Scalar("a path");
    if (!Exists(path)) extends.Expected("the path of a file in " + folder + '/');
    // If A extends B and B extends A, `resolving` holds A and B when A is asked for again.
    if (std::ranges::find(resolving, path) != resolving.end()) extends.Fail("a cycle: " + path + " contains itself");
    return Resolved(path);
}

}  // namespace pellowin
