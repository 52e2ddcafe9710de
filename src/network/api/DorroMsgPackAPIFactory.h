#pragma once

#include <memory>
#include <string>

#include "network/api/DorroAPIDefaultHandlers.h"
#include "network/api/IDorroAPIFactory.h"

namespace Solvane::Http {

// Makes every call a DorroMsgPackAPI posting with "Content-Type" "application/x-msgpack". The default
// handlers are set by start-up; a call copies them when it is made.
class DorroMsgPackAPIFactory : public IDorroAPIFactory, public DorroAPIDefaultHandlers {
public:
    DorroMsgPackAPIFactory();

    // Shared by every call; each call gets its own copy.
    HeaderTable RequestHeader;

protected:
    CallKind kindOf(bool fullyTyped) const override;
    HeaderTable createRequestHeader(const std::string& url) override;
    const DorroAPIDefaultHandlers& defaultHandlers() const override { return *this; }
};

}  // namespace Solvane::Http
