#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/records/EnumNames.h"

namespace Engine {
class WebRequest;
}

namespace Solvane::Http {

// A failed transfer or an answer that could not be read. It is handed on as a value to the error
// handlers; nothing throws it at callers.
class SolvaneHttpException : public std::runtime_error {
public:
    enum class Reason : std::int32_t {
        Unknown = 0,
        Offline = 1,
        Timeout = 2,
        NetworkError = 3,
        EncodeError = 4,
        DecodeError = 5,
        ClientError = 6,
        ServerError = 7,
        CallbackException = 8,
    };

    Reason ErrorReason = Reason::Unknown;
    std::string RawErrorMessage;  // the failure text its producer gave
    std::string Url;
    bool HasResponse = false;
    std::int32_t StatusCode = 0;  // set when the status was 400 or higher
    std::map<std::string, std::string> ResponseHeaders;
    std::vector<std::uint8_t> Response;
    std::exception_ptr InnerException;

    SolvaneHttpException();
    SolvaneHttpException(Reason reason, const std::string& message);
    // The message is the inner error's.
    SolvaneHttpException(Reason reason, std::string url, std::exception_ptr inner);
    SolvaneHttpException(Reason reason, const std::string& message, std::string url,
                         std::exception_ptr inner);
    // The message is the request's error text; when the request has finished, its body, headers and
    // error status come along.
    SolvaneHttpException(Reason reason, const Engine::WebRequest& request);
    SolvaneHttpException(Reason reason, const std::string& message, const Engine::WebRequest& request);

    // "Reason: message(url)", the message being RawErrorMessage or, when that is empty, the base message.
    // The address is shown without its query: content tokens and other secrets travel there, and any
    // caller may log this text.
    std::string ToString() const;
};

}  // namespace Solvane::Http

SOLVANE_ENUM_NAMES(Solvane::Http::SolvaneHttpException::Reason, Unknown, Offline, Timeout, NetworkError,
                   EncodeError, DecodeError, ClientError, ServerError, CallbackException);
