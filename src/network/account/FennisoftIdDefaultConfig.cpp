/*
 * Derives the preference name from a setting by hashing it and swapping characters in the result.
 * The name depends on that setting, so changing it leaves entries under the old name unfound.
 */
#include "network/account/FennisoftIdDefaultConfig.h"

#include "engine/core/Settings.h"
#include "network/wire/Hash.h"

namespace Solvane::GameLib::Login {

std::string FennisoftIdDefaultConfig::GetAndroidPreferenceKey() {
    std::string key = Crypto::Hash::HashString(Engine::Settings::Get("fennisoft.preference_key_input"), 0);
    for (char& c : key) {
        if (c == '/') {
            c = '!';
        } else if (c == '*') {
            c = '@';
        } else if (c == '?') {
            c = '#';
        }
    }
    return key;
}

}  // namespace Solvane::GameLib::Login
