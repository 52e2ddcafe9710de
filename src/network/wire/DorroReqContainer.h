#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "foundation/records/Record.h"
#include "network/wire/RecordText.h"

namespace Solvane::Http {

template <class Payload = void>
struct DorroReqContainer;

// What every request carries besides its payload: the session identity and the action clock, as they
// were when the container was made. A call makes its container once and sends that same container
// again on every retry, so a resend never picks up a newer action token or time.
template <>
struct DorroReqContainer<void> {
    std::optional<std::string> uuid;
    std::uint32_t userId = 0;
    std::optional<std::string> sessionId;
    std::optional<std::string> actionToken;
    std::optional<std::string> ctag;  // never set by this client
    std::int64_t actionTime = 0;

    // Copies the identity from DorroUserInfo and the reading of ActionTime.
    DorroReqContainer();
    DorroReqContainer(const DorroReqContainer&) = default;
    DorroReqContainer(DorroReqContainer&&) = default;
    DorroReqContainer& operator=(const DorroReqContainer&) = default;
    DorroReqContainer& operator=(DorroReqContainer&&) = default;
    virtual ~DorroReqContainer() = default;

    // For log lines: DorroReqContainer={} or DorroReqContainer={ctag="..."}.
    virtual std::string ToString() const;

    SOLVANE_RECORD(DorroReqContainer, uuid, userId, sessionId, actionToken, ctag, actionTime)
};

template <class Payload>
struct DorroReqContainer : DorroReqContainer<> {
    std::optional<Payload> payload;

    DorroReqContainer() = default;
    explicit DorroReqContainer(Payload value) : payload(std::move(value)) {}

    // DorroReqContainer={payload} or DorroReqContainer={payload, ctag=...}.
    std::string ToString() const override {
        const std::string text = payload ? RecordText(*payload) : std::string();
        if (ctag && !ctag->empty()) {
            return "DorroReqContainer={" + text + ", ctag=" + *ctag + "}";
        }
        return "DorroReqContainer={" + text + "}";
    }

    SOLVANE_RECORD_DERIVED(DorroReqContainer, DorroReqContainer<>, payload)
};

}  // namespace Solvane::Http
