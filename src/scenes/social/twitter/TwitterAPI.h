#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/web/WebRequest.h"
#include "foundation/customurl/CustomUrl.h"
#include "scenes/social/twitter/OAuthParameters.h"
#include "scenes/social/twitter/Twitter.h"

namespace Brevant::Social::SNS {

// The social network's operations, each signed with OAuth 1.0a (HMAC-SHA1). Every operation but
// RequestOAuth returns a routine that sends nothing until it is run (on the client library's task host);
// it then reports its outcome through its callback exactly once, or not at all when it is stopped before
// its answer. Main thread only.
class Twitter::API {
public:
    // The application the game signs in as, from the shell's OAuth configuration.
    struct OAuthConsumer {
        std::string ApiKey;
        std::string ApiSecret;
        std::string CallbackUrl;
    };
    using OAuthConsumerSource = std::function<OAuthConsumer()>;
    using CustomUrl = Core::PellamMC::CustomUrlScheme::CustomUrl;
    using AuthListener = std::function<void(const CustomUrl&)>;
    // Where the browser's return into the app is waited for, by key: a key already granted keeps its
    // first listener.
    struct AuthReturn {
        std::function<void(const std::string& key, AuthListener listener)> Grant;
        std::function<void(const std::string& key)> Revoke;
    };

    // The reply documents, read by member name; other members are ignored.
    struct Errors {
        int code = 0;
        std::string message;
    };
    struct ErrorJsonData {
        std::vector<Errors> errors;
    };
    struct Image {
        std::string image_type;
        int w = 0;
        int h = 0;
    };
    struct MediaData {
        double media_id = 0;
        std::string media_id_string;
        int size = 0;
        int expires_after_secs = 0;
        Image image;
    };
    struct ProfileData {
        std::string id_str;
        std::string name;
        std::string profile_image_url;
    };

    static constexpr const char* AuthListenerKey = "twitter-auth";
    static constexpr std::uint32_t NonceMin = 123400;
    static constexpr std::uint32_t NonceEnd = 2147483647;       // not included
    static constexpr std::size_t DirectMessageMaxLength = 140;  // UTF-16 code units
    static constexpr const char* ApiHostSetting = "twitter.api_host";
    static constexpr const char* UploadHostSetting = "twitter.upload_host";
    static constexpr const char* TimeoutSetting = "twitter.timeout_seconds";
    static constexpr double DefaultTimeoutSeconds = 30.0;

    static const std::vector<std::string> OAuthParametersToIncludeInHeader;
    static const std::vector<std::string> SecretParameters;

    static std::string OAuthBaseUrl();
    static std::string RequestTokenURL();
    static std::string AuthorizationURL();  // "{0}" stands for the request token
    static std::string AccessTokenURL();
    static std::string PostTweetURL();
    static std::string UploadMediaURL();
    static std::string SendDirectMessageURL();
    static std::string SendFollowRequestURL();
    static std::string GetUserProfileURL();
    static std::string GetUserTimelineURL();
    static std::string GetFriendsURL();

    static std::string ConsumerKey();
    static std::string ConsumerSecret();
    static std::string OAuthCallbackUrl();
    // Whether a request to the social network is under way; a tour's frames wait for it as for any load.
    static bool IsAnyRequestRunning();

    // The seams the shell binds, and tests set; none (the default) for the nonce and the clock means the
    // secure generator and the device clock. Without a consumer source the consumer is empty; without an
    // auth return RequestOAuth fails at once.
    static void SetOAuthConsumerSource(OAuthConsumerSource source);
    static void SetAuthReturn(AuthReturn authReturn);
    // An integer in [NonceMin, NonceEnd).
    static void SetNonceDraw(std::function<std::uint32_t()> draw);
    // Seconds since 1970-01-01 00:00:00 UTC.
    static void SetClock(std::function<double()> clock);

