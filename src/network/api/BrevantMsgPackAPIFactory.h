#pragma once

#include "network/api/DorroMsgPackAPIFactory.h"

namespace Brevant::Http {

// Makes the game's calls with both records of their own as BrevantMsgPackAPI; the others as the
// library's factory does.
class BrevantMsgPackAPIFactory : public Solvane::Http::DorroMsgPackAPIFactory {
protected:
    CallKind kindOf(bool fullyTyped) const override;
};

}  // namespace Brevant::Http
