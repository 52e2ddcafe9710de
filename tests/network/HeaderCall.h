/*
 * Gives header handlers a call to work on without a connection. A handler goes through
 * RequestHeader() and ResponseHeader(), while the test fills or checks the public tables behind
 * them. Apart from the tag and the retry strategy, which keep what they are given, the other
 * members answer with fixed values or do nothing.
 */
#pragma once

#include <memory>

#include "network/api/IDorroAPI.h"
#include "network/wire/DorroEmptyReq.h"

namespace NetworkTests {

// A call that is nothing but its two header tables, for the handlers that only read or write headers
// (signing, the server clock). It never sends.
class HeaderCall : public Solvane::Http::IDorroAPI {
public:
    HeaderTable& RequestHeader() override { return request; }
    // Read-only through the interface, so a test puts the server's headers straight into
    // `response`.
    const HeaderTable& ResponseHeader() const override { return response; }

    std::any& Tag() override { return tag; }
    const std::shared_ptr<Solvane::Http::Util::IRetryStrategy>& RetryStrategy() const override {
        return strategy;
    }
    void SetRetryStrategy(std::shared_ptr<Solvane::Http::Util::IRetryStrategy> value) override {
        strategy = std::move(value);
    }
    const std::string& Url() const override { return url; }
    const std::string& Method() const override { return method; }
    const std::optional<Solvane::DateTime>& RequestStartTime() const override { return startTime; }
    const Solvane::Http::DorroReqContainer<>& BaseRequestContainer() const override { return container; }
    // There is no response body: a handler used with this call must accept null here.
    const Solvane::Http::DorroResContainer<>* BaseResponseContainer() const override { return nullptr; }
    std::int32_t HttpErrorStatusCode() const override { return 0; }
    const std::optional<Solvane::Http::DorroResError>& FirstResError() const override { return firstError; }
    bool Active() const override { return false; }
    bool EnableErrorUI() const override { return true; }
    void SetEnableErrorUI(bool /*enable*/) override {}
    // An empty enumerator, so there are no steps to run.
    Engine::Enumerator Start() override { return nullptr; }
    void MakeActive() override {}
    bool Retry(bool /*force*/) override { return false; }
    void Cancel() override {}

    HeaderTable request;
    HeaderTable response;

private:
    // The accessors return references, so each value needs a member that lives as long as the
    // call. `url`, `startTime` and `firstError` have no setter and stay empty.
    std::any tag;
    std::shared_ptr<Solvane::Http::Util::IRetryStrategy> strategy;
    std::string url;
    std::string method = "POST";
    std::optional<Solvane::DateTime> startTime;
    Solvane::Http::DorroReqContainer<Solvane::Http::DorroEmptyReq> container;
    std::optional<Solvane::Http::DorroResError> firstError;
};

}  // namespace NetworkTests
