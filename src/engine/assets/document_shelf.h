#pragma once

#include <filesystem>
#include <vector>

#include "core/data_node.h"
#include "core/strings.h"

namespace pellowin {

/// One tree of designer files, as documents by path, with their inheritance resolved. Each file is parsed once.
///
/// The document "Guns/Pistol" is the file `Guns/Pistol.yaml`, or else the member `Pistol` of the map `entries` in
/// `Guns.yaml`: a family of small documents may share a file. An entry whose name starts with `_` is only there to be
/// extended. Any map may say `extends: <path>`.
class DocumentShelf {
public:
    explicit DocumentShelf(std::string folder) : folder(std::move(folder)) {}

    /// Adds the files of `<contentDirectory>/<folder>`, over those of the same path.
    void AddDirectory(const std::filesystem::path& contentDirectory);
    /// Adds a document that is in no file.
    void AddText(std::string path, std::string yaml);

    bool Exists(std::string_view path) { return sources.contains(path) || FindEntry(path); }
    /// Throws `DataError`.
    const DataNode& Resolved(std::string_view path);
    /// Every document's path that starts with `prefix`, sorted. It parses those files.
    std::vector<std::string> List(std::string_view prefix = {});

private:
    struct Source {
        std::filesystem::path file;
        std::string text;
    };

    std::string Absence(std::string_view path) const;
    /// The file's name in messages: `data/Guns.yaml`.
    std::string FileOf(std::string_view path) const;
    const DataNode& Parsed(std::string_view path);
    const DataNode* FindEntry(std::string_view path);
    void Overlay(DataNode& base, const DataNode& over);
    void OverlayMember(DataNode& map, std::string_view key, const DataNode& over);
    void OverlayChild(DataNode& children, std::string_view path, const DataNode& over);
    const DataNode& Inherited(const DataNode& extends);

    std::string folder;
    StringMap<Source> sources;
    StringMap<DataNode> parsed;
    StringMap<DataNode> resolved;
    /// The chain of documents being resolved, to catch one that contains itself.
    std::vector<std::string> resolving;
};

}  // namespace pellowin
