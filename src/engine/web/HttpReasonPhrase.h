#pragma once

#include <string_view>

namespace Engine {

// The standard reason phrase of an HTTP status ("Not Found" for 404). HTTP/2 answers carry none of
// their own, yet the error text of a failed request always names one. "Unknown" for unlisted codes.
std::string_view HttpReasonPhrase(long status);

}  // namespace Engine
