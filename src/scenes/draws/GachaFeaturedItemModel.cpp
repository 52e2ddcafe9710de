/*
 * Keeps a draw's member list and answers counts and lookups on it.
 */
#include "scenes/draws/GachaFeaturedItemModel.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Brevant::Scenes::Gacha {

void GachaFeaturedItemModel::Initialize(std::vector<MemberRecord> newMemberList) {
    memberList = std::move(newMemberList);
}

int GachaFeaturedItemModel::ObtainableCharaCount() const {
    // Percents of 0, 5 and 12 count as 2 here, while CharaCount gives 3.
    return static_cast<int>(
        std::count_if(memberList.begin(), memberList.end(), [](const MemberRecord& member) { return member.percent > 0; }));
}

int GachaFeaturedItemModel::CharaCount() const {
    return static_cast<int>(memberList.size());
}

const GachaFeaturedItemModel::MemberRecord& GachaFeaturedItemModel::GetMember(int index) const {
    // at() throws std::out_of_range for a bad index, including a negative one, which the cast
    // turns into a huge value.
    return memberList.at(static_cast<std::size_t>(index));
}

}  // namespace Brevant::Scenes::Gacha
