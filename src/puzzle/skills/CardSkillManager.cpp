/*
 * Forwards the stage's play events to the trigger container and turns the cards that become ready
 * into bonus signals. Ready card ids are popped from the triggers into the value container, which
 * sums their effects; fireCardSkill then announces each sum that is not nothing. InitData creates
 * the two containers together and Dispose drops them together, so testing bootTrigger_ answers for
 * both. Events that arrive outside that span reach no trigger.
 */
#include "puzzle/skills/CardSkillManager.h"

#include "engine/scene/SceneObject.h"
#include "foundation/locator/SolvaneRootObject.h"

namespace Brevant::Scenes::Puzzle {
Engine::Ref<CardSkillManager> CardSkillManager::InitInstance() {
    // A second call returns the living component with its data untouched; only InitData starts a
    // fresh play.
    if (Engine::Ref<CardSkillManager> current = Instance()) {
        return current;
    }
    Solvane::Common::SolvaneRootObject::Instance()->GetSceneObject()->AddComponent<CardSkillManager>();
    return Instance();
}

void CardSkillManager::InitData(const App::ClientData::Unit* unit) {
    const App::ClientData::Member* leader = unit ? unit->Leader() : nullptr;
    // Cleared first, so score and gold of the previous play cannot feed this one's bonuses.
    // Without a unit or leader the gauge maximum is 0 until OnUpdateSkillValueMax sets one.
    gameValue = GameValue{};
    gameValue.SkillGageMaxValue =
        leader ? leader->ActiveSkill().NeedNum() * EffectValue::GaugeUnitsPerPoint : 0;
    bootTrigger_ = std::make_unique<BootTriggerContainer>(unit);
    valueContainer_ = std::make_unique<EffectValueContainer>(unit);
}

void CardSkillManager::OnUpdateScore(uint64_t score) {
    if (bootTrigger_) {
        bootTrigger_->OnUpdateScore(score);
    }
    // Kept because score bonuses are worked out from the latest score when they are granted, not
    // when the card became ready.
    gameValue.LastScore = score;
}

void CardSkillManager::OnUpdateGold(int64_t gold) {
    if (bootTrigger_) {
        bootTrigger_->OnUpdateGold(gold);
    }
    gameValue.LastGold = gold;
}

void CardSkillManager::OnUpdateCombo(int32_t combo) {
    if (bootTrigger_) {
        bootTrigger_->OnUpdateCombo(combo);
    }
}

void CardSkillManager::OnUpdateTime(float restTime) {
    if (bootTrigger_) {
        bootTrigger_->OnUpdateTime(restTime);
    }
}

void CardSkillManager::OnUseSkill() {
    if (bootTrigger_) {
        bootTrigger_->OnUseSkill();
    }
}

void CardSkillManager::OnStartShowTime() {
    if (bootTrigger_) {
        bootTrigger_->OnStartShowTime();
    }
}

void CardSkillManager::OnEraseKibbo(const std::vector<BlockItem*>& blocks) {
    if (bootTrigger_) {
        bootTrigger_->OnEraseKibbo(blocks);
    }
}

void CardSkillManager::OnEraseKibbo(const BlockItem& block) {
    if (bootTrigger_) {
        bootTrigger_->OnEraseKibbo(block);
    }
}

void CardSkillManager::OnEraseChain(int32_t eraseChain) {
    if (bootTrigger_) {
        bootTrigger_->OnEraseChain(eraseChain);
    }
}

bool CardSkillManager::BeforeExplodeBomb(BlockItem::E_BombType bombType) {
    return bootTrigger_ && bootTrigger_->BeforeExplodeBomb(bombType);
}

void CardSkillManager::OnUpdateSkillValueMax(int64_t skillMaxValue) {
    gameValue.SkillGageMaxValue = skillMaxValue;
}

void CardSkillManager::HookTrigger(bool ignoreSkill) {
    if (!bootTrigger_) {
        return;
    }
    // Play-end and bomb cards stay in the trigger container, where OnPlayEnd and bookBombCards
    // collect them.
    if (bootTrigger_->HasStandby(excludeHookTriggerTypes)) {
        valueContainer_->AddStandbyId(bootTrigger_->PopStandbyUesrCardIds(excludeHookTriggerTypes));
    }
    // Asked even when no card was popped this time, since a skill bonus held back by ignoreSkill
    // on an earlier call may still be waiting.
    if (valueContainer_->IsStandby()) {
        fireCardSkill(ignoreSkill ? FireOptions::IgnoreSkillValue : FireOptions::None);
    }
}

void CardSkillManager::bookBombCards() {
    if (bootTrigger_) {
        // Only moves the ids over and grants nothing; an effect of theirs that fireCardSkill
        // handles waits for the next HookTrigger or OnPlayEnd.
        valueContainer_->AddStandbyId(bootTrigger_->PopStandbyUesrCardIds(TriggerType::EraseBomb));
    }
}

void CardSkillManager::HookTriggerOnEraseBomb(float bombRange, float& addRange) {
    bookBombCards();
    // Overwrites addRange instead of adding to it, so the caller gets the extra radius alone, 0
    // when there are no containers.
    addRange = valueContainer_ ? valueContainer_->GetBombRange(bombRange) : 0.0f;
}

void CardSkillManager::HookTriggerOnCausingBomb() {
    bookBombCards();
}

void CardSkillManager::OnPlayEnd() {
    if (!bootTrigger_) {
        return;
    }
    // Has to precede the pop: the triggers must hear of the end before the play-end cards can be
    // collected. The pop takes no filter and so also picks up bomb cards no bomb has used, and
    // firing without options releases skill bonuses held until now.
    bootTrigger_->OnPuzzleEnd();
    valueContainer_->AddStandbyId(bootTrigger_->PopStandbyUesrCardIds());
    fireCardSkill(FireOptions::None);
}

// The kinds are granted in a fixed order; a kind whose sum comes to nothing leaves the waiting list
// without an event.
void CardSkillManager::fireCardSkill(FireOptions options) {
    using Category = EffectValue::EffectCategory;
    EffectValueContainer& effects = *valueContainer_;
    if (effects.HasCategory(Category::Score)) {
        // The score sum is unsigned and tested against 0; the other sums are signed and must be
        // above 0, so a negative total is never announced.
        if (const uint64_t bonus = effects.GetScore(gameValue.LastScore); bonus != 0) {
            OnScorePlus.Dispatch(bonus);
        }
    }
    if (effects.HasCategory(Category::Gold)) {
        if (const int64_t bonus = effects.GetGold(gameValue.LastGold); bonus > 0) {
            OnGoldPlus.Dispatch(bonus);
        }
    }
    if (effects.HasCategory(Category::Time)) {
        if (const int32_t bonus = effects.GetTime(); bonus > 0) {
            OnTimePlus.Dispatch(bonus);
        }
    }
    const bool holdSkill =
        (static_cast<int32_t>(options) & static_cast<int32_t>(FireOptions::IgnoreSkillValue)) != 0;
    // While held, GetSkill is not called at all, which is what leaves the skill effects waiting
    // for a later call.
    if (!holdSkill && effects.HasCategory(Category::Skill)) {
        if (const int32_t bonus = effects.GetSkill(gameValue.SkillGageMaxValue); bonus > 0) {
            OnSkillPlus.Dispatch(bonus);
        }
    }
    if (effects.HasCategory(Category::ShowTime)) {
        if (const int32_t rate = effects.GetShowTimeRate(); rate > 0) {
            OnShowtimePlus.Dispatch(rate);
        }
    }
}

bool CardSkillManager::IsBootedCardSkill(int32_t userCardId) const {
    return bootTrigger_ && bootTrigger_->IsBooted(userCardId);
}

void CardSkillManager::Dispose() {
    // Subscribers go first, so nothing done during the teardown can reach them.
    OnScorePlus = {};
    OnGoldPlus = {};
    OnTimePlus = {};
    OnSkillPlus = {};
    OnShowtimePlus = {};
    if (bootTrigger_) {
        bootTrigger_->Dispose();
        valueContainer_->Dispose();
    }
    bootTrigger_.reset();
    valueContainer_.reset();
    // Comes last, once the containers are gone; the next InitInstance then adds a new component.
    Engine::Destroy(this);
}

}  // namespace Brevant::Scenes::Puzzle
