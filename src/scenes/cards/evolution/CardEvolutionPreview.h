#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "player/cards/UserCard.h"
#include "storage/master/CardMasters.h"

namespace Brevant::Scenes::Cards {

// The evolution screen's preview and its highlights.
struct CardEvolutionPreview {
    using CardRow = Data::TypeMap::MasterData::CardMst;

    // The first card row, in table order, of the same base card one rarity higher; none at the top.
    static std::shared_ptr<CardRow> AfterRow(const CardRow& beforeCardMst);
    // The before row's score without an after row; otherwise the after row's score at the growth rate of
    // the base card's level, floored exactly.
    static std::int32_t getAfterScore(const App::ClientData::UserCard& baseCard, const CardRow& beforeCardMst,
                                      const CardRow* afterCardMst);
    // A copy of the base card with the after score and, when there is an after row, its skills; none
    // when the base card's row is missing.
    static std::shared_ptr<App::ClientData::UserCard> getAfterData(const App::ClientData::UserCard& baseCard);
    // Whether the after text shows a better value: only the digits count ("1.5" reads as 15), a text
    // without any as 0; higher is better when isUp, else lower.
    static bool IsStatusUp(const std::string& textBefore, const std::string& textAfter, bool isUp);
};

}  // namespace Brevant::Scenes::Cards
