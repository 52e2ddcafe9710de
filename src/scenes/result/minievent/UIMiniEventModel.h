#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "scenes/result/minievent/UIMiniEventView.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::GameResult::MiniEvent {

// The mini-event gauge: it fills from the total before the play to the total after it, one segment
// between reward thresholds at a time, in about 100 frames a segment, and stops for the got animation
// at each threshold it passes.
class UIMiniEventModel : public UI::UITouchCheck::Context {
public:
    enum class State : std::int32_t { Idle = 0, GaugeUp = 1, GotItem = 2, End = 3 };
    using ScoreRow = Data::TypeMap::MasterData::MiniEventTotalScoreMst;
    using RewardRow = Data::TypeMap::MasterData::RewardMst;
    static constexpr std::uint64_t FramesPerSegment = 100;

    // The rows of the event among `rows`, in ascending order of their thresholds.
    static std::vector<ScoreRow> RowsOf(std::int32_t eventId, std::vector<ScoreRow> rows);

    // Reads the event's rows from the total-score table.
    void Init(Engine::Ref<UIMiniEventView> view, std::int32_t eventId, std::uint64_t playScore,
              std::uint64_t afterScore);
    void Init(Engine::Ref<UIMiniEventView> view, std::int32_t eventId, std::uint64_t playScore,
              std::uint64_t afterScore, std::vector<ScoreRow> rows);
    void Update(const std::function<void()>& onEndGaugeUp);
    void UpdateGaugeUp(const std::function<void()>& onEnd);
    // Jumps to the final total without the got animations of the thresholds passed on the way.
    void Skip();

    std::vector<ScoreRow> eventScoreMstList;
    std::uint64_t diffValue = 0;
    std::uint64_t currentValue = 0;
    std::uint64_t nearMin = 0;
    std::uint64_t totalScore = 0;
    std::uint64_t increasePerFrame = FramesPerSegment;
    std::optional<ScoreRow> nextScoreMst;
    std::optional<RewardRow> nextRewardMst;
    Engine::Ref<UIMiniEventView> view;
    State state = State::Idle;

private:
    void updateRewardValue(std::uint64_t value);
    std::uint64_t setCurrentGauge(std::uint64_t total);
    void replaceReward();
    void onGotItemEnd();
};

}  // namespace Brevant::Scenes::GameResult::MiniEvent
