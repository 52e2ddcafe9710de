#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Brevant::App::ClientData {

// The members the player owns, as far as the board fill asks of them: which characters they are of.
class Members {
public:
    struct Owned {
        std::int32_t memberMstId = 0;
        std::int32_t personalMstId = 0;
    };

    // The owned members are replaced as a whole, as each answer that lists them lists them all.
    void Replace(std::vector<Owned> owned) { owned_ = std::move(owned); }
    bool HasMemberPersonalId(std::int32_t personalMstId) const {
        return std::any_of(owned_.begin(), owned_.end(), [personalMstId](const Owned& member) {
            return member.personalMstId == personalMstId;
        });
    }

private:
    std::vector<Owned> owned_;
};

}  // namespace Brevant::App::ClientData
