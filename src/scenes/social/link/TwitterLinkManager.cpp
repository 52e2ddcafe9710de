/*
 * Carries a sign-in through four steps: request token, browser authorisation, access token,
 * registration with the game server. Each step starts the next from its callback, and a failure at
 * one of them goes straight to onError. AccessToken and isLinked change only when the server
 * accepts or releases a link, apart from loading in StartUp and clearing in Delete. The remaining
 * methods make API calls with the credentials held in AccessToken, so they depend on StartUp or a
 * completed link having filled it.
 */
#include "scenes/social/link/TwitterLinkManager.h"

#include <utility>

#include "engine/device/Preferences.h"
#include "framework/base/CoroutineManager.h"
#include "framework/base/OpenUrlReceiver.h"
#include "foundation/extensions/ActionExtension.h"
#include "network/wire/DorroResError.h"
#include "scenes/social/twitter/TwitterAPI.h"
#include "services/calls/twitter/TwitterService.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Scenes::Social {
namespace {

using Extensions::ActionExtension;
using Prefs = App::ClientData::Prefs::TwitterAccessToken;
using Receiver = Core::PellamMC::CustomUrlScheme::OpenUrlReceiver;
using Data::Service::Twitter::TwitterService;
using API = Brevant::Social::SNS::Twitter::API;
using Twitter = Brevant::Social::SNS::Twitter;
using Storage = Core::Manager::KvsManager;

// The API functions return coroutines, which do their work under the shared manager. The methods
// here return without waiting, and results arrive through the callbacks.
void run(Engine::Routine routine) {
    Core::Manager::CoroutineManager::Coroutine(std::move(routine));
}

// Hands the outcome to whichever of the two the client passed through.
void either(bool success, const TwitterLinkManager::Action& onSuccess, const TwitterLinkManager::Action& onError) {
    ActionExtension::SafeCall(success ? onSuccess : onError);
}

}  // namespace

void TwitterLinkManager::StartUp() {
    // The sign-in API reaches the URL receiver only through these two functions, one registering a
    // listener under a key and the other removing it. They have to be in place before Authorize
    // waits for the browser.
    API::SetAuthReturn({[](const std::string& key, API::AuthListener listener) {
                            Receiver::Grant(key, std::move(listener));
                        },
                        [](const std::string& key) { Receiver::Revoke(key); }});
    AccessToken = Storage::Instance().SafeGetDataSync<Prefs>();
    // The flag is derived from the loaded record, so a player with nothing stored starts as not
    // linked.
    isLinked = !AccessToken.IsNullOrEmpty();
}

void TwitterLinkManager::Delete() {
    RequestToken.reset();
    AccessToken.SetDefault();
}

void TwitterLinkManager::Authorize(Action onSuccess, Action onError) {
    // Both callbacks are moved into the API call and come back as the lambda's own parameters.
    // Those hide the outer names on purpose: the outer ones have been moved from by the time the
    // reply arrives.
    run(API::GetRequestToken(
        [this](bool success, const std::optional<Twitter::RequestTokenResponse>& requestToken,
               const Action& onSuccess, const Action& onError) {
            // A successful reply must also carry a usable token, otherwise the browser step would
            // have nothing to authorise.
            if (!success || Twitter::RequestTokenIsNullOrEmpty(requestToken)) {
                ActionExtension::SafeCall(onError);
                return;
            }
            // Kept as a member so that GetAccessTokenWithPin can finish this authorisation later,
            // outside the callback chain.
            RequestToken = requestToken;
            API::RequestOAuth(
                *requestToken,
                [this](bool authorised, const std::optional<Twitter::AuthorizeTokenResponse>& returned,
                       const Action& onSuccess, const Action& onError) {
                    // The return counts only with both texts present: a token with an empty
                    // verifier, for instance, ends in onError and no access token is requested.
                    if (!authorised || !returned || returned->OAuthToken.empty() ||
                        returned->OAuthVerifier.empty()) {
                        ActionExtension::SafeCall(onError);
                        return;
                    }
                    accessTokenThenLink(returned->OAuthToken, returned->OAuthVerifier, onSuccess, onError);
                },
                onSuccess, onError);
        },
        std::move(onSuccess), std::move(onError)));
}

void TwitterLinkManager::GetAccessTokenWithPin(const std::string& pin, Action onSuccess, Action onError) {
    if (pin.empty()) {
        return;
    }
    // The PIN takes the place of the verifier that the browser return would have brought, and the
    // token is the one Authorize kept. Without a request token an empty text is passed on.
    accessTokenThenLink(RequestToken ? RequestToken->Token : std::string{}, pin, std::move(onSuccess),
                        std::move(onError));
}

// The browser return and the typed PIN meet here, so both get the same checks and the same
// registration.
void TwitterLinkManager::accessTokenThenLink(const std::string& token, const std::string& verifier,
                                             Action onSuccess, Action onError) {
    run(API::GetAccessToken(
        token, verifier,
        [this](bool success, const std::optional<Twitter::AccessTokenResponse>& authorised,
               const Action& onSuccess, const Action& onError) {
            if (!success || Twitter::AccessTokenIsNullOrEmpty(authorised)) {
                ActionExtension::SafeCall(onError);
                return;
            }
            // The new pair is passed on as an argument and not written to AccessToken yet, since
            // the server may still refuse it.
            registerLink(*authorised, onSuccess, onError);
        },
        std::move(onSuccess), std::move(onError)));
}

