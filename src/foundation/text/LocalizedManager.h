#pragma once

#include <optional>
#include <string>

#include "foundation/time/CultureInfo.h"

namespace Solvane::Localize {

// The language of the catalogs. The first request of a run fixes it: from the preference
// "current_culture" when the player has one, else the configuration's default, which is then stored.
// Main thread only.
class LocalizedManager {
public:
    static constexpr const char* PreferenceKey = "current_culture";

    static const CultureInfo& GetCurrentLanguageCulture();
    // Stores the culture's name under "current_culture" and saves the preferences at once, unless the
    // same culture is already current. Catalogs already loaded keep their language.
    static void SetCurrentLanguageCulture(const CultureInfo& culture);
    static void SetCurrentLanguageCulture(const std::string& languageCode);
    // The culture's name with "_" for "-": ja_JP.
    static std::string GetCurrentLanguageIdentificationCode();

private:
    static std::optional<CultureInfo>& currentCulture();
};

}  // namespace Solvane::Localize
