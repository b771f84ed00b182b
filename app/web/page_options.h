#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::web {

// The page's address switches, named as on the command line where they make sense:
// ?scene=NAME|INDEX&autoplay=1&seed=N&fixedstep=1.
struct PageOptions {
    std::string scene;
    bool autoplay = false;
    bool fixedStep = false;
    std::optional<uint32_t> seed;
    // One line per switch that was not understood, naming it; the page logs them.
    std::vector<std::string> errors;
};

// `query` is location.search, with or without its leading '?'. Values are %-decoded
// ('+' is a space). Unknown switches and bad values are reported and otherwise ignored.
PageOptions parsePageOptions(std::string_view query);

}  // namespace app::web
