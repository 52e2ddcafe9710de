/*
 * Changes only the choice of call kind; the rest is inherited from the library's factory.
 */
#include "network/api/BrevantMsgPackAPIFactory.h"

namespace Brevant::Http {

Solvane::Http::IDorroAPIFactory::CallKind BrevantMsgPackAPIFactory::kindOf(bool fullyTyped) const {
    return fullyTyped ? CallKind::Game : CallKind::Library;
}

}  // namespace Brevant::Http
