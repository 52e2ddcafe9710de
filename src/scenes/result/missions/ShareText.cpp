/*
 * Looks up a label's text and replaces its numbered placeholders in a single left-to-right pass.
 */
#include "scenes/result/missions/ShareText.h"

#include "engine/core/WholeNumber.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::Scenes::GameResult {

std::string ShareText::Format(std::string_view label, const std::vector<std::string>& args) {
    return Fill(Localizer::LocalizeUtil::GetString(label), args);
}

// With the single argument "7", "{0} of {5}" becomes "7 of {5}": index 0 is below the argument
// count, 5 is not, so it is copied with its braces. Inserted arguments are not scanned again, so a
// "{1}" inside one stays text.
std::string ShareText::Fill(std::string_view text, const std::vector<std::string>& args) {
    std::string filled;
    filled.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        filled.append(text.substr(at, open - at));
        const std::optional<std::size_t> index =
            Engine::WholeNumber<std::size_t>(text.substr(open + 1, close - open - 1));
        if (index && *index < args.size()) {
            filled.append(args[*index]);
        } else {
            filled.append(text.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    // Carries the tail after the last placeholder, including a "{" that is never closed.
    filled.append(text.substr(at));
    return filled;
}

}  // namespace Brevant::Scenes::GameResult
