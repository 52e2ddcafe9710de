/*
 * Builds a daily mission from a server record or a game result, works out its target and words its
 * progress. Every constructor ends up in SetProgressFromAction, which caps the progress at
 * ProgressMax, so the master, the record and the index must be in place by then. That first call
 * fixes the target, and a later SetIndex does not change it.
 */
#include "player/missions/DailyMission.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::App::ClientData::Mission {

using Data::TypeMap::MasterData::BrevantConfigMstExtension;
using Data::TypeMap::MasterData::BrevantConfigMstTable;
using Localizer::LocalizeUtil;
using Type = MissionActionTarget::Type;

namespace {

constexpr std::int64_t TenThousand = 10'000;

std::shared_ptr<const DailyMission::DailyRecord> onlyMissionId(std::int32_t missionId) {
    auto record = std::make_shared<DailyMission::DailyRecord>();
    record->missionId = missionId;
    return record;
}

// An empty key means no unit. The score unit changes at the same value at which GetTextProgress
// starts to scale the number, so the two tests must stay alike.
std::string unitKeyOf(Type type, std::int64_t value) {
    switch (type) {
        case Type::Score:
            return value >= TenThousand ? "MissionData_0003" : "MissionData_0004";
        case Type::Gold:
            return "MissionData_0005";
        case Type::ShowTime:
        case Type::Skill:
            return "MissionData_0006";
        default:
            // A range over the enum's order: a kind placed between these two ends gets this unit
            // too.
            return type >= Type::EraseAll && type <= Type::BombGold ? "MissionData_0007" : "";
    }
}

}  // namespace

// The base is initialised before the members, so the record can still be read here before
// serverData takes the pointer.
DailyMission::DailyMission(std::shared_ptr<const DailyRecord> record, std::int32_t index)
    : MissionBase(MissionWraper::FromData(record->missionId, record->userRank, &record->dailyCampaign)),
      serverData(std::move(record)),
      index_(index) {
    SetProgressFromAction(serverData->actionData);
    if (serverData->isClear) {
        // Together with IsComplete, this makes FindCurrent pass over a mission the server has
        // already cleared.
        isReceivedReward = true;
    }
}

DailyMission::DailyMission(const ResultDaily& data, std::int32_t index)
    : DailyMission(onlyMissionId(data.missionId), index) {
    UpdateGameResult(data);
}

// The factor list and the worked-out target are not copied, so the copy computes its target afresh
// from its current index.
DailyMission::DailyMission(const DailyMission& other)
    : MissionBase(other), serverData(other.serverData), index_(other.index_) {
    isReceivedReward = other.isReceivedReward;
    chacheProgress = 0;
    SetProgressFromAction(serverData->actionData);
}

std::shared_ptr<MissionBase> DailyMission::Clone() const {
    // The copy constructor is protected, out of reach of std::make_shared, hence the plain new.
    return std::shared_ptr<DailyMission>(new DailyMission(*this));
}

std::vector<std::int32_t> DailyMission::readTargetFactors() {
    const auto& configs = Core::Manager::MasterDBManager::Instance().Get<BrevantConfigMstTable>();
    std::vector<std::int32_t> factors;
    for (std::int32_t i = 1; i <= dailyMissionCount; ++i) {
        // Names count from 1 and positions from 0: dailyMission1 is the factor of index 0.
        const std::string name = Solvane::CompositeFormat::Format("dailyMission{0}", i);
        const auto row = BrevantConfigMstExtension::GetByName(configs, name);
        if (!row) {
            Debug::LogError("BrevantConfigMst " + name + " is missing: the daily mission's target is 0");
        }
        // A missing row still adds an entry, so the factors after it keep their positions.
        factors.push_back(row ? row->ToInt() : 0);
    }
    return factors;
}

std::int64_t DailyMission::ProgressMax() const {
    // A negative value means not worked out yet; 0 is a finished target.
    if (progressMax >= 0) {
        return progressMax;
    }
    if (targetFactorsList.empty()) {
        targetFactorsList = readTargetFactors();
    }
    // An index outside the list gives factor 0 and so target 0, which any progress reaches: the
    // mission counts as complete.
    const std::int64_t factor = index_ >= 0 && index_ < static_cast<std::int32_t>(targetFactorsList.size())
                                    ? targetFactorsList[static_cast<std::size_t>(index_)]
                                    : 0;
    // The floor of 0 keeps a result apart from the negative marker. A standard value of 100 with
    // factor 3 gives 300.
    progressMax = std::max<std::int64_t>(0, masterData->Target().GetMax() * factor);
    return progressMax;
}

void DailyMission::SetProgressFromAction(std::string_view text) {
    // The text "120" against a target of 100 is stored as 100.
    progressCurrent = std::min(FirstNumberIn(text), ProgressMax());
}

std::string DailyMission::Description() const {
    const std::string contents = masterData->Contents();
    if (contents.empty()) {
        return LocalizeUtil::GetString("MissionData_0001");
    }
    const std::string target = std::to_string(ProgressMax());
    std::string text;
    // Puts the target in place of every %s: "Get %s of %s" with target 30 becomes "Get 30 of 30".
    // The search resumes after each mark, so inserted text is not scanned again.
    for (std::size_t at = 0; at < contents.size();) {
        const std::size_t mark = contents.find("%s", at);
        text.append(contents, at, mark == std::string::npos ? std::string::npos : mark - at);
        if (mark == std::string::npos) {
            break;
        }
        text += target;
        at = mark + 2;
    }
    return text;
}

float DailyMission::PreviousProgressRate() const {
    const std::int64_t max = ProgressMax();
    // A target of 0 counts as full, which also avoids the division by zero.
    return max > 0 ? static_cast<float>(chacheProgress) / static_cast<float>(max) : 1.0F;
}

std::string DailyMission::GetTextProgress(std::int64_t value) const {
    const Type type = ActionType();
    // A score of 25,000 is shown as 2, the fraction cut off; 9,999 is shown in full.
    const std::int64_t shown =
        type == Type::Score && value >= TenThousand ? static_cast<std::int64_t>(static_cast<double>(value) * 0.0001)
                                                    : value;
    const std::string unitKey = unitKeyOf(type, value);
    const std::string unit = unitKey.empty() ? std::string() : LocalizeUtil::GetString(unitKey);
    return Solvane::CompositeFormat::Format("{0}{1}", shown, unit);
}

std::string DailyMission::GetTextProgress() const {
    const Type type = ActionType();
    std::string key = "MissionDesignation_" + std::string(MissionActionTarget::TypeName(type));
    const std::string progress = GetTextProgress(ProgressCurrent());
    if (type != Type::Score) {
        return LocalizeUtil::GetString(key, progress, ProgressMax());
    }
    // The target picks the wording, while the progress is scaled by its own size. With 5,000 of
    // 25,000, the progress reads 5000 with the smaller unit and the target is passed as 2.5.
    const bool large = ProgressMax() >= TenThousand;
    key += large ? "_1" : "_0";
    const double target = static_cast<double>(ProgressMax()) * (large ? 0.0001 : 1.0);
    return LocalizeUtil::GetString(key, progress, target);
}

std::string DailyMission::RefreshTimeDescription() {
    return LocalizeUtil::GetString(refreshTimeDescription);
}

}  // namespace Brevant::App::ClientData::Mission
