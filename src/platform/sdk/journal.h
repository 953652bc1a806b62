#pragma once

#include <memory>
#include <optional>

#include "core/signal.h"
#include "platform/bounded_file.h"
#include "platform/sdk/event_parameters.h"

namespace pellowin {

class IClock;
struct Device;

/// What one outside service would have been sent, kept on this machine in `<service>.jsonl`, a line an event:
/// `{"time":<Unix milliseconds>,"event":"ChapterStart","parameters":{"Level":"0"}}`.
class Journal {
public:
    Journal(const Device& device, std::string_view service);

    void Append(std::string_view event, const EventParameters& parameters = {});

    Signal<std::string_view, const EventParameters&> OnAppended;

private:
    std::shared_ptr<const IClock> clock;
    std::filesystem::path path;
    /// Opened for the first line.
    std::optional<BoundedFile> file;
};

}  // namespace pellowin
