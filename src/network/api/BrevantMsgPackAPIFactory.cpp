#include "network/api/BrevantMsgPackAPIFactory.h"

namespace Brevant::Http {

std::shared_ptr<Solvane::Http::IDorroAPI> BrevantMsgPackAPIFactory::create(
    const Solvane::Http::IDorroAPIOrder& order) {
    if (!order.IsFullyTyped()) {
        return DorroMsgPackAPIFactory::create(order);
    }
    return order.MakeBrevantMsgPackAPI(createRequestHeader(order.Url()), *this);
}

}  // namespace Brevant::Http
