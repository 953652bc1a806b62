#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace pellowin {

/// Secrets by name, kept apart from the preferences.
class IKeyStorage {
public:
    virtual ~IKeyStorage() = default;

    virtual std::optional<std::string> Load(const std::string& name) const = 0;

    /// Answers whether the secret is now safely stored.
    virtual bool Save(const std::string& name, const std::string& secret) = 0;
};

/// Keeps each secret in an owner-only file of its name.
class FileKeyStorage final : public IKeyStorage {
public:
    explicit FileKeyStorage(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<std::string> Load(const std::string& name) const override;
    bool Save(const std::string& name, const std::string& secret) override;

private:
    std::filesystem::path folder;
};

}  // namespace pellowin
