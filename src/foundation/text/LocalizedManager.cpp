#include "foundation/text/LocalizedManager.h"

#include <algorithm>

#include "engine/device/Preferences.h"
#include "foundation/config/LocalizeConfigManager.h"

namespace Solvane::Localize {

std::optional<CultureInfo> LocalizedManager::currentCulture;

const CultureInfo& LocalizedManager::GetCurrentLanguageCulture() {
    if (!currentCulture) {
        if (Engine::Preferences::HasKey(PreferenceKey)) {
            SetCurrentLanguageCulture(Engine::Preferences::GetString(PreferenceKey));
        } else {
            SetCurrentLanguageCulture(LocalizeConfigManager::GetConfig()->GetDefaultLanguageCulture());
        }
    }
    return *currentCulture;
}

void LocalizedManager::SetCurrentLanguageCulture(const CultureInfo& culture) {
    if (currentCulture && currentCulture->name == culture.name) {
        return;
    }
    currentCulture = culture;
    Engine::Preferences::SetString(PreferenceKey, culture.name);
    Engine::Preferences::Save();
}

void LocalizedManager::SetCurrentLanguageCulture(const std::string& languageCode) {
    SetCurrentLanguageCulture(CultureInfo::Get(languageCode));
}

std::string LocalizedManager::GetCurrentLanguageIdentificationCode() {
    std::string code = GetCurrentLanguageCulture().name;
    std::replace(code.begin(), code.end(), '-', '_');
    return code;
}

void LocalizedManager::ResetForTests() {
    currentCulture.reset();
}

}  // namespace Solvane::Localize
