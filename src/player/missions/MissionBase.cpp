#include "player/missions/MissionBase.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <memory>
#include <system_error>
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

std::int64_t FirstNumberIn(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && !isProgressDigit(text[begin])) {
        ++begin;
    }
    std::size_t end = begin;
    while (end < text.size() && isProgressDigit(text[end])) {
        ++end;
    }
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data() + begin, text.data() + end, value);
    return error == std::errc() ? value : 0;
}

}  // namespace Brevant::App::ClientData::Mission
