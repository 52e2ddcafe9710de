#pragma once

#include "foundation/config/LocalizeConfigBrevant.h"

namespace Brevant::Localizer {

// Japanese catalogs: the configuration the game binds at start-up.
class LocalizeConfigBrevantJp : public LocalizeConfigBrevant {
public:
    using LocalizeConfigBrevant::LocalizeConfigBrevant;

    const Solvane::CultureInfo& GetDefaultLanguageCulture() override {
        return Solvane::CultureInfo::Get("ja-JP");
    }
};

}  // namespace Brevant::Localizer
