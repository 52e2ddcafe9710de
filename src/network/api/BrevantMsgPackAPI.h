#pragma once

#include <optional>
#include <string>
#include <utility>

#include "network/api/DorroMsgPackAPI.h"

namespace Brevant::Http {

// The game's own kind of MessagePack call; it behaves as the library's.
template <class reqT, class resT>
class BrevantMsgPackAPI : public Solvane::Http::DorroMsgPackAPI<reqT, resT> {
public:
    BrevantMsgPackAPI(std::string url, std::optional<reqT> payload,
                      Solvane::Http::IDorroAPI::HeaderTable requestHeader, std::string method)
        : Solvane::Http::DorroMsgPackAPI<reqT, resT>(std::move(url), std::move(payload),
                                                     std::move(requestHeader), std::move(method)) {}
};

}  // namespace Brevant::Http
