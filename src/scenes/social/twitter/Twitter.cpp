#include "scenes/social/twitter/Twitter.h"

#include <algorithm>

namespace Brevant::Social::SNS {

bool Twitter::ApiResult::ContainsErrorCode(Twitter::ErrorCode code) const {
    return ErrorCodes && std::find(ErrorCodes->begin(), ErrorCodes->end(), code) != ErrorCodes->end();
}

bool Twitter::RequestTokenIsNullOrEmpty(const std::optional<RequestTokenResponse>& token) {
    return !token || token->Token.empty() || token->TokenSecret.empty();
}

bool Twitter::AccessTokenIsNullOrEmpty(const std::optional<AccessTokenResponse>& token) {
    return !token || token->Token.empty() || token->TokenSecret.empty() || token->UserId.empty() ||
           token->ScreenName.empty();
}

bool Twitter::UserInfoIsNullOrEmpty(const std::optional<TwitterUserInfo>& info) {
    return !info || info->UserId.empty() || info->ScreenName.empty();
}

}  // namespace Brevant::Social::SNS
