#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brevant::Social::SNS {

// The game's own client of the social network: the records its replies are read into, the outcome of a
// call and the callback kinds of its operations, which live in Twitter::API (TwitterAPI.h). It keeps no
// state between operations: each is handed the credentials it needs and reports through its callback.
class Twitter {
public:
    class API;

    // The statuses a reply is judged by; any other status stays a plain number.
    enum class HttpStatusCode : int {
        Default = -1,
        OK = 200,
        NotModified = 304,
        BadRequest = 400,
        Unauthorized = 401,
        Forbidden = 403,
        NotFound = 404,
        NotAcceptable = 406,
        Gone = 410,
        EnhanceYourCalm = 420,
        UnprocessableEntity = 422,
        TooManyRequests = 429,
        InternalServerError = 500,
        BadGateway = 502,
        ServiceUnavailable = 503,
        GatewayTimeout = 504,
    };

    // The social network's own error codes; a code not named here stays a plain number.
    enum class ErrorCode : int {
        AuthenticationNotCompleted = 32,
        PageNotFound = 34,
        ReportYourself = 36,
        InvalidParameter = 44,
        UserNotFound = 50,
        UserSuspended = 63,
        AccountSuspended = 64,
        OldAPIVersion = 68,
        ClientNotPermitted = 87,
        RateLimitExceeded = 88,
        InvalidToken = 89,
        SSLRequired = 92,
        DirectMessagesNotAllowed = 93,
        VerifyingCredentialsUnable = 99,
        OverCapacity = 130,
        InternalError = 131,
        NotAuthenticated = 135,
        TweetNotFound = 144,
        DirectMessageFailed = 150,
        DirectMessageFailedWithReason = 151,
        FollowLimited = 161,
        TweetProtected = 179,
        UpdateDailyLimited = 185,
        AlreadyTweeted = 187,
        SpamLimitExceeded = 205,
        BadAuthenticationData = 215,
        TokenRestricted = 220,
        SuspectedAutomated = 226,
        MustLogin = 231,
        EndpointRetired = 251,
        PostFailed = 261,
        MuteYourself = 271,
        AlreadyUnmuted = 272,
        MultipleAnimatedGIFs = 323,
        MediaError = 324,
        MediaNotFound = 325,
        AccountTemporarilyLocked = 326,
        CharacterLimitExceeded = 354,
        ReplyDeletedTweet = 385,
        AttachmentLimitExceeded = 386,
    };

    struct RequestTokenResponse {
        std::string Token;
        std::string TokenSecret;
    };

    // What the browser hands back when it returns to the app.
    struct AuthorizeTokenResponse {
        std::string OAuthToken;
        std::string OAuthVerifier;
    };

    // A linked account: the access token pair and the account it belongs to.
    struct AccessTokenResponse {
        std::string Token;
        std::string TokenSecret;
        std::string UserId;  // decimal text
        std::string ScreenName;
    };

    struct UploadMediaResponse {
        std::string MediaId;
    };

    struct TwitterUserInfo {
        std::string UserId;
        std::string ScreenName;
        std::string IconUrl;
    };

    struct FriendsListResponse {
        std::vector<TwitterUserInfo> Users;
    };

    // The outcome of a finished request.
    struct ApiResult {
        explicit ApiResult(bool success = false) : Success(success) {}

        bool ContainsErrorCode(Twitter::ErrorCode code) const;

        bool Success;
        Twitter::HttpStatusCode HttpStatusCode = Twitter::HttpStatusCode::Default;
        std::optional<std::vector<Twitter::ErrorCode>> ErrorCodes;  // absent when the reply named none
    };

    // What the caller hands through an operation to its callback; the client never calls them itself.
    using Action = std::function<void()>;
    using OnApiResult = std::function<void(const ApiResult&)>;
    using OnMediaUploaded = std::function<void(const ApiResult&, const std::string& mediaId)>;
    using OnUserProfile = std::function<void(const ApiResult&, const std::optional<TwitterUserInfo>&)>;

    using RequestTokenCallback = std::function<void(bool success, const std::optional<RequestTokenResponse>&,
                                                    const Action& onSuccess, const Action& onError)>;
    using AuthorizeCallback = std::function<void(bool success, const std::optional<AuthorizeTokenResponse>&,
                                                 const Action& onSuccess, const Action& onError)>;
    using AccessTokenCallback = std::function<void(bool success, const std::optional<AccessTokenResponse>&,
                                                   const Action& onSuccess, const Action& onError)>;
    using PostTweetCallback = std::function<void(const ApiResult&, const std::optional<std::string>& body,
                                                 const OnApiResult& onEnd)>;
    using UploadMediaCallback = std::function<void(
        const ApiResult&, const std::optional<UploadMediaResponse>&, const OnMediaUploaded& onEnd)>;
    // The text is the reply body on success, the transport's error text when a sent request failed, and
    // absent when nothing was sent.
    using TextReplyCallback = std::function<void(bool success, const std::optional<std::string>& text,
                                                 const Action& onSuccess, const Action& onError)>;
    using SendDirectMessageCallback = TextReplyCallback;
    using SendFollowRequestCallback = TextReplyCallback;
    using GetUserTimelineCallback = TextReplyCallback;
    using GetUserProfileCallback = std::function<void(const ApiResult&, const std::optional<TwitterUserInfo>&,
                                                      const OnUserProfile& onEnd)>;
    using GetFriendsCallback = std::function<void(bool success, const std::optional<FriendsListResponse>&,
                                                  const Action& onSuccess, const Action& onError)>;

    static bool RequestTokenIsNullOrEmpty(const std::optional<RequestTokenResponse>& token);
    static bool AccessTokenIsNullOrEmpty(const std::optional<AccessTokenResponse>& token);
    static bool UserInfoIsNullOrEmpty(const std::optional<TwitterUserInfo>& info);
};

}  // namespace Brevant::Social::SNS
