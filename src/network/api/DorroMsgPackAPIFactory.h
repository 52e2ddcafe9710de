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
    std::shared_ptr<IDorroAPI> create(const IDorroAPIOrder& order) override;
    virtual HeaderTable createRequestHeader(const std::string& url);
};

}  // namespace Solvane::Http
