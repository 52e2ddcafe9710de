#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "network/api/DorroAPI.h"
#include "network/api/IDorroAPI.h"
#include "network/wire/DorroResContainer.h"
#include "network/wire/DorroResError.h"

namespace Solvane::Http {

// What a Post form calls back, one record per form: a call site names each handler it gives, and a
// handler written for another form does not fit. Every handler may be left unset.

// Handlers that receive the call itself.
template <class reqT, class resT>
struct CallHandlers {
    typename DorroAPI<reqT, resT>::Callback onSuccess;
    typename DorroAPI<reqT, resT>::Callback onLogicalError;
    std::function<void()> onCancel;
};

// Handlers that receive the answer's container.
template <class resT>
struct ContainerHandlers {
    using Callback = std::function<void(const std::shared_ptr<DorroResContainer<resT>>&)>;

    Callback onSuccess;
    Callback onLogicalError;
    std::function<void()> onCancel;
    // Takes the transfer failures in place of the factory's error handler.
    IDorroAPI::ErrorHandler onError;
};

// Handlers that receive the answer's payload, and with a logical error its first error.
template <class resT>
struct PayloadHandlers {
    std::function<void(const std::optional<resT>&)> onSuccess;
    std::function<void(const DorroResError&, const std::optional<resT>&)> onLogicalError;
    std::function<void()> onCancel;
};

}  // namespace Solvane::Http
