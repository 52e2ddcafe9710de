#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/locator/SingletonComponent.h"
#include "foundation/signals/Signal.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/card/BootTriggerContainer.h"
#include "puzzle/skills/card/EffectValueContainer.h"
#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

// Runs the passive skills of the cards the team wears through one play: the stage reports its events,
// the triggers of the reported kinds are updated, ready cards are handed out and their effects granted,
// and each grant is announced as one of five bonus events that the stage applies and the HUD shows.
// It lives on the library's persistent root object from the puzzle's set-up to its teardown.
class CardSkillManager : public Solvane::Common::SingletonComponent<CardSkillManager> {
public:
    using TriggerType = BootTrigger::TriggerType;

    // The play values that per-mille effects are taken of.
    struct GameValue {
        int64_t SkillGageMaxValue = 0;
        uint64_t LastScore = 0;
        int64_t LastGold = 0;
    };
    enum class FireOptions : int32_t { None = 0, IgnoreSkillValue = 1 };

    // The manager of this play, made on the root object again after a teardown destroyed the last.
    static Engine::Ref<CardSkillManager> InitInstance();
    // Fresh triggers and effects for the team; the gauge maximum from the leader's skill.
    void InitData(const App::ClientData::Unit* unit);

    void OnUpdateScore(uint64_t score);
    void OnUpdateGold(int64_t gold);
    void OnUpdateCombo(int32_t combo);
    // The play clock's remaining time in seconds.
    void OnUpdateTime(float restTime);
    void OnUseSkill();
    void OnStartShowTime();
    // One erased group.
    void OnEraseKibbo(const std::vector<BlockItem*>& blocks);
    // One erased bomb.
    void OnEraseKibbo(const BlockItem& block);
    void OnEraseChain(int32_t eraseChain);
    // True when a bomb card is ready for this bomb, which the caller then hooks.
    bool BeforeExplodeBomb(BlockItem::E_BombType bombType);
    void OnUpdateSkillValueMax(int64_t skillMaxValue);

    // Every frame of running play: hands out the ready cards of every kind but the play-end and bomb
    // ones and grants what waits; skill-gauge bonuses wait while ignoreSkill holds.
    void HookTrigger(bool ignoreSkill);
    // A bomb of the board explodes with a bomb card ready: books the bomb cards and gives the extra
    // radius of every waiting bomb-range effect.
    void HookTriggerOnEraseBomb(float bombRange, float& addRange);
    // A bomb caught in an induced explosion, with a bomb card ready: books the bomb cards.
    void HookTriggerOnCausingBomb();
    // Grants the play-end cards and every other card still ready.
    void OnPlayEnd();
    bool IsBootedCardSkill(int32_t userCardId) const;
    // Drops every subscriber and both containers and destroys this component.
    void Dispose();

    Solvane::Signals::Signal<uint64_t> OnScorePlus;
    Solvane::Signals::Signal<int64_t> OnGoldPlus;
    // Milliseconds of play time.
    Solvane::Signals::Signal<int32_t> OnTimePlus;
    // Skill-gauge units.
    Solvane::Signals::Signal<int32_t> OnSkillPlus;
    // Per mille of the showtime meter, or of the showtime's length while it runs.
    Solvane::Signals::Signal<int32_t> OnShowtimePlus;

    GameValue gameValue;

private:
    void fireCardSkill(FireOptions options);
    void bookBombCards();

    std::unique_ptr<BootTriggerContainer> bootTrigger_;
    std::unique_ptr<EffectValueContainer> valueContainer_;
    static constexpr std::array<TriggerType, 2> excludeHookTriggerTypes{TriggerType::AtEnd,
                                                                        TriggerType::EraseBomb};
};

}  // namespace Brevant::Scenes::Puzzle
