/*
 * Builds the two stamped member requests: each constructor fills its own fields, then calls
 * stampNow once.
 */
#include "services/team/MemberMessages.h"

namespace Brevant::Data::TypeMap::Member {

MemberSkillLevelUpCenterReq::MemberSkillLevelUpCenterReq(std::int32_t member) : memberId(member) {
    stampNow();
}

MemberLevelUpReq::MemberLevelUpReq(std::int32_t member, std::int32_t tickets)
    : memberId(member), itemNum(tickets) {
    stampNow();
}

}  // namespace Brevant::Data::TypeMap::Member
