#pragma once

namespace pellowin {

/// Discards what is written to standard error for as long as it exists. It is for libraries that complain there
/// about something the game reports in its own words.
class MutedStandardError {
public:
    MutedStandardError();
    ~MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int original;
};

}  // namespace pellowin
