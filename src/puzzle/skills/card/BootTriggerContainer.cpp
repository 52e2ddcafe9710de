/*
 * Groups the team's triggers by kind, feeds play events to them and hands out the cards that are
 * ready. Events pass new values through forWatching; the event methods that return a bool also
 * promote through standby. HasStandby promotes without using a trigger up, while
 * PopStandbyUesrCardIds promotes and books in one pass, so a trigger gives its id at most once.
 * keys_ sets the scan order, since the map itself iterates by the kind's number.
 */
#include "puzzle/skills/card/BootTriggerContainer.h"

#include <algorithm>
#include <cmath>

#include "puzzle/skills/card/BootTriggerKinds.h"

namespace Brevant::Scenes::Puzzle {
namespace {

using App::ClientData::Member;
using App::ClientData::Unit;

// An empty slot gives 0, the same number as EraseKibbo::AnyMember.
int32_t memberIdOf(const Member* member) {
    return member ? member->MemberId() : 0;
}

}  // namespace

BootTriggerContainer::BootTriggerContainer(const Unit* unit) {
    if (!unit) {
        return;
    }
    const BootTrigger::UnitData data{memberIdOf(unit->Leader()), memberIdOf(unit->Support1()),
                                     memberIdOf(unit->Support2())};
    for (const Unit::CardList* cards :
         {&unit->LeaderUserCard, &unit->Support1UserCard, &unit->Support2UserCard}) {
        if (!cards->has_value()) {
            continue;
        }
        for (const std::shared_ptr<App::ClientData::UserCard>& card : **cards) {
            // A null card still yields an Empty trigger, which is stored under its own kind, so
            // that kind can appear in keys_ too.
            std::unique_ptr<BootTrigger> trigger = BootTrigger::FromUserCard(card.get(), data);
            const auto type = static_cast<int32_t>(trigger->Type());
            auto [list, added] = cardSkills_.try_emplace(type);
            if (added) {
                // Recorded only on the first insertion, which keeps the kinds unique. Cards of
                // kinds 5, 3 and 5 give keys_ 5, 3, whereas the map would iterate 3, 5.
                keys_.push_back(type);
            }
            list->second.push_back(std::move(trigger));
        }
    }
}

void BootTriggerContainer::OnUpdateScore(uint64_t score) {
    // forWatching casts without a check, so the class named here must be that of the triggers
    // stored under the given kind, or a base of it.
    forWatching<BootTrigger::Score>(TriggerType::GetOverScore, [score](auto& t) { t.Update(score); });
}

void BootTriggerContainer::OnUpdateGold(int64_t gold) {
    forWatching<BootTrigger::Gold>(TriggerType::GetOverGold, [gold](auto& t) { t.Update(gold); });
}

void BootTriggerContainer::OnUpdateCombo(int32_t combo) {
    forWatching<BootTrigger::Combo>(TriggerType::GetOverCombo, [combo](auto& t) { t.Update(combo); });
}

void BootTriggerContainer::OnUpdateTime(float restTime) {
    // With 9.2 seconds left the triggers see 10, so a target of 9 is met at 9.0 and not before.
    const auto seconds = static_cast<int32_t>(std::ceil(restTime));
    forWatching<BootTrigger::RemainingTime>(TriggerType::RemainingTime,
                                            [seconds](auto& t) { t.Update(seconds); });
}

void BootTriggerContainer::OnUseSkill() {
    forWatching<BootTrigger::CountTrigger>(TriggerType::UseSkill, [](auto& t) { t.Update(); });
}

bool BootTriggerContainer::OnStartShowTime() {
    // The event is counted before the check, so a trigger with a target of 1 is ready on the first
    // showtime.
    forWatching<BootTrigger::CountTrigger>(TriggerType::StartOnShowtime, [](auto& t) { t.Update(); });
    return standby(static_cast<int32_t>(TriggerType::StartOnShowtime));
}

void BootTriggerContainer::OnEraseChain(int32_t eraseChain) {
    forWatching<BootTrigger::EraseChain>(TriggerType::EraseChain,
                                         [eraseChain](auto& t) { t.Update(eraseChain); });
}

bool BootTriggerContainer::BeforeExplodeBomb(BlockItem::E_BombType bombType) {
    // Counting first lets the bomb that is about to explode complete the condition itself. The
    // result stays true on later calls until the ready trigger is popped.
    forWatching<BootTrigger::EraseBomb>(TriggerType::EraseBomb, [bombType](auto& t) { t.Update(bombType); });
    return standby(static_cast<int32_t>(TriggerType::EraseBomb));
}

void BootTriggerContainer::OnEraseKibbo(const std::vector<BlockItem*>& blocks) {
    forWatching<BootTrigger::EraseKibbo>(TriggerType::EraseKibbo, [&blocks](auto& t) { t.Update(blocks); });
}

void BootTriggerContainer::OnEraseKibbo(const BlockItem& block) {
    // A single piece is judged by its own type and member and adds 1.
    forWatching<BootTrigger::EraseKibbo>(
        TriggerType::EraseKibbo, [&block](auto& t) { t.Update(block.BlockType(), block.MemberID(), 1); });
}

bool BootTriggerContainer::OnPuzzleEnd() {
    return standby(static_cast<int32_t>(TriggerType::AtEnd));
}

// Every trigger of the kind is visited, so each one whose condition holds is promoted.
bool BootTriggerContainer::standby(int32_t type) {
    const auto found = cardSkills_.find(type);
    if (found == cardSkills_.end()) {
        return false;
    }
    bool ready = false;
    for (const std::unique_ptr<BootTrigger>& trigger : found->second) {
        // GetReady stands left of the || on purpose: the other way round, short-circuiting would
        // skip the triggers after the first ready one.
        ready = trigger->GetReady() || ready;
    }
    return ready;
}

bool BootTriggerContainer::isExcluded(int32_t type, std::span<const TriggerType> excludes) {
    return std::any_of(excludes.begin(), excludes.end(),
                       [type](TriggerType excluded) { return static_cast<int32_t>(excluded) == type; });
}

bool BootTriggerContainer::HasStandby(std::span<const TriggerType> excludes) {
    bool ready = false;
    for (const int32_t type : keys_) {
        if (!isExcluded(type, excludes)) {
            // The same operand order keeps the later kinds from being skipped. Nothing is booked
            // here, so the ready triggers remain for a pop.
            ready = standby(type) || ready;
        }
    }
    return ready;
}

BootTriggerContainer::CardIds BootTriggerContainer::PopStandbyUesrCardIds(
    std::span<const TriggerType> excludes) {
    CardIds ids;
    for (const int32_t type : keys_) {
        if (isExcluded(type, excludes)) {
            continue;
        }
        // Calls the single-kind overload, which books as it collects; a kind with nothing ready
        // adds no ids.
        if (const std::optional<CardIds> booked = PopStandbyUesrCardIds(static_cast<TriggerType>(type))) {
            ids.insert(ids.end(), booked->begin(), booked->end());
        }
    }
    return ids;
}

std::optional<BootTriggerContainer::CardIds> BootTriggerContainer::PopStandbyUesrCardIds(TriggerType type) {
    const auto found = cardSkills_.find(static_cast<int32_t>(type));
    if (found == cardSkills_.end()) {
        return std::nullopt;
    }
    CardIds ids;
    for (const std::unique_ptr<BootTrigger>& trigger : found->second) {
        if (trigger->GetReady()) {
            ids.push_back(trigger->UserCardId());
            // GetReady has just returned true, so the status is Ready and this call does book the
            // trigger. A second pop passes over it.
            trigger->OnBooted();
        }
    }
    // An engaged result therefore holds at least one id.
    if (ids.empty()) {
        return std::nullopt;
    }
    return ids;
}

// A card without a skill row has an Empty trigger under NoCardId, so asking for that card's own id
// finds nothing and gives false.
bool BootTriggerContainer::IsBooted(int32_t userCardId) const {
    for (const auto& [type, triggers] : cardSkills_) {
        for (const std::unique_ptr<BootTrigger>& trigger : triggers) {
            if (trigger->UserCardId() == userCardId && trigger->Status() == BootTrigger::BootStatus::Booted) {
                return true;
            }
        }
    }
    return false;
}

// Destroys the triggers and clears both containers together, because the scans take their kinds
// from keys_. Later events find no kind and do nothing.
void BootTriggerContainer::Dispose() {
    cardSkills_.clear();
    keys_.clear();
}

}  // namespace Brevant::Scenes::Puzzle
