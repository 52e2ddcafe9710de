/*
 * Walks the format once from left to right, copying plain text and replacing numbered
 * placeholders. The position moves past a placeholder once it is handled, so braces inside an
 * argument are not read as placeholders.
 */
#include "scenes/pregame/helpers/MissionLineText.h"

#include <stdexcept>

#include "engine/core/WholeNumber.h"

namespace Brevant::App::PreGame {

std::string MissionLineText::fill(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        // A doubled brace stands for one literal brace and has to be tested first: {{0}} becomes
        // {0} and is not filled.
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            out += c;
            at += 2;
            continue;
        }
        const std::size_t close = c == '{' ? format.find('}', at) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            ++at;
            continue;
        }
        const std::string_view placeholder = format.substr(at, close - at + 1);
        const std::string_view inner = placeholder.substr(1, placeholder.size() - 2);
        const std::string_view number = inner.substr(0, inner.find(':'));
        const std::optional<std::size_t> index = Engine::WholeNumber<std::size_t>(number);
        if (!index || *index >= args.size()) {
            out += placeholder;
        } else {
            // The argument goes through the one formatter the client writes numbers with; a pattern it
            // refuses leaves this placeholder as written.
            std::string single(placeholder);
            // The formatter gets a single argument, so the index becomes 0: {1:N0} is passed as
            // {0:N0} with args[1], the pattern after the colon unchanged.
            single.replace(1, number.size(), "0");
            try {
                out += Solvane::CompositeFormat::Format(single, args[*index]);
            } catch (const std::invalid_argument&) {
                out += placeholder;
            }
        }
        at = close + 1;
    }
    return out;
}

}  // namespace Brevant::App::PreGame
