#include "player/missions/MissionBase.h"

#include <algorithm>
#include <charconv>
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
    const auto first = std::find_if(text.begin(), text.end(), isProgressDigit);
    const auto end = std::find_if_not(first, text.end(), isProgressDigit);
    std::int64_t value = 0;
    const char* begin = text.data() + (first - text.begin());
    const auto [stop, error] = std::from_chars(begin, begin + (end - first), value);
    return error == std::errc() ? value : 0;
}

}  // namespace Brevant::App::ClientData::Mission
