#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "network/api/BrevantMsgPackAPI.h"
#include "network/api/DorroAPIDefaultHandlers.h"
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
    // Which class a call is made of. A factory is bound in the service locator and so cannot be a
    // template over the records; it names the kind, and the typed Create makes the call of that kind.
    enum class CallKind { Library, Game };

    // fullyTyped: both records are the call's own (neither DorroEmptyReq nor DorroEmptyRes).
    virtual CallKind kindOf(bool fullyTyped) const = 0;
    virtual HeaderTable createRequestHeader(const std::string& url) = 0;
    virtual const DorroAPIDefaultHandlers& defaultHandlers() const = 0;

private:
    template <class reqT, class resT>
    CallPointer<reqT, resT> make(std::string url, std::optional<reqT> req) {
        constexpr bool fullyTyped =
            !std::is_same_v<reqT, DorroEmptyReq> && !std::is_same_v<resT, DorroEmptyRes>;
        HeaderTable header = createRequestHeader(url);
        CallPointer<reqT, resT> call;
        if (kindOf(fullyTyped) == CallKind::Game) {
            call = std::make_shared<Brevant::Http::BrevantMsgPackAPI<reqT, resT>>(
                std::move(url), std::move(req), std::move(header), "POST");
        } else {
            call = std::make_shared<DorroMsgPackAPI<reqT, resT>>(std::move(url), std::move(req),
                                                                 std::move(header), "POST");
        }
        const DorroAPIDefaultHandlers& handlers = defaultHandlers();
        call->DefaultFinishHandler = handlers.DefaultFinishHandler;
        call->DefaultCancelHandler = handlers.DefaultCancelHandler;
        call->DefaultLogicalErrorHandler = handlers.DefaultLogicalErrorHandler;
        call->OnProgress = handlers.DefaultProgressHandler;
        call->OnSign = handlers.DefaultSignHandler;
        call->OnError = handlers.DefaultErrorHandler;
        call->DefaultErrorHandler = handlers.DefaultErrorHandler;
        return call;
    }
};

}  // namespace Solvane::Http
