#pragma once

#include <variant>

#include "services/result/GameResultRecords.h"

namespace Brevant::App::GameResult {

// The end answer of one play, of whichever kind its mode gets.
using Reply =
    std::variant<Data::TypeMap::GameResult::Parameter::Mission,
                 Data::TypeMap::GameResult::Parameter::ScoreAttack,
                 Data::TypeMap::GameResult::Parameter::Macaron, Data::TypeMap::GameResult::Parameter::Tower>;

// The fields every kind of answer shares.
inline const Data::TypeMap::GameResult::Parameter& ReplyBase(const Reply& reply) {
    return std::visit([](const auto& kind) -> const Data::TypeMap::GameResult::Parameter& { return kind; },
                      reply);
}

}  // namespace Brevant::App::GameResult
