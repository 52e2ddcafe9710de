#pragma once

#include <functional>
#include <string_view>

#include "services/global/GetInitialDataRes.h"

namespace Brevant::Data::Service::Global {

// The data the client needs before anything else at each start.
class GlobalService {
public:
    using OnSuccess = std::function<void(const TypeMap::Global::GetInitialDataRes&)>;
    using OnError = std::function<void()>;

    // onSuccess gets the answer as it came. A logical error, a cancel or an answer without the initial
    // data calls onError, so that the start that waits on it can end.
    static void RequestInitialData(OnSuccess onSuccess, OnError onError);
};

}  // namespace Brevant::Data::Service::Global
