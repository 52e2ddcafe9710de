/*
 * Looks up display texts through T::Get(), fetched anew on each call, and passes every result
 * through ToNewLine last.
 */
#include "foundation/LocalizeUtil.h"

#include "foundation/StringExtension.h"
#include "foundation/T.h"

namespace Brevant::Localizer {

using Extensions::StringExtension;
using Solvane::Localize::T;

std::string LocalizeUtil::GetString(std::string_view label) {
    return StringExtension::ToNewLine(T::Get()->GetString(label));
}

// Line breaks are converted after the arguments are filled in, so a backslash-n pair inside an
// argument is converted too.
std::string LocalizeUtil::GetString(std::string_view label, const std::vector<Solvane::FormatArg>& args) {
    return StringExtension::ToNewLine(T::Get()->GetString(label, args));
}

// Forwards to the overload below, which does the lookup and the conversion once.
std::string LocalizeUtil::GetPluralString(std::string_view label, int64_t num,
                                          const std::vector<Solvane::FormatArg>& args) {
    return GetPluralString(label, label, num, args);
}

std::string LocalizeUtil::GetPluralString(std::string_view single, std::string_view multi, int64_t num,
                                          const std::vector<Solvane::FormatArg>& args) {
    return StringExtension::ToNewLine(T::Get()->GetPluralString(single, multi, num, args));
}

}  // namespace Brevant::Localizer
