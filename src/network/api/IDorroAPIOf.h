#pragma once

#include <memory>
#include <optional>

#include "network/api/IDorroAPI.h"
#include "network/wire/DorroReqContainer.h"
#include "network/wire/DorroResContainer.h"

namespace Solvane::Http {

// A server call with its request record reqT and its response record resT: what the caller's callbacks
// read.
template <class reqT, class resT>
class IDorroAPIOf : public IDorroAPI {
public:
    using RequestType = reqT;
    using ResponseType = resT;

    // Made once, when the call was made; every send transmits this same container.
    virtual const DorroReqContainer<reqT>& RequestContainer() const = 0;
    // None for the calls without a request record.
    virtual const std::optional<reqT>& RequestPayload() const = 0;
    // The last answer; none before it came and after an answer that could not be read.
    virtual const std::shared_ptr<DorroResContainer<resT>>& ResponseContainer() const = 0;
    // The payload of the last answer that could be read.
    virtual const std::optional<resT>& ResponsePayload() const = 0;
};

}  // namespace Solvane::Http
