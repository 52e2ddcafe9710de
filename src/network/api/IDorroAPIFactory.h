#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "network/api/DorroAPIOrder.h"
#include "network/api/DorroMsgPackAPI.h"
#include "network/wire/DorroEmptyReq.h"
#include "network/wire/DorroEmptyRes.h"

namespace Solvane::Http {

// Makes the calls of the client, each with its own copy of the shared request headers and the default
// handlers. Resolved from the service locator by DorroDataAPI. The calls are made, not started.
class IDorroAPIFactory {
public:
    using HeaderTable = IDorroAPI::HeaderTable;
    template <class reqT, class resT>
    using CallPointer = std::shared_ptr<DorroMsgPackAPI<reqT, resT>>;

    virtual ~IDorroAPIFactory() = default;

    // A request record and a response record of the call's own.
    template <class reqT, class resT>
    CallPointer<reqT, resT> Create(std::string url, std::optional<reqT> req) {
        return make<reqT, resT>(std::move(url), std::move(req));
    }
    // A request record; the answer carries no payload of its own.
    template <class reqT>
    CallPointer<reqT, DorroEmptyRes> Create(std::string url, std::optional<reqT> req) {
        return make<reqT, DorroEmptyRes>(std::move(url), std::move(req));
    }
    // No request record: nothing is packed or signed, one zero byte is sent.
    template <class resT>
    CallPointer<DorroEmptyReq, resT> Create(std::string url) {
        return make<DorroEmptyReq, resT>(std::move(url), std::nullopt);
    }
    CallPointer<DorroEmptyReq, DorroEmptyRes> Create(std::string url) {
        return make<DorroEmptyReq, DorroEmptyRes>(std::move(url), std::nullopt);
    }

protected:
    // Makes the call the order describes, of the kind this factory makes. The result must be a
    // DorroMsgPackAPI of the order's records.
    virtual std::shared_ptr<IDorroAPI> create(const IDorroAPIOrder& order) = 0;

private:
    template <class reqT, class resT>
    CallPointer<reqT, resT> make(std::string url, std::optional<reqT> req) {
        return std::static_pointer_cast<DorroMsgPackAPI<reqT, resT>>(
            create(DorroAPIOrder<reqT, resT>(std::move(url), std::move(req))));
    }
};

}  // namespace Solvane::Http
