#pragma once

#include <stdexcept>

namespace Brevant::App::ClientData {

// An owned card names a card the master tables do not know: the master data and the server disagree,
// so the loading that builds the card list ends the session rather than show a broken card.
class MissingCardMasterError : public std::runtime_error {
public:
    MissingCardMasterError() : std::runtime_error("マスターが存在しないデータがあります。") {}
};

}  // namespace Brevant::App::ClientData
