/*
 * Decides what the erase triggers count. EraseChain and EraseKibbo turn the row's option into a
 * border or a member id once, at construction, while EraseBomb consults its option at each event.
 * The Update methods only raise the count; comparing it with the threshold is left to isReady.
 */
#include "puzzle/skills/card/BootTriggerKinds.h"

#include <utility>

namespace Brevant::Scenes::Puzzle {
namespace {

// The smallest group size each chain option counts; any other option counts none.
int32_t chainBorder(int32_t option) {
    using Option = BootTrigger::EraseChain::Option;
    // Each border is a lower bound only: a group of 22 counts for Blue, Yellow and Red alike, but
    // not for Rainbow.
    switch (static_cast<Option>(option)) {
        case Option::Blue:
            return 11;
        case Option::Yellow:
            return 16;
        case Option::Red:
            return 21;
        case Option::Rainbow:
            return 26;
        default:
            return std::numeric_limits<int32_t>::max();
    }
}

int32_t filterMember(int32_t option, const BootTrigger::UnitData& unit) {
    using Option = BootTrigger::EraseKibbo::Option;
    switch (static_cast<Option>(option)) {
        case Option::Leader:
            return unit.leaderMemberMstId;
        case Option::Support1:
            return unit.support1MemberMstId;
        case Option::Support2:
            return unit.support2MemberMstId;
        default:
            return BootTrigger::EraseKibbo::AnyMember;
    }
}

bool acceptsBomb(int32_t option, BlockItem::E_BombType bombType) {
    using Option = BootTrigger::EraseBomb::Option;
    using Bomb = BlockItem::E_BombType;
    switch (static_cast<Option>(option)) {
        case Option::NoTarget:
            return true;
        case Option::Normal:
            return bombType == Bomb::eNormal;
        case Option::Gold:
            return bombType == Bomb::eCoin;
        case Option::Time:
            return bombType == Bomb::eTime;
        case Option::Score:
            return bombType == Bomb::eScore;
        // An unknown option accepts no bomb, unlike filterMember, where it accepts any member.
        default:
            return false;
    }
}

}  // namespace

void BootTrigger::EraseBomb::Update(BlockItem::E_BombType bombType) {
    if (acceptsBomb(masterData()->conditionTypeOption, bombType)) {
        ++count;
    }
}

// The base gets a copy of row because border is read from it afterwards. The row must not be null,
// which Generate checks before it builds a trigger.
BootTrigger::EraseChain::EraseChain(int32_t userCardId, std::shared_ptr<const Row> row)
    : BootTrigger(userCardId, row), border(chainBorder(row->conditionTypeOption)) {}

BootTrigger::EraseKibbo::EraseKibbo(int32_t userCardId, std::shared_ptr<const Row> row, const UnitData& unit)
    : BootTrigger(userCardId, row), memberId(filterMember(row->conditionTypeOption, unit)) {}

bool BootTrigger::EraseKibbo::counts(BlockItem::EBlockType blockType, int32_t memberMstId) const {
    // This kind is refused before the member test, so it does not count even for AnyMember.
    if (blockType == BlockItem::EBlockType::eMacaron) {
        return false;
    }
    // Bombs count only without a member filter; with one they are refused, whatever member id they
    // carry.
    return memberId == AnyMember || (blockType != BlockItem::EBlockType::eBomb && memberMstId == memberId);
}

void BootTrigger::EraseKibbo::Update(const std::vector<BlockItem*>& blocks) {
    if (blocks.empty()) {
        return;
    }
    const BlockItem& first = *blocks.front();
    // A group that links across members is judged piece by piece; any other by its first piece.
    if (first.AllowDiffTypeConnect()) {
        // Five linked pieces, three of them of the wanted member, add 3.
        for (const BlockItem* piece : blocks) {
            if (counts(piece->BlockType(), piece->MemberID())) {
                ++count;
            }
        }
        return;
    }
    // The first piece speaks for the whole group: if it is accepted, a group of 7 adds 7,
    // otherwise nothing.
    Update(first.BlockType(), first.MemberID(), static_cast<int32_t>(blocks.size()));
}

void BootTrigger::EraseKibbo::Update(BlockItem::EBlockType blockType, int32_t memberMstId, int32_t addCount) {
    if (counts(blockType, memberMstId)) {
        count += addCount;
    }
}

}  // namespace Brevant::Scenes::Puzzle
