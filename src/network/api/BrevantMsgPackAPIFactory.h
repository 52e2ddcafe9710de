#pragma once

#include <memory>

#include "network/api/DorroMsgPackAPIFactory.h"

namespace Brevant::Http {

// Makes the game's calls with both records of their own as BrevantMsgPackAPI; the others as the
// library's factory does.
class BrevantMsgPackAPIFactory : public Solvane::Http::DorroMsgPackAPIFactory {
protected:
    std::shared_ptr<Solvane::Http::IDorroAPI> create(const Solvane::Http::IDorroAPIOrder& order) override;
};

}  // namespace Brevant::Http
