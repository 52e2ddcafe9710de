// libFuzzer target: the social-network client's reply readers take any body the network sends (the two
// token replies, the user lookup, the follower list, the error and media documents) and answer with a
// record or none, never an exception or a crash.
//
// The input's first byte picks the reader; the rest is the body.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scenes/social/twitter/TwitterAPI.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using API = Brevant::Social::SNS::Twitter::API;
    if (size == 0) {
        return 0;
    }
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 6) {
        case 0:
            if (const auto token = API::ReadRequestToken(body);
                token && (token->Token.empty() || token->TokenSecret.empty())) {
                __builtin_trap();  // a request token taken without its values
            }
            break;
        case 1:
            if (const auto token = API::ReadAccessToken(body);
                token && Brevant::Social::SNS::Twitter::AccessTokenIsNullOrEmpty(token)) {
                __builtin_trap();  // an access token taken without its values
            }
            break;
        case 2:
            (void)API::ReadUserProfile(body);
            break;
        case 3:
            (void)API::ReadFriends(body);
            (void)API::HasXmlError(body);
            break;
        case 4: {
            const auto result = API::GetApiResult(403, "403 Forbidden", body);
            if (result.Success || result.ErrorCodes.has_value() != API::GetErrorJsonData(body).has_value()) {
                __builtin_trap();  // a failure read as a success, or codes that are not the document's
            }
            break;
        }
        default:
            (void)API::GetMediaData(body);
            break;
    }
    return 0;
}
