/*
 * Works out the time left of a boost from its end and the current time, and words it for display.
 * MyBoost and UserInfo share the two helpers, so both show the same text for the same end.
 */
#include "services/boost/FollowerBoostRecords.h"

#include <cmath>
#include <cstdint>

#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"

namespace Brevant::Data::Record::FollowerBoost {
namespace {

using Common::Utility::DateUtil;

Solvane::TimeSpan boostTimeLeft(Solvane::DateTime end) {
    return end - DateUtil::Now();
}

std::string boostTimeText(Solvane::TimeSpan left) {
    // A negative span also lands here, so an ended boost gets the under-a-minute text; IsBoost
    // tells the two apart.
    if (left.TotalSeconds() < DateUtil::SecondsPerMinute) {
        return Localizer::LocalizeUtil::GetString("FollowerBoost_0004");
    }
    // Part minutes are dropped: 150 seconds is 2.5 minutes and shows as 2.
    const auto minutes = static_cast<std::int64_t>(std::trunc(left.TotalMinutes()));
    return Localizer::LocalizeUtil::GetPluralString("FollowerBoost_0003", minutes, minutes);
}

}  // namespace

Solvane::TimeSpan MyBoost::LastTime() const {
    return boostTimeLeft(boostTime);
}

bool MyBoost::IsBoost() const {
    return LastTime().TotalSeconds() > 0;
}

std::string MyBoost::LastTimeString() const {
    return boostTimeText(LastTime());
}

std::string UserInfo::boostTimeString() const {
    return boostTimeText(boostTimeLeft(boostTime));
}

}  // namespace Brevant::Data::Record::FollowerBoost
