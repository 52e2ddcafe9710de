#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "player/teams/Unit.h"
#include "puzzle/skills/card/BootTrigger.h"
#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

// The triggers of the play's team grouped by kind: it routes each play event to the triggers of its
// kind and hands out the cards whose condition holds. A scan over every kind follows the order in
// which the kinds were first met, so cards are handed out in the team's card order within a kind.
class BootTriggerContainer {
public:
    using TriggerType = BootTrigger::TriggerType;
    using TriggerList = std::vector<std::unique_ptr<BootTrigger>>;
    using CardIds = std::vector<int32_t>;

    // The leader's cards, then support 1's, then support 2's; without a team there is no trigger.
    explicit BootTriggerContainer(const App::ClientData::Unit* unit);

    void OnUpdateScore(uint64_t score);
    void OnUpdateGold(int64_t gold);
    void OnUpdateCombo(int32_t combo);
    // The remaining play time in seconds, counted as the next whole second at or above it.
    void OnUpdateTime(float restTime);
    void OnUseSkill();
    // True when a showtime card is ready afterwards.
    bool OnStartShowTime();
    void OnEraseChain(int32_t eraseChain);
    // True when a bomb card is ready afterwards.
    bool BeforeExplodeBomb(BlockItem::E_BombType bombType);
    void OnEraseKibbo(const std::vector<BlockItem*>& blocks);
    void OnEraseKibbo(const BlockItem& block);
    // True when a play-end card is ready.
    bool OnPuzzleEnd();

    bool HasStandby(std::span<const TriggerType> excludes = {});
    // Books every ready card of the kinds not excluded; the ids in kind order, possibly none.
    CardIds PopStandbyUesrCardIds(std::span<const TriggerType> excludes = {});
    // Nothing when the kind has no trigger or none is ready.
    std::optional<CardIds> PopStandbyUesrCardIds(TriggerType type);
    bool IsBooted(int32_t userCardId) const;
    void Dispose();

    const std::vector<int32_t>& keys() const { return keys_; }

private:
    // Events reach the triggers of their kind that watch something, in registration order.
    template <class Kind, class Step>
    void forWatching(TriggerType type, Step step) {
        const auto found = cardSkills_.find(static_cast<int32_t>(type));
        if (found == cardSkills_.end()) {
            return;
        }
        for (const std::unique_ptr<BootTrigger>& trigger : found->second) {
            if (!trigger->IsAlways()) {
                step(static_cast<Kind&>(*trigger));
            }
        }
    }
    bool standby(int32_t type);
    static bool isExcluded(int32_t type, std::span<const TriggerType> excludes);

    std::map<int32_t, TriggerList> cardSkills_;
    std::vector<int32_t> keys_;
};

}  // namespace Brevant::Scenes::Puzzle
