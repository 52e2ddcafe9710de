/*
 * Carries a failed request's reason, address and underlying exception in one throwable object. The
 * constructors differ in where the text for what() comes from, and ToString makes up for that
 * difference when it builds the log line.
 */
#include "network/SolvaneHttpException.h"

#include <utility>

namespace Solvane::Http {
namespace {

// An exception_ptr cannot be read directly, so the exception is thrown again and caught here. Null
// is answered first, because rethrowing a null pointer is undefined.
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

// messageOf reads inner before it is moved away, since the base class is initialised before the
// members. RawErrorMessage stays empty here.
SolvaneHttpException::SolvaneHttpException(Reason reason, std::string url, std::exception_ptr inner)
    : std::runtime_error(messageOf(inner)), ErrorReason(reason), Url(std::move(url)), InnerException(std::move(inner)) {}

SolvaneHttpException::SolvaneHttpException(Reason reason, const std::string& message, std::string url,
                                           std::exception_ptr inner)
    : std::runtime_error(message),
      ErrorReason(reason),
      RawErrorMessage(message),
      Url(std::move(url)),
      InnerException(std::move(inner)) {}

std::string SolvaneHttpException::ToString() const {
    const std::string name(EnumName(ErrorReason).value_or("Unknown"));
    // Falls back to what() for exceptions built from an inner one alone, whose text is held only
    // by the base class.
    const std::string message = RawErrorMessage.empty() ? std::string(what()) : RawErrorMessage;
    return name + ": " + message + "(" + Url + ")";
}

}  // namespace Solvane::Http
