#pragma once

#include <vector>

#include "scenes/draws/shared/popup/IGachaAppearance.h"
#include "services/gacha/GachaMessages.h"

namespace Brevant::Scenes::Gacha {

// The members of the draw on the main page, which its rates popup lists.
class GachaFeaturedItemModel : public Popup::IGachaAppearance {
public:
    using MemberRecord = Data::Record::Gacha::MemberListDataRecord;

    void Initialize(std::vector<MemberRecord> newMemberList);

    int ObtainableCharaCount() const override;
    int CharaCount() const override;
    const MemberRecord& GetMember(int index) const override;

private:
    std::vector<MemberRecord> memberList;
};

}  // namespace Brevant::Scenes::Gacha
