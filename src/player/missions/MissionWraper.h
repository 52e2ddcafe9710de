#pragma once

#include <cstdint>

namespace Brevant::App::ClientData::Mission {

// The common face of every mission's master row. So far only the kinds of member limitation a mission
// states; the row's reading and its JSON formats are still to come.
class MissionWraper {
public:
    struct Limitation {
        struct Rule {
            // Bits, so that one rule may name several kinds; a limitation maps each kind to the values
            // it allows.
            enum class Type : std::int32_t {
                None = 0,
                Group = 1,
                Unit = 2,
                Class = 4,
                Personal = 8,
                ActiveSkill = 16,
                PassiveSkill = 32,
                Costume = 64,
            };
        };
    };
};

}  // namespace Brevant::App::ClientData::Mission
