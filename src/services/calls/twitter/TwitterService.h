#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "network/wire/DorroResError.h"
#include "scenes/social/twitter/Twitter.h"
#include "services/calls/ServicePost.h"
#include "services/twitter/TwitterMessages.h"

namespace Brevant::Data::Service::Twitter {

// The social-network link held by the game server: registering it, releasing it, and finding which of
// the player's social-network follows play the game. The link manager keeps the token pair; these
// calls only carry it.
class TwitterService {
public:
    template <class Response>
    using OnSuccess = ServicePost::OnSuccess<Response>;
    template <class Response>
    using OnError = ServicePost::OnError<Response>;
    using SearchSuccess =
        std::function<void(const std::optional<TypeMap::Twitter::SearchTwitterLinkUserRes>&)>;
    // The answer's errors; none when the call failed without any.
    using SearchError = std::function<void(const std::optional<std::vector<Solvane::Http::DorroResError>>&)>;

    static constexpr const char* UrlRegisterTwitter = "/api/twitter/regist_twitter";
    static constexpr const char* UrlCancelTwitter = "/api/twitter/cancel_twitter";
    static constexpr const char* UrlSerchTwitterLinkUser = "/api/twitter/search_twitter_link_user";

    // Registers the account just authorised, with the token pair it was authorised with: the link
    // manager stores that pair only once the server has accepted it, and the pair stored before
    // belongs to no account or to the old one.
    static void LinkTwitter(const Social::SNS::Twitter::AccessTokenResponse& authorised,
                            OnSuccess<TypeMap::Twitter::LinkTwitterRes> onSuccess,
                            OnError<TypeMap::Twitter::LinkTwitterRes> onError);
    // Releases the stored account's link, named by its social-network user id.
    static void UnlinkTwitter(OnSuccess<TypeMap::Twitter::UnlinkTwitterRes> onSuccess,
                              OnError<TypeMap::Twitter::UnlinkTwitterRes> onError);
    // The container form with the local write the call asks for; the answer keeps its players behind a
    // property, so the write stores nothing and the players only reach onSuccess.
    static void SearchTwitterLinkUser(SearchSuccess onSuccess, SearchError onError,
                                      std::function<void()> onCancel);
};

}  // namespace Brevant::Data::Service::Twitter
