#pragma once

#include "network/wire/IMsgPackConfig.h"

namespace Solvane::Http {

// The library's default: the crypt key of the setting "api.default_crypt_key" and the namespace "Solvane".
class MsgPackDefaultConfig : public IMsgPackConfig {
public:
    std::string GetCryptKey() const override;
    std::vector<std::string> GetSubjectNamespacesForTypemapGenerator() const override;
};

}  // namespace Solvane::Http