// The server hears of the pair just authorised; only its acceptance makes it the stored link.
void TwitterLinkManager::registerLink(const Twitter::AccessTokenResponse& authorised, Action onSuccess,
                                      Action onError) {
    using Res = Data::TypeMap::Twitter::LinkTwitterRes;
    // The reply comes after this method has returned, so the lambda copies the credentials; the
    // reference parameter would no longer be valid by then.
    TwitterService::LinkTwitter(
        authorised,
        [this, authorised, onSuccess](const std::optional<Res>&) {
            // All four fields are set before the record is stored, and the flag is raised before
            // onSuccess runs. The callback can therefore rely on the new link at once, as
            // TwitterPublicController does when it asks for the profile of AccessToken.UserId.
            AccessToken.SetToken(authorised.Token);
            AccessToken.SetTokenSecret(authorised.TokenSecret);
            AccessToken.UserId = authorised.UserId;
            AccessToken.ScreenName = authorised.ScreenName;
            Storage::Instance().SetData(AccessToken);
            isLinked = true;
            ActionExtension::SafeCall(onSuccess);
        },
        [onError](const Solvane::Http::DorroResError&, const std::optional<Res>&) {
            ActionExtension::SafeCall(onError);
        });
}

// Nothing local changes until the server answers. If it refuses, the credentials, the stored
// record and isLinked stay as they were and only onError runs.
void TwitterLinkManager::ReleaseLink(Action onSuccess, Action onError) {
    using Res = Data::TypeMap::Twitter::UnlinkTwitterRes;
    TwitterService::UnlinkTwitter(
        [this, onSuccess](const std::optional<Res>&) {
            AccessToken.SetDefault();
            // Saved at once: a link the server released must not come back with the next start.
            Storage::Instance().Delete<Prefs>();
            Engine::Preferences::Save();
            isLinked = false;
            ActionExtension::SafeCall(onSuccess);
        },
        [onError](const Solvane::Http::DorroResError&, const std::optional<Res>&) {
            ActionExtension::SafeCall(onError);
        });
}

void TwitterLinkManager::PostTweet(const std::string& text, Twitter::OnApiResult onEnd) {
    // A post without a picture is the same call with an empty media id.
    PostTweet(text, std::string{}, std::move(onEnd));
}

void TwitterLinkManager::PostTweet(const std::string& text, const std::string& mediaId,
                                   Twitter::OnApiResult onEnd) {
    run(API::PostTweet(
        text, mediaId, AccessToken.GetResponse(),
        [](const Twitter::ApiResult& result, const std::optional<std::string>&, const Twitter::OnApiResult& onEnd) {
            // The response text is dropped; the caller learns only the API result.
            ActionExtension::SafeCall(onEnd, result);
        },
        std::move(onEnd)));
}

void TwitterLinkManager::UploadMedia(std::vector<std::uint8_t> picture, Twitter::OnMediaUploaded onEnd) {
    run(API::UploadMedia(
        std::move(picture), AccessToken.GetResponse(),
        [](const Twitter::ApiResult& result, const std::optional<Twitter::UploadMediaResponse>& uploaded,
           const Twitter::OnMediaUploaded& onEnd) {
            // An absent answer becomes an empty id, so the callback receives a string in both
            // cases.
            ActionExtension::SafeCall(onEnd, result, uploaded ? uploaded->MediaId : std::string{});
        },
        std::move(onEnd)));
}

void TwitterLinkManager::SendDirectMessage(const std::string& text, const std::string& userId,
                                           Action onSuccess, Action onError) {
    run(API::SendDirectMessage(
        text, userId, AccessToken.GetResponse(),
        [](bool success, const std::optional<std::string>&, const Action& onSuccess, const Action& onError) {
            // The reply's text is ignored, and the success flag alone picks the callback.
            either(success, onSuccess, onError);
        },
        std::move(onSuccess), std::move(onError)));
}

void TwitterLinkManager::SendFollowRequest(const std::string& userId, Action onSuccess, Action onError) {
    run(API::SendFollowRequest(
        userId, AccessToken.GetResponse(),
        [](bool success, const std::optional<std::string>&, const Action& onSuccess, const Action& onError) {
            either(success, onSuccess, onError);
        },
        std::move(onSuccess), std::move(onError)));
}

void TwitterLinkManager::GetProfile(Twitter::OnUserProfile onEnd) {
    // The user is passed on as an optional, even when absent, so the receiver has to check it as
    // well as the result.
    run(API::GetUserProfile(
        AccessToken.UserId, AccessToken.GetResponse(),
        [](const Twitter::ApiResult& result, const std::optional<Twitter::TwitterUserInfo>& user,
           const Twitter::OnUserProfile& onEnd) { ActionExtension::SafeCall(onEnd, result, user); },
        std::move(onEnd)));
}

void TwitterLinkManager::GetFriends(Action onSuccess, Action onError) {
    // The returned list is discarded here, leaving the caller with success or failure.
    run(API::GetFriends(
        AccessToken.UserId, AccessToken.GetResponse(),
        [](bool success, const std::optional<Twitter::FriendsListResponse>&, const Action& onSuccess,
           const Action& onError) { either(success, onSuccess, onError); },
        std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Scenes::Social
