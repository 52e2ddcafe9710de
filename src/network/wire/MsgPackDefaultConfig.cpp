/*
 * Reads the default crypt key from the engine settings on every call, so nothing is cached here.
 */
#include "network/wire/MsgPackDefaultConfig.h"

#include "engine/core/Settings.h"

namespace Solvane::Http {

std::string MsgPackDefaultConfig::GetCryptKey() const {
    return Engine::Settings::Get("api.default_crypt_key");
}

std::vector<std::string> MsgPackDefaultConfig::GetSubjectNamespacesForTypemapGenerator() const {
    return {"Solvane"};
}

}  // namespace Solvane::Http
