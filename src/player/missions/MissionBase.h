#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "player/missions/MissionActionTarget.h"
#include "player/missions/MissionWraper.h"

namespace Brevant::App::ClientData::Mission {

// A mission's master record joined with the player's progress as the server reports it, and the
// progress before the play, which the result screen counts the play's gain from.
class MissionBase {
public:
    enum class ReceiveCategory : std::int32_t { Invalid = 0, Stage = 1, Daily = 2, Secret = 3, Extra = 4 };
    enum class RewardState : std::int32_t { Unissued = 0, Issued = 1, Received = 2 };
    using EActionType = MissionActionTarget::Type;
    using ItemMst = MissionWraper::ItemMst;

    // An absent record is the record of a missing row.
    explicit MissionBase(MissionWraper::Record record);
    virtual ~MissionBase() = default;

    virtual ReceiveCategory Category() const = 0;
    virtual std::string Description() const = 0;
    virtual std::int32_t PeriodId() const { return static_cast<std::int32_t>(PeriodType()); }
    virtual bool IsComplete() const { return ProgressCurrent() >= ProgressMax(); }
    virtual std::shared_ptr<ItemMst> RewardItemMaster() const = 0;
    virtual std::int32_t RewardCount() const = 0;
    virtual std::int64_t ProgressMax() const = 0;
    // 1 for a mission without a goal, as for the progress rate.
    virtual float PreviousProgressRate() const = 0;
    // A one-play mission counts from 0 again; a cumulative one from where the player stood.
    virtual void SavePreviousProgress();
    virtual std::shared_ptr<MissionBase> Clone() const = 0;

    std::int32_t MstId() const { return masterData->PrimaryKey(); }
    std::int32_t MissionId() const { return masterData->MissionId(); }
    MissionWraper::PeriodType PeriodType() const { return masterData->PeriodCount(); }
    const MissionWraper& MissionMst() const { return *masterData; }
    bool IsFirstPlay() const { return isFirstPlay; }
    bool IsReceivedReward() const { return isReceivedReward; }
    void SetReceivedReward(bool received) { isReceivedReward = received; }
    bool IsReleaseUserRank() const;
    std::int32_t GetReleaseUserRank() const { return masterData->ReleaseUserLevel(); }
    std::int64_t ProgressCurrent() const { return progressCurrent; }
    void SetProgressCurrent(std::int64_t progress) { progressCurrent = progress; }
    std::int64_t PreviousProgress() const { return chacheProgress; }
    // The progress over the goal, at most 1; 1 for a mission without a goal, which is complete.
    float ProgressRate() const;
    RewardState CurrentRewardState() const;
    // The chain length that counts toward a ChainCount goal; 0 for any other goal.
    std::int32_t LowerLimit() const { return masterData->Target().LowerLimit(); }
    void SetProgress(std::int32_t value) { progressCurrent = value; }

protected:
    // A copy shares the record and takes the progress, but starts as a first play.
    MissionBase(const MissionBase& other);

    // The first run of digits of the server's text, clamped to the goal; an empty text leaves the
    // mission unplayed, any other marks it played when the kind says so.
    void applyActionText(std::string_view actionData, bool marksPlayed);

    bool isFirstPlay = true;
    bool isReceivedReward = false;
    std::int64_t progressCurrent = 0;
    std::int64_t chacheProgress = 0;
    MissionWraper::Record masterData;
};

// The first run of decimal digits of a text as a number; 0 when there is none or it does not fit.
std::int64_t FirstNumberIn(std::string_view text);

}  // namespace Brevant::App::ClientData::Mission
