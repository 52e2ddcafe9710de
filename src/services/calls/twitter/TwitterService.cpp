#include "services/calls/twitter/TwitterService.h"

#include <memory>
#include <utility>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Data::Service::Twitter {

using namespace TypeMap::Twitter;
using Core::Manager::NetworkManager;

void TwitterService::LinkTwitter(const Social::SNS::Twitter::AccessTokenResponse& authorised,
                                 OnSuccess<LinkTwitterRes> onSuccess, OnError<LinkTwitterRes> onError) {
    NetworkManager::Post<LinkTwitterReq, LinkTwitterRes>(
        UrlRegisterTwitter,
        LinkTwitterReq{.twitterId = authorised.UserId,
                       .accessToken = authorised.Token,
                       .accessTokenSecret = authorised.TokenSecret},
        ServicePost::Answer<LinkTwitterRes>(std::move(onSuccess), std::move(onError)));
}

void TwitterService::UnlinkTwitter(OnSuccess<UnlinkTwitterRes> onSuccess, OnError<UnlinkTwitterRes> onError) {
    NetworkManager::Post<UnlinkTwitterReq, UnlinkTwitterRes>(
        UrlCancelTwitter, UnlinkTwitterReq{.twitterId = ServicePost::StoredUserId()},
        ServicePost::Answer<UnlinkTwitterRes>(std::move(onSuccess), std::move(onError)));
}

void TwitterService::SearchTwitterLinkUser(SearchSuccess onSuccess, SearchError onError,
                                           std::function<void()> onCancel) {
    using Container = std::shared_ptr<Solvane::Http::DorroResContainer<SearchTwitterLinkUserRes>>;
    using Extensions::ActionExtension;
    NetworkManager::Post<SearchTwitterLinkUserReq, SearchTwitterLinkUserRes>(
        UrlSerchTwitterLinkUser,
        ServicePost::Prepared(SearchTwitterLinkUserReq{.twitterId = ServicePost::StoredUserId()}),
        NetworkManager::ContainerHandlers<SearchTwitterLinkUserRes>{
            .onSuccess =
                [onSuccess = std::move(onSuccess)](const Container& container) {
                    ActionExtension::SafeCall(onSuccess, container->payload);
                },
            .onLogicalError =
                [onError = std::move(onError)](const Container& container) {
                    std::optional<std::vector<Solvane::Http::DorroResError>> errors;
                    if (container->HasError()) {
                        errors = container->errors;
                    }
                    ActionExtension::SafeCall(onError, errors);
                },
            .onCancel = std::move(onCancel)},
        NetworkManager::LocalWrite{
            .write = true, .insertType = NetworkManager::InsertType::OrReplace, .async = false});
}

}  // namespace Brevant::Data::Service::Twitter
