#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/prefs/TwitterAccessToken.h"
#include "scenes/social/twitter/Twitter.h"

namespace Brevant::Scenes::Social {

// The player's link with a social-network account: the sign-in through the browser, its registration
// with the game server, its release, and the signed calls the game makes as the linked account. The
// credentials are stored only once the server has accepted them, so a refused (re)link keeps whatever
// link there was. Every callback runs once. Main thread only; a second Authorize must wait for the
// first, as the popups see to by taking touch away while they authorise.
class TwitterLinkManager {
public:
    using Twitter = Brevant::Social::SNS::Twitter;
    using Action = std::function<void()>;

    // Loads the stored credentials and lets the browser's return reach the sign-in; nothing is logged.
    void StartUp();
    // Forgets the request token and the credentials in memory; the stored record stays.
    void Delete();

    bool IsLinked() const { return isLinked; }

    void Authorize(Action onSuccess, Action onError);
    // Finishes the authorisation under way with a PIN typed by the player; an empty PIN does nothing.
    void GetAccessTokenWithPin(const std::string& pin, Action onSuccess, Action onError);
    // Releases the link on the server, then forgets the credentials here and on the device.
    void ReleaseLink(Action onSuccess, Action onError);

    void PostTweet(const std::string& text, Twitter::OnApiResult onEnd);
    void PostTweet(const std::string& text, const std::string& mediaId, Twitter::OnApiResult onEnd);
    // The media id is empty when the upload failed.
    void UploadMedia(std::vector<std::uint8_t> picture, Twitter::OnMediaUploaded onEnd);
    void SendDirectMessage(const std::string& text, const std::string& userId, Action onSuccess,
                           Action onError);
    void SendFollowRequest(const std::string& userId, Action onSuccess, Action onError);
    // The linked user's profile.
    void GetProfile(Twitter::OnUserProfile onEnd);
    // The linked user's followers; only the outcome is told.
    void GetFriends(Action onSuccess, Action onError);

    // The linked credentials, which the service calls send; four empty texts while none is linked.
    App::ClientData::Prefs::TwitterAccessToken& AccessToken = App::ClientData::Prefs::TwitterAccessToken::Linked();
    // The request token of the authorisation under way.
    std::optional<Twitter::RequestTokenResponse> RequestToken;

private:
    void accessTokenThenLink(const std::string& token, const std::string& verifier, Action onSuccess,
                             Action onError);
    void registerLink(const Twitter::AccessTokenResponse& authorised, Action onSuccess, Action onError);

    bool isLinked = false;
};

}  // namespace Brevant::Scenes::Social
