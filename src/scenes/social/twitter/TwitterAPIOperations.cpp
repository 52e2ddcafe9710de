/*
 * Sends the social network's requests and turns each answer into a callback. An operation checks
 * its input where a rule applies, builds a signed request, hands it to send, yields it, and reads
 * the finished request when it resumes. Signing in takes three steps in order: GetRequestToken,
 * RequestOAuth with that token, then GetAccessToken with the token and verifier the browser brings
 * back. send also records the request in the session, which is what IsAnyRequestRunning looks at.
 * The caller's onSuccess, onError and onEnd are only passed on to the callback, never called here.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/web/WebForm.h"
#include "platform/browser/SystemBrowser.h"
#include "scenes/social/twitter/TwitterAPI.h"

namespace Brevant::Social::SNS {
namespace {

// The requests sent in this session, until they are done.
struct TwitterRequestsOut {
    // Held weakly, so this list keeps no request alive: one whose last owner is gone, such as a
    // stopped routine, simply expires here.
    std::vector<std::weak_ptr<Engine::WebRequest>> requests;
};

// Copies the bytes as they are, without decoding or stopping at a zero byte.
std::string bodyText(const Engine::WebRequest& request) {
    return std::string(request.Body().begin(), request.Body().end());
}

// Why a sent request failed: the transport's error text, or for an answer outside 2xx that the transport
// took as no error, its status.
std::optional<std::string> failure(const Engine::WebRequest& request) {
    // The transport's text wins over the status. With no error, 204 counts as success and 302
    // gives the text "302".
    if (request.Error()) {
        return request.Error();
    }
    if (request.StatusCode() < 200 || request.StatusCode() > 299) {
        return std::to_string(request.StatusCode());
    }
    return std::nullopt;
}

// PostTweet with an empty text logs "PostTweet - failed. error : empty text".
void logFailure(const std::string& operation, const std::string& error) {
    Engine::Log::Info(operation + " - failed. error : " + error);
}

// Builds the body from the same parameters that are signed, in the order Entries gives them.
Engine::WebForm formOf(const OAuthParameters& parameters) {
    Engine::WebForm form;
    for (const auto& [name, value] : parameters.Entries()) {
        form.AddField(name, value);
    }
    return form;
}

// Counts lead bytes only, skipping continuation bytes (10xxxxxx), so the text is taken to be
// UTF-8. "é" (c3 a9) counts 1 and an emoji (f0 9f 98 80) counts 2.
std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xc0) != 0x80) {
            units += byte >= 0xf0 ? 2 : 1;  // a code point past the basic plane takes a surrogate pair
        }
    }
    return units;
}

OAuthParameters parametersOf(std::initializer_list<std::pair<std::string, std::string>> list) {
    OAuthParameters parameters;
    for (const auto& [name, value] : list) {
        parameters.Set(name, value);
    }
    return parameters;
}

}  // namespace

// The timeout is set before Send so that it covers this request, and the setting is read anew each
// time, so a changed value applies from the next request on.
void Twitter::API::send(const std::shared_ptr<Engine::WebRequest>& request) {
    request->SetTimeout(Engine::Settings::GetDouble(TimeoutSetting, DefaultTimeoutSeconds));
    request->Send();
    Engine::Session::Current().Get<TwitterRequestsOut>().requests.push_back(request);
}

// Drops finished and expired entries before answering, so asking also keeps the list short.
// Nothing else in these operations removes an entry.
bool Twitter::API::IsAnyRequestRunning() {
    auto& out = Engine::Session::Current().Get<TwitterRequestsOut>().requests;
    std::erase_if(out, [](const std::weak_ptr<Engine::WebRequest>& sent) {
        const std::shared_ptr<Engine::WebRequest> request = sent.lock();
        return !request || request->IsDone();
    });
    return !out.empty();
}

// The form and the signature must be made from the same parameters: a field sent but not signed,
// or signed but not sent, would make the server compute another signature and refuse the call.
std::shared_ptr<Engine::WebRequest> Twitter::API::signedPost(const std::string& url,
                                                             const OAuthParameters& own,
                                                             const AccessTokenResponse& credentials) {
    const Engine::WebForm form = formOf(own);
    // A copy of the form's own headers, to which Authorization is added, so that the body is still
    // sent with the headers its form asks for.
    auto headers = form.Headers();
    headers["Authorization"] = getHeaderWithAccessToken("POST", url, own, credentials);
    return Engine::WebRequest::Post(url, form.Data(), headers);
}

// The signature takes the bare url and the parameters separately, while buildUrl joins them for
// the address that is fetched. Passing the joined address to the signing would present the
// parameters twice.
std::shared_ptr<Engine::WebRequest> Twitter::API::signedGet(const std::string& url,
                                                            const OAuthParameters& own,
                                                            const AccessTokenResponse& credentials) {
    return Engine::WebRequest::Get(
        buildUrl(url, own), {{"Authorization", getHeaderWithAccessToken("GET", url, own, credentials)}});
}

std::shared_ptr<Engine::WebRequest> Twitter::API::wwwRequestToken() {
    // Read once, because the signed value and the one in the form have to be identical.
    const std::string callbackUrl = OAuthCallbackUrl();
    OAuthParameters parameters;
    addDefaultOAuthParams(parameters);
    parameters.Set("oauth_callback", callbackUrl);
    const std::string url = RequestTokenURL();
    const Engine::WebForm form = formOf(parametersOf({{"oauth_callback", callbackUrl}}));
    auto headers = form.Headers();
    headers["Authorization"] = getFinalOAuthHeader("POST", url, std::move(parameters));
    return Engine::WebRequest::Post(url, form.Data(), headers);
}

std::shared_ptr<Engine::WebRequest> Twitter::API::wwwAccessToken(const std::string& token,
                                                                 const std::string& verifier) {
    // The token and verifier are given to the signing alone; the body carries neither of them.
    OAuthParameters parameters;
    addDefaultOAuthParams(parameters);
    parameters.Set("oauth_token", token);
    parameters.Set("oauth_verifier", verifier);
    const std::string url = AccessTokenURL();
    return Engine::WebRequest::Post(
        url, Engine::WebRequest::Bytes{0},
        {{"Authorization", getFinalOAuthHeader("POST", url, std::move(parameters))}});
}

// The parameters are taken by value, here and in the other routines, because the coroutine keeps
// them in its frame after the caller's own variables are gone.
Engine::Routine Twitter::API::GetRequestToken(RequestTokenCallback callback, Action onSuccess,
                                              Action onError) {
    // Built inside the routine, so the request is signed when the routine runs and not when it is
    // created.
    auto request = wwwRequestToken();
    send(request);
    co_yield request;
    if (auto error = failure(*request)) {
        logFailure("GetRequestToken", *error);
        callback(false, std::nullopt, onSuccess, onError);
        co_return;
    }
    // A successful status is not enough: a reply without both token and secret is reported as a
    // failure with no token.
    auto token = ReadRequestToken(bodyText(*request));
    if (!token) {
        logFailure("GetRequestToken", "the reply holds no request token");
    }
    callback(token.has_value(), token, onSuccess, onError);
}

// Not a routine: it returns once the browser has been asked to open, and the outcome arrives later
// through the listener. Only a missing auth return is reported before it returns.
void Twitter::API::RequestOAuth(const RequestTokenResponse& requestToken, AuthorizeCallback callback,
                                Action onSuccess, Action onError) {
    const AuthReturn authReturn = currentAuthReturn();
    if (!authReturn.Grant || !authReturn.Revoke) {
        logFailure("RequestOAuth", "no return into the app");
        callback(false, std::nullopt, onSuccess, onError);
        return;
    }
    // Granted before the browser opens, so that a quick return already finds its listener. The
    // captures are copies, since the listener outlives this call and its references.
    authReturn.Grant(AuthListenerKey, [pending = requestToken.Token, revoke = authReturn.Revoke, callback,
                                       onSuccess, onError](const CustomUrl& url) {
        // One return ends the wait whatever it holds, which leaves the key free for the next
        // sign-in.
        revoke(AuthListenerKey);
        const auto names = url.GetQueryNames();
        // A return counts as refused when it did not come from a url, has no query, or has a query
        // name "denied", whatever that name's value.
        if (!url.IsFromUrl() || !url.HasQuery() ||
            std::find(names.begin(), names.end(), "denied") != names.end()) {
            logFailure("RequestOAuth", "the authorisation was not granted");
            callback(false, std::nullopt, onSuccess, onError);
            return;
        }
        AuthorizeTokenResponse response{url.GetQuery("oauth_token"), url.GetQuery("oauth_verifier")};
        if (response.OAuthToken.empty()) {
            logFailure("RequestOAuth", "the return holds no token");
            // Unlike the other failures, this one hands the response over, with its empty token.
            callback(false, response, onSuccess, onError);
        } else if (response.OAuthToken != pending) {
            // A return for another sign-in than this one must not finish it.
            logFailure("RequestOAuth", "the return is for another request token");
            callback(false, std::nullopt, onSuccess, onError);
        } else {
            callback(true, response, onSuccess, onError);
        }
    });
    // AuthorizationURL has to contain "{0}": without it find gives npos and replace throws
    // std::out_of_range. The token is encoded because it becomes part of an address.
    std::string address = AuthorizationURL();
    address.replace(address.find("{0}"), 3, encodeUrl(requestToken.Token));
    Platform::SystemBrowser::Get().OpenURL(address);
}

Engine::Routine Twitter::API::GetAccessToken(std::string token, std::string verifier,
                                             AccessTokenCallback callback, Action onSuccess, Action onError) {
    auto request = wwwAccessToken(token, verifier);
    send(request);
    co_yield request;
    if (auto error = failure(*request)) {
        logFailure("GetAccessToken", *error);
        callback(false, std::nullopt, onSuccess, onError);
        co_return;
    }
    // All four values of the reply are needed; ReadAccessToken gives nothing when one is missing,
    // and the callback then gets false.
    auto access = ReadAccessToken(bodyText(*request));
    if (!access) {
        logFailure("GetAccessToken", "the reply holds no access token");
    }
    callback(access.has_value(), access, onSuccess, onError);
}

Engine::Routine Twitter::API::PostTweet(std::string text, std::string mediaId,
                                        AccessTokenResponse credentials, PostTweetCallback callback,
                                        OnApiResult onEnd) {
    // Refused before a request exists, so nothing is sent and the callback gets no body.
    if (text.empty()) {
        logFailure("PostTweet", "empty text");
        callback(ApiResult(false), std::nullopt, onEnd);
        co_return;
    }
    OAuthParameters own = parametersOf({{"status", text}});
    // Left out when there is no picture, so that no empty media_ids is signed and sent.
    if (!mediaId.empty()) {
        own.Set("media_ids", mediaId);
    }
    auto request = signedPost(PostTweetURL(), own, credentials);
    send(request);
    co_yield request;
    // GetApiResult alone decides the outcome; failure only supplies the text for the log. The
    // callback gets the body in both cases.
    const ApiResult result = GetApiResult(*request);
    if (auto error = failure(*request)) {
        logFailure("PostTweet", *error);
    }
    callback(result, bodyText(*request), onEnd);
}

Engine::Routine Twitter::API::UploadMedia(std::vector<std::uint8_t> picture, AccessTokenResponse credentials,
                                          UploadMediaCallback callback, OnMediaUploaded onEnd) {
    if (picture.empty()) {
        logFailure("UploadMedia", "no picture");
        callback(ApiResult(false), std::nullopt, onEnd);
        co_return;
    }
    // The picture travels as Base64 text in an ordinary form field, so it is signed like any other
    // parameter.
    auto request = signedPost(UploadMediaURL(),
                              parametersOf({{"media_data", Engine::Base64::Encode(picture)}}), credentials);
    send(request);
    co_yield request;
    const ApiResult result = GetApiResult(*request);
    if (!result.Success) {
        // The fallback text is for a status such as 201, which failure accepts as 2xx but
        // GetApiResult does not accept as OK.
        logFailure("UploadMedia", failure(*request).value_or("the reply is no success"));
        callback(result, std::nullopt, onEnd);
        co_return;
    }
    // The string id is the one required, as it is what PostTweet takes as mediaId. Without it a
    // new ApiResult(false) is reported, since result itself says success here.
    const auto media = GetMediaData(bodyText(*request));
    if (!media || media->media_id_string.empty()) {
        Engine::Log::Error("UploadMedia - the reply holds no media_id_string");
        callback(ApiResult(false), std::nullopt, onEnd);
        co_return;
    }
    callback(result, UploadMediaResponse{media->media_id_string}, onEnd);
}

// The callback's text tells the cases apart: the error text for a failed request, an empty string
// for an XML error in a 2xx answer, the body on success. Callers pass no text at all when they
// refuse their input before sending.
void Twitter::API::textReply(const std::string& name, const Engine::WebRequest& request,
                             const TextReplyCallback& callback, const Action& onSuccess,
                             const Action& onError) {
    if (auto error = failure(request)) {
        logFailure(name, *error);
        callback(false, error, onSuccess, onError);
        return;
    }
    std::string body = bodyText(request);
    if (HasXmlError(body)) {
        logFailure(name, "the reply is an error");
        callback(false, std::string(), onSuccess, onError);
        return;
    }
    callback(true, body, onSuccess, onError);
}

Engine::Routine Twitter::API::SendDirectMessage(std::string text, std::string userId,
                                                AccessTokenResponse credentials,
                                                SendDirectMessageCallback callback, Action onSuccess,
                                                Action onError) {
    // The limit is inclusive and counts UTF-16 units: 140 letters or 70 emoji pass, 141 letters
    // are refused.
    if (text.empty() || utf16Length(text) > DirectMessageMaxLength || userId.empty()) {
        logFailure("SendDirectMessage", "no text, a text too long or no user");
        callback(false, std::nullopt, onSuccess, onError);
        co_return;
    }
    auto request =
        signedPost(SendDirectMessageURL(), parametersOf({{"user_id", userId}, {"text", text}}), credentials);
    send(request);
    co_yield request;
    textReply("SendDirectMessage", *request, callback, onSuccess, onError);
}

Engine::Routine Twitter::API::SendFollowRequest(std::string userId, AccessTokenResponse credentials,
                                                SendFollowRequestCallback callback, Action onSuccess,
                                                Action onError) {
    if (userId.empty()) {
        logFailure("SendFollowRequest", "no user");
        callback(false, std::nullopt, onSuccess, onError);
        co_return;
    }
    auto request = signedPost(SendFollowRequestURL(), parametersOf({{"user_id", userId}}), credentials);
    send(request);
    co_yield request;
    textReply("SendFollowRequest", *request, callback, onSuccess, onError);
}

Engine::Routine Twitter::API::GetUserTimeline(std::string userId, AccessTokenResponse credentials,
                                              GetUserTimelineCallback callback, Action onSuccess,
                                              Action onError) {
    // The numbers and the flag are passed as text because they are signed and sent as query
    // parameters.
    auto request = signedGet(GetUserTimelineURL(),
                             parametersOf({{"user_id", userId}, {"count", "30"}, {"include_rts", "false"}}),
                             credentials);
    send(request);
    co_yield request;
    textReply("GetUserTimeline", *request, callback, onSuccess, onError);
}

Engine::Routine Twitter::API::GetUserProfile(std::string userId, AccessTokenResponse credentials,
                                             GetUserProfileCallback callback, OnUserProfile onEnd) {
    auto request = signedGet(GetUserProfileURL(), parametersOf({{"user_id", userId}}), credentials);
    send(request);
    co_yield request;
    if (auto error = failure(*request)) {
        logFailure("GetUserProfile", *error);
        // The result is taken from the request so that the server's error codes reach the caller.
        callback(GetApiResult(*request), std::nullopt, onEnd);
        co_return;
    }
    const auto info = ReadUserProfile(bodyText(*request));
    if (!info) {
        logFailure("GetUserProfile", "the reply holds no user");
        callback(ApiResult(false), std::nullopt, onEnd);
    } else if (UserInfoIsNullOrEmpty(info)) {
        // The incomplete profile is still handed over, together with the failed result.
        logFailure("GetUserProfile", "the user has no id or name");
        callback(ApiResult(false), info, onEnd);
    } else {
        callback(GetApiResult(*request), info, onEnd);
    }
}

Engine::Routine Twitter::API::GetFriends(std::string userId, AccessTokenResponse credentials,
                                         GetFriendsCallback callback, Action onSuccess, Action onError) {
    auto request = signedGet(GetFriendsURL(),
                             parametersOf({{"user_id", userId}, {"count", "200"}, {"skip_status", "true"}}),
                             credentials);
    send(request);
    co_yield request;
    if (auto error = failure(*request)) {
        logFailure("GetFriends", *error);
        callback(false, std::nullopt, onSuccess, onError);
        co_return;
    }
    const std::string body = bodyText(*request);
    // The XML check comes first, so an error element fails the call before the body is read as
    // JSON. An empty follower list is still a success, because only the presence of the list is
    // tested.
    auto friends = HasXmlError(body) ? std::nullopt : ReadFriends(body);
    if (!friends) {
        logFailure("GetFriends", "the reply holds no follower list");
    }
    callback(friends.has_value(), friends, onSuccess, onError);
}

}  // namespace Brevant::Social::SNS
