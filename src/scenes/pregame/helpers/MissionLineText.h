#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/CompositeFormat.h"

namespace Brevant::App::PreGame {

// Fills a text from the master data used as a format. Master texts are written by hand, so a stray
// brace, a placeholder past the arguments or a pattern the formatter does not know must not take the
// screen down: each placeholder that cannot be filled stays as written and the rest is filled.
class MissionLineText {
public:
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return fill(format, {Solvane::CompositeFormat::ToText(args)...});
    }

private:
    static std::string fill(std::string_view format, const std::vector<std::string>& args);
};

}  // namespace Brevant::App::PreGame
