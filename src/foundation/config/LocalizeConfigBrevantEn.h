#pragma once

#include "foundation/config/LocalizeConfigBrevant.h"

namespace Brevant::Localizer {

// English catalogs; not bound by the game.
class LocalizeConfigBrevantEn : public LocalizeConfigBrevant {
public:
    using LocalizeConfigBrevant::LocalizeConfigBrevant;

    const Solvane::CultureInfo& GetDefaultLanguageCulture() override {
        return Solvane::CultureInfo::Get("en-US");
    }
};

}  // namespace Brevant::Localizer
