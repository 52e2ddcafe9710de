#pragma once

#include "services/gacha/GachaMessages.h"

namespace Brevant::Scenes::Gacha::Popup {

// The members a draw can give, as its rates popup lists them: every member of the draw, those that can
// still come out (a rate above 0) counted apart.
class IGachaAppearance {
public:
    virtual ~IGachaAppearance() = default;
    virtual int ObtainableCharaCount() const = 0;
    virtual int CharaCount() const = 0;
    // `index` from 0 to CharaCount() - 1.
    virtual const Data::Record::Gacha::MemberListDataRecord& GetMember(int index) const = 0;
};

}  // namespace Brevant::Scenes::Gacha::Popup