    static Engine::Routine GetRequestToken(RequestTokenCallback callback, Action onSuccess, Action onError);
    static void RequestOAuth(const RequestTokenResponse& requestToken, AuthorizeCallback callback,
                             Action onSuccess, Action onError);
    static Engine::Routine GetAccessToken(std::string token, std::string verifier,
                                          AccessTokenCallback callback, Action onSuccess, Action onError);
    static Engine::Routine PostTweet(std::string text, std::string mediaId, AccessTokenResponse credentials,
                                     PostTweetCallback callback, OnApiResult onEnd);
    static Engine::Routine UploadMedia(std::vector<std::uint8_t> picture, AccessTokenResponse credentials,
                                       UploadMediaCallback callback, OnMediaUploaded onEnd);
    static Engine::Routine SendDirectMessage(std::string text, std::string userId,
                                             AccessTokenResponse credentials,
                                             SendDirectMessageCallback callback, Action onSuccess,
                                             Action onError);
    static Engine::Routine SendFollowRequest(std::string userId, AccessTokenResponse credentials,
                                             SendFollowRequestCallback callback, Action onSuccess,
                                             Action onError);
    static Engine::Routine GetUserProfile(std::string userId, AccessTokenResponse credentials,
                                          GetUserProfileCallback callback, OnUserProfile onEnd);
    static Engine::Routine GetUserTimeline(std::string userId, AccessTokenResponse credentials,
                                           GetUserTimelineCallback callback, Action onSuccess,
                                           Action onError);
    static Engine::Routine GetFriends(std::string userId, AccessTokenResponse credentials,
                                      GetFriendsCallback callback, Action onSuccess, Action onError);

    // The signing, shared by every request.
    static void addDefaultOAuthParams(OAuthParameters& parameters);
    // The Authorization header of a signed API call: its own parameters, the default set and the
    // credentials' token pair.
    static std::string getHeaderWithAccessToken(const std::string& method, const std::string& url,
                                                const OAuthParameters& own,
                                                const AccessTokenResponse& credentials);
    static std::string getFinalOAuthHeader(const std::string& method, const std::string& url,
                                           OAuthParameters parameters);
    static std::string generateSignature(const std::string& method, const std::string& url,
                                         const OAuthParameters& parameters);
    static std::string signatureBaseString(const std::string& method, const std::string& url,
                                           const OAuthParameters& parameters);
    static std::string signingKey(const OAuthParameters& parameters);
    static std::string generateNonce();
    static std::string generateTimeStamp();
    static std::string encodeUrl(std::string_view text);
    static std::string encodeUrl(const OAuthParameters& parameters);
    static std::string normalizeUrl(const std::string& url);
    static std::string buildUrl(const std::string& url, const OAuthParameters& parameters);
    static std::shared_ptr<Engine::WebRequest> wwwRequestToken();
    static std::shared_ptr<Engine::WebRequest> wwwAccessToken(const std::string& token,
                                                              const std::string& verifier);

    // The reply readers; none of them throws, whatever the text.
    static ApiResult GetApiResult(const Engine::WebRequest& request);
    static ApiResult GetApiResult(long status, const std::optional<std::string>& error,
                                  std::string_view body);
    static std::optional<MediaData> GetMediaData(std::string_view body);
    static std::optional<ErrorJsonData> GetErrorJsonData(std::string_view body);
    static std::optional<RequestTokenResponse> ReadRequestToken(std::string_view reply);
    static std::optional<AccessTokenResponse> ReadAccessToken(std::string_view reply);
    // Absent for a reply that is no array of profiles or an empty one.
    static std::optional<TwitterUserInfo> ReadUserProfile(std::string_view body);
    // Absent for a reply that is no follower list, or holds an entry that is no user.
    static std::optional<FriendsListResponse> ReadFriends(std::string_view body);
    // Whether the body holds an XML error element.
    static bool HasXmlError(std::string_view body);

private:
    static std::shared_ptr<Engine::WebRequest> signedPost(const std::string& url, const OAuthParameters& own,
                                                          const AccessTokenResponse& credentials);
    static std::shared_ptr<Engine::WebRequest> signedGet(const std::string& url, const OAuthParameters& own,
                                                         const AccessTokenResponse& credentials);
    static void send(const std::shared_ptr<Engine::WebRequest>& request);
    static AuthReturn currentAuthReturn();
    // The text-reply rule of a finished request.
    static void textReply(const std::string& name, const Engine::WebRequest& request,
                          const TextReplyCallback& callback, const Action& onSuccess, const Action& onError);
};

}  // namespace Brevant::Social::SNS
