/*
 * Prepares what a card would look like after evolving, without changing the card itself. The next
 * version is the row of the same base one rarity higher; it supplies the score and skills of a
 * copied user card. IsStatusUp separately compares two displayed texts by their digits, to tell
 * whether a value rose or fell.
 */
#include "scenes/cards/evolution/CardEvolutionPreview.h"

#include <algorithm>

#include "scenes/cards/strength/CardStrengthPreview.h"
#include "storage/master/CardMasterTables.h"

namespace Brevant::Scenes::Cards {
namespace {
namespace EvolutionDigits {

// The digits alone, without leading zeros, so that two numbers of any length compare as strings.
std::string digitsOf(const std::string& text) {
    std::string digits;
    for (char c : text) {
        // A zero is skipped while nothing has been kept yet: "Lv.050" gives "50", and "0" gives an
        // empty string, which ranks below any other number.
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) {
            digits.push_back(c);
        }
    }
    return digits;
}

int compare(const std::string& a, const std::string& b) {
    // Without leading zeros the longer string is the larger number, so "99" is below "100"
    // although it sorts after it as text.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace EvolutionDigits
}  // namespace

using Data::TypeMap::MasterData::CardMasterTables;
using Data::TypeMap::MasterData::CardMst;

std::shared_ptr<CardMst> CardEvolutionPreview::AfterRow(const CardMst& beforeCardMst) {
    return CardMasterTables::Current().cards.GetSingleData([&beforeCardMst](const CardMst& row) {
        // A rarity 3 card looks for rarity 4 of its base; at the top rarity there is no such row
        // and the result is null.
        return row.cardBaseId == beforeCardMst.cardBaseId && row.rarity == beforeCardMst.rarity + 1;
    });
}

std::int32_t CardEvolutionPreview::getAfterScore(const App::ClientData::UserCard& baseCard,
                                                 const CardMst& beforeCardMst, const CardMst* afterCardMst) {
    if (!afterCardMst) {
        return beforeCardMst.score;
    }
    const auto level = CardMasterTables::Current().experiences.GetSingleData(baseCard.level);
    // The level is the card's current one, and a level without an experience row counts as growth
    // rate 0.
    return ScoreAtGrowthRate(afterCardMst->score, level ? level->scoreGrowthRate : 0);
}

std::shared_ptr<App::ClientData::UserCard> CardEvolutionPreview::getAfterData(
    const App::ClientData::UserCard& baseCard) {
    if (!baseCard.cardMst) {
        return nullptr;
    }
    const auto after = AfterRow(*baseCard.cardMst);
    // Everything not set below, including `cardMst`, still describes the card before evolution.
    auto preview = std::make_shared<App::ClientData::UserCard>(baseCard);
    preview->score = getAfterScore(baseCard, *baseCard.cardMst, after.get());
    if (after) {
        const CardMasterTables& tables = CardMasterTables::Current();
        preview->cardPassiveSkillMst = tables.passiveSkills.GetSingleData(after->passiveSkillMstId);
        preview->cardSpecialSkillMst = tables.specialSkills.GetSingleData(after->specialSkillMstId);
    }
    return preview;
}

bool CardEvolutionPreview::IsStatusUp(const std::string& textBefore, const std::string& textAfter, bool isUp) {
    // Equal numbers are neither up nor down. Separators drop out, so "1,200" after "980" compares
    // as 1200 against 980 and counts as up.
    const int order = EvolutionDigits::compare(EvolutionDigits::digitsOf(textAfter), EvolutionDigits::digitsOf(textBefore));
    return isUp ? order > 0 : order < 0;
}

}  // namespace Brevant::Scenes::Cards
