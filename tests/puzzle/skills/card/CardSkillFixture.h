#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "player/cards/UserCard.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/card/BootTrigger.h"
#include "puzzle/skills/card/EffectValue.h"
#include "puzzle/stage/board/BlockItem.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "support/TestCatalogs.h"

namespace CardSkillTests {

using Brevant::App::ClientData::Unit;
using Brevant::App::ClientData::UserCard;
using Brevant::Scenes::Puzzle::BlockItem;
using Brevant::Scenes::Puzzle::BootTrigger;
using Brevant::Scenes::Puzzle::EffectValue;
using Row = Brevant::Data::TypeMap::MasterData::CardPassiveSkillMst;
using Trigger = BootTrigger::TriggerType;
using Effect = EffectValue::EffectCategory;
using Value = EffectValue::ValueType;

// The member ids of the made-up team a play without one uses.
inline constexpr int32_t kLeaderMember = 10001101;
inline constexpr int32_t kSupport1Member = 10001102;
inline constexpr int32_t kSupport2Member = 10001103;

struct SkillTerms {
    Trigger condition = Trigger::AtStart;
    int64_t target = 0;
    Effect effect = Effect::Score;
    Value value = Value::RealNumber;
    int32_t num = 0;
    int32_t option = 0;
};

inline std::shared_ptr<const Row> SkillRow(const SkillTerms& terms) {
    auto row = std::make_shared<Row>();
    row->cardPassiveSkillMstId = 1;
    row->conditionType = static_cast<int32_t>(terms.condition);
    row->conditionTypeOption = terms.option;
    row->conditionTarget = terms.target;
    row->effectType = static_cast<int32_t>(terms.effect);
    row->effectArithmeticType = static_cast<int32_t>(terms.value);
    row->effectNum = terms.num;
    return row;
}

// One card the team wears: its position (0 leader, 1 and 2 the supports) and its skill, if any.
struct WornCard {
    int32_t position = 0;
    std::optional<SkillTerms> skill;
};

// Cards with passive skills worn by the made-up team, read through the card master as the player's
// cards are: user card n is card n, and its skill row is 100 + n.
class CardSkillFixture : public MasterQueryTests::MasterQueryFixture {
protected:
    // Fills the tables once per test; the user card ids are 1, 2, ... in the order given.
    Unit& Wear(const std::vector<WornCard>& cards) {
        using namespace Brevant::Data::TypeMap::MasterData;
        std::vector<CardMst> cardRows;
        std::vector<CardPassiveSkillMst> skillRows;
        for (size_t i = 0; i < cards.size(); ++i) {
            const auto id = static_cast<int32_t>(i + 1);
            CardMst card;
            card.cardMstId = id;
            card.cardBaseId = id;
            card.rarity = 1;
            if (cards[i].skill) {
                CardPassiveSkillMst row = *SkillRow(*cards[i].skill);
                row.cardPassiveSkillMstId = 100 + id;
                skillRows.push_back(row);
                card.passiveSkillMstId = row.cardPassiveSkillMstId;
            }
            cardRows.push_back(card);
        }
        auto& tables = Brevant::Data::TypeMap::MasterData::CardMasterTables::Current();
        Fill(tables.cards, cardRows);
        if (!skillRows.empty()) {
            Fill(tables.passiveSkills, skillRows);
        }
        for (size_t i = 0; i < cards.size(); ++i) {
            UserCard::Record record;
            record.userCardId = static_cast<int32_t>(i + 1);
            record.cardMstId = record.userCardId;
            record.level = 1;
            Unit::CardList* list = cards[i].position == 0   ? &team.LeaderUserCard
                                   : cards[i].position == 1 ? &team.Support1UserCard
                                                            : &team.Support2UserCard;
            (*list)->push_back(std::make_shared<UserCard>(record));
        }
        return team;
    }

    // A piece of the member on no board.
    static BlockItem* Piece(int32_t member, BlockItem::EBlockType type = BlockItem::EBlockType::eNormal,
                            bool crossMember = false) {
        auto* piece = Engine::SceneObject::Create("piece")->AddComponent<BlockItem>();
        piece->SetMemberID(member);
        piece->SetBlockType(type);
        piece->SetAllowDiffTypeConnect(crossMember);
        return piece;
    }

    static std::vector<BlockItem*> Group(int32_t member, int32_t size) {
        std::vector<BlockItem*> pieces;
        for (int32_t i = 0; i < size; ++i) {
            pieces.push_back(Piece(member));
        }
        return pieces;
    }

    Unit team;
};

}  // namespace CardSkillTests
