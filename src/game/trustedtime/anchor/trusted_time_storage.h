#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/preferences.h"

namespace pellowin {

/// Where the trusted clock keeps its anchor.
class ITrustedTimeStorage {
public:
    virtual ~ITrustedTimeStorage() = default;

    virtual std::optional<std::string> TryLoad(std::string_view key) const = 0;
    virtual void Save(std::string_view key, std::string value) = 0;
};

/// A storage that may hold saved values back until told to write them.
class ITrustedTimeFlushableStorage : public ITrustedTimeStorage {
public:
    virtual void Flush() = 0;
};

/// Keeps the clock's state in the player's preferences.
class PreferencesTrustedTimeStorage final : public ITrustedTimeFlushableStorage {
public:
    explicit PreferencesTrustedTimeStorage(std::shared_ptr<Preferences> preferences, bool flushImmediately = false)
        : preferences(std::move(preferences)), flushImmediately(flushImmediately) {}

    std::optional<std::string> TryLoad(std::string_view key) const override { return preferences->Find(key); }

    void Save(std::string_view key, std::string value) override {
        preferences->SetString(key, std::move(value));
        if (flushImmediately) Flush();
    }

    void Flush() override { preferences->Flush(); }

private:
    std::shared_ptr<Preferences> preferences;
    bool flushImmediately;
};

}  // namespace pellowin
