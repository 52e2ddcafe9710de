/*
 * Keeps the current culture in the engine session and mirrors its name in the preferences. The
 * first read resolves it through the setter, so a default taken from the configuration is stored
 * as well; later reads come from the session.
 */
#include "foundation/text/LocalizedManager.h"

#include <algorithm>

#include "engine/core/Session.h"
#include "engine/device/Preferences.h"
#include "foundation/config/LocalizeConfigManager.h"

namespace Solvane::Localize {
namespace {

struct CurrentCulture {
    std::optional<CultureInfo> culture;
};

}  // namespace

std::optional<CultureInfo>& LocalizedManager::currentCulture() {
    return Engine::Session::Current().Get<CurrentCulture>().culture;
}

const CultureInfo& LocalizedManager::GetCurrentLanguageCulture() {
    if (!currentCulture()) {
        if (Engine::Preferences::HasKey(PreferenceKey)) {
            SetCurrentLanguageCulture(Engine::Preferences::GetString(PreferenceKey));
        } else {
            SetCurrentLanguageCulture(LocalizeConfigManager::GetConfig()->GetDefaultLanguageCulture());
        }
    }
    // Either branch above has filled the optional. The reference points into session state, so a
    // later change of culture shows through it.
    return *currentCulture();
}

void LocalizedManager::SetCurrentLanguageCulture(const CultureInfo& culture) {
    // Cultures are compared by name alone. While none is set the test fails, so the first call
    // stores its culture.
    if (currentCulture() && currentCulture()->name == culture.name) {
        return;
    }
    currentCulture() = culture;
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

}  // namespace Solvane::Localize
