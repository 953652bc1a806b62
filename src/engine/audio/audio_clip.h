#pragma once

#include <string>
#include <string_view>

namespace pellowin {

struct DataNode;
class FieldReader;

/// Names a baked sound, such as "weapons/saw-loop". It is cheap to copy: nothing is decoded until it is first played.
class AudioClip {
public:
    /// No clip.
    AudioClip() = default;
    explicit AudioClip(std::string_view name);

    /// A name under which nothing is baked is a mistake.
    void Read(const DataNode& node, FieldReader& reader);

    const std::string& File() const { return file; }
    explicit operator bool() const { return !file.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string file;
};

}  // namespace pellowin
