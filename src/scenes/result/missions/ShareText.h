#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brevant::Scenes::GameResult {

// The text of a share post: the catalog's text with "{0}", "{1}", ... filled from the arguments it is
// given. A placeholder past them stays as written and a malformed one is left alone: a share text is
// never worth failing the share for.
class ShareText {
public:
    static std::string Format(std::string_view label, const std::vector<std::string>& args);
    // The same over a text already looked up.
    static std::string Fill(std::string_view text, const std::vector<std::string>& args);
};

}  // namespace Brevant::Scenes::GameResult
