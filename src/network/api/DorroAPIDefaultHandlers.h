#pragma once

#include "network/api/IDorroAPI.h"

namespace Solvane::Http {

// The handlers a factory gives every call it makes. Start-up sets them once; tests set their own.
struct DorroAPIDefaultHandlers {
    IDorroAPI::FinishHandler DefaultFinishHandler;
    IDorroAPI::LogicalErrorHandler DefaultLogicalErrorHandler;
    IDorroAPI::ErrorHandler DefaultErrorHandler;
    IDorroAPI::CancelHandler DefaultCancelHandler;
    IDorroAPI::ProgressHandler DefaultProgressHandler;
    IDorroAPI::SignHandler DefaultSignHandler;
};

}  // namespace Solvane::Http
