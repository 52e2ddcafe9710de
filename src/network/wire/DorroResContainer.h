#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "network/wire/DorroResError.h"
#include "network/wire/RecordText.h"

namespace Solvane::Http {

template <class Payload = void>
struct DorroResContainer;

// What every answer carries besides its payload: the server's errors for the call. A payload may come
// together with errors; both are handed on.
template <>
struct DorroResContainer<void> {
    std::optional<std::string> ctag;  // echoed tag, for diagnostics only
    std::int32_t status = 0;          // decoded; nothing acts on it
    std::vector<DorroResError> errors;

    DorroResContainer() = default;
    DorroResContainer(const DorroResContainer&) = default;
    DorroResContainer(DorroResContainer&&) = default;
    DorroResContainer& operator=(const DorroResContainer&) = default;
    DorroResContainer& operator=(DorroResContainer&&) = default;
    virtual ~DorroResContainer() = default;

    bool HasError() const { return !errors.empty(); }

    // For log lines: ctag = "..." when set, then one "[error] ..." line per error.
    virtual std::string ToString() const;

    SOLVANE_RECORD(DorroResContainer, ctag, status, errors)

protected:
    std::string ctagAndErrorLines(bool leadingNewline) const;
};

template <class Payload>
struct DorroResContainer : DorroResContainer<> {
    std::optional<Payload> payload;

    // The payload's text or (null), then the ctag and error lines.
    std::string ToString() const override {
        return (payload ? RecordText(*payload) : std::string("(null)")) + ctagAndErrorLines(true);
    }

    SOLVANE_RECORD_DERIVED(DorroResContainer, DorroResContainer<>, payload)
};

}  // namespace Solvane::Http
