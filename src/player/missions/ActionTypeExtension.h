#pragma once

#include <cstdint>

#include "player/missions/MissionActionTarget.h"

namespace Brevant::App::ClientData::Mission {

// The picture of the stage-mission help page that explains a goal: the four bomb goals share one, a
// chain-count goal is explained with the chains, and a goal the help does not cover shows none.
class ActionTypeExtension {
public:
    static constexpr std::int32_t ToHelpIndex(MissionActionTarget::Type actionType) {
        using Type = MissionActionTarget::Type;
        switch (actionType) {
            case Type::BombTime:
            case Type::BombScore:
            case Type::BombGold:
                return static_cast<std::int32_t>(Type::BombAll);
            case Type::ChainCount:
                return static_cast<std::int32_t>(Type::Chain);
            case Type::None:
            case Type::Macaron:
                return 0;
            default:
                break;
        }
        const auto index = static_cast<std::int32_t>(actionType);
        return index > static_cast<std::int32_t>(Type::BombAll) ? 0 : index;
    }
};

}  // namespace Brevant::App::ClientData::Mission
