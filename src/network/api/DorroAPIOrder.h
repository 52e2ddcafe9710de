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

// What a factory is asked to make: a call of given request and response records, for an address. A
// factory cannot be a template over the records and be bound in the service locator at once, so the
// order, which knows the records, makes the call of the kind the factory picks.
class IDorroAPIOrder {
public:
    using HeaderTable = IDorroAPI::HeaderTable;

    virtual ~IDorroAPIOrder() = default;
    virtual const std::string& Url() const = 0;
    // Both records are the call's own (neither DorroEmptyReq nor DorroEmptyRes).
    virtual bool IsFullyTyped() const = 0;
    virtual std::shared_ptr<IDorroAPI> MakeMsgPackAPI(HeaderTable requestHeader,
                                                      const DorroAPIDefaultHandlers& handlers) const = 0;
    virtual std::shared_ptr<IDorroAPI> MakeBrevantMsgPackAPI(
        HeaderTable requestHeader, const DorroAPIDefaultHandlers& handlers) const = 0;
};

template <class reqT, class resT>
class DorroAPIOrder : public IDorroAPIOrder {
public:
    DorroAPIOrder(std::string url, std::optional<reqT> request)
        : url_(std::move(url)), request_(std::move(request)) {}

    const std::string& Url() const override { return url_; }
    bool IsFullyTyped() const override {
        return !std::is_same_v<reqT, DorroEmptyReq> && !std::is_same_v<resT, DorroEmptyRes>;
    }
    std::shared_ptr<IDorroAPI> MakeMsgPackAPI(HeaderTable requestHeader,
                                              const DorroAPIDefaultHandlers& handlers) const override {
        return make<DorroMsgPackAPI<reqT, resT>>(std::move(requestHeader), handlers);
    }
    std::shared_ptr<IDorroAPI> MakeBrevantMsgPackAPI(HeaderTable requestHeader,
                                                     const DorroAPIDefaultHandlers& handlers) const override {
        return make<Brevant::Http::BrevantMsgPackAPI<reqT, resT>>(std::move(requestHeader), handlers);
    }

private:
    template <class Call>
    std::shared_ptr<IDorroAPI> make(HeaderTable requestHeader,
                                    const DorroAPIDefaultHandlers& handlers) const {
        auto call = std::make_shared<Call>(url_, request_, std::move(requestHeader), "POST");
        call->DefaultFinishHandler = handlers.DefaultFinishHandler;
        call->DefaultCancelHandler = handlers.DefaultCancelHandler;
        call->DefaultLogicalErrorHandler = handlers.DefaultLogicalErrorHandler;
        call->OnProgress = handlers.DefaultProgressHandler;
        call->OnSign = handlers.DefaultSignHandler;
        call->OnError = handlers.DefaultErrorHandler;
        call->DefaultErrorHandler = handlers.DefaultErrorHandler;
        return call;
    }

    std::string url_;
    std::optional<reqT> request_;
};

}  // namespace Solvane::Http
