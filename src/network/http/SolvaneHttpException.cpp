#include "network/http/SolvaneHttpException.h"

#include <utility>

#include "engine/web/WebRequest.h"
#include "foundation/text/UrlString.h"
#include "network/http/WWWExt.h"

namespace Solvane::Http {
namespace {

std::string messageOf(const std::exception_ptr& inner) {
    if (!inner) {
        return {};
    }
    try {
        std::rethrow_exception(inner);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

SolvaneHttpException::SolvaneHttpException() : std::runtime_error("") {}

SolvaneHttpException::SolvaneHttpException(Reason reason, const std::string& message)
    : std::runtime_error(message), ErrorReason(reason), RawErrorMessage(message) {}

SolvaneHttpException::SolvaneHttpException(Reason reason, std::string url, std::exception_ptr inner)
    : std::runtime_error(messageOf(inner)),
      ErrorReason(reason),
      Url(std::move(url)),
      InnerException(std::move(inner)) {}

SolvaneHttpException::SolvaneHttpException(Reason reason, const std::string& message, std::string url,
                                           std::exception_ptr inner)
    : std::runtime_error(message),
      ErrorReason(reason),
      RawErrorMessage(message),
      Url(std::move(url)),
      InnerException(std::move(inner)) {}

SolvaneHttpException::SolvaneHttpException(Reason reason, const Engine::WebRequest& request)
    : SolvaneHttpException(reason, std::string(), request) {}

SolvaneHttpException::SolvaneHttpException(Reason reason, const std::string& message,
                                           const Engine::WebRequest& request)
    : std::runtime_error(request.Error().value_or("")),
      ErrorReason(reason),
      RawErrorMessage(message),
      Url(request.Url()) {
    if (!request.IsDone()) {
        return;
    }
    Response = request.Body();
    HasResponse = !Response.empty();
    ResponseHeaders = request.ResponseHeaders();
    if (const std::int32_t status = Util::WWWExt::ErrorStatusCode(request); status > 399) {
        StatusCode = status;
    }
}

std::string SolvaneHttpException::ToString() const {
    const std::string name(EnumName(ErrorReason).value_or("Unknown"));
    const std::string message = RawErrorMessage.empty() ? std::string(what()) : RawErrorMessage;
    return name + ": " + message + "(" + Util::EncodingUtility::UrlString::WithoutQuery(Url) + ")";
}

}  // namespace Solvane::Http
