/*
 * Turns the server's progress text for a mission into a number and answers how far along the
 * mission is. applyActionText reads the number through FirstNumberIn and caps it at ProgressMax();
 * the rate and the reward state are worked out afresh from it on each call. The goal comes from
 * the derived kind, so these methods need a fully constructed object.
 */
#include "player/missions/MissionBase.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>

#include "player/DataManager.h"
#include "player/missions/MissionWraperKinds.h"

namespace Brevant::App::ClientData::Mission {

namespace {

bool isProgressDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

MissionBase::MissionBase(MissionWraper::Record record)
    : masterData(record ? std::move(record) : std::make_shared<MissionWraper::Nullable>()) {}

// The received flag is not carried over either, so a copy of a Received mission reports Issued or
// Unissued until the flag is set again.
MissionBase::MissionBase(const MissionBase& other)
    : progressCurrent(other.progressCurrent),
      chacheProgress(other.chacheProgress),
      masterData(other.masterData) {}

void MissionBase::SavePreviousProgress() {
    chacheProgress = PeriodType() == MissionWraper::PeriodType::Total ? progressCurrent : 0;
}

bool MissionBase::IsReleaseUserRank() const {
    return Core::Manager::DataManager::Instance().User().Star >= GetReleaseUserRank();
}

float MissionBase::ProgressRate() const {
    const std::int64_t max = ProgressMax();
    if (max <= 0) {
        return 1.0F;
    }
    // The setters do not clamp, so the cap is applied here too: 30 of 20 gives 1.0.
    return static_cast<float>(std::min(progressCurrent, max)) / static_cast<float>(max);
}

MissionBase::RewardState MissionBase::CurrentRewardState() const {
    if (isReceivedReward) {
        return RewardState::Received;
    }
    return IsComplete() ? RewardState::Issued : RewardState::Unissued;
}

void MissionBase::applyActionText(std::string_view actionData, bool marksPlayed) {
    std::int64_t value = 0;
    if (!actionData.empty()) {
        value = FirstNumberIn(actionData);
        if (marksPlayed) {
            isFirstPlay = false;
        }
    }
    progressCurrent = std::min(value, ProgressMax());
}

// One pass over the text: eighteen digits always fit in 64 bits, so only the digits past them are
// checked against the range, and a run that overflows is given up at once.
std::int64_t FirstNumberIn(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && !isProgressDigit(*at)) {
        ++at;
    }
    constexpr std::ptrdiff_t uncheckedDigits = 18;
    const char* const unchecked = at + std::min(end - at, uncheckedDigits);
    std::int64_t value = 0;
    for (; at != unchecked && isProgressDigit(*at); ++at) {
        value = value * 10 + (*at - '0');
    }
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    for (; at != end && isProgressDigit(*at); ++at) {
        const int digit = *at - '0';
        // Tests value * 10 + digit against the limit without computing it. After
        // 922337203685477580 a 7 still fits, while an 8 lowers the bound to 922337203685477579 and
        // the result is 0.
        if (value > (max - digit) / 10) {
            return 0;
        }
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace Brevant::App::ClientData::Mission
