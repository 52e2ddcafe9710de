/*
 * Posts the profile requests and, for the name and the title, updates the player's local data once
 * the server has agreed. Those two changes pass through whenTaken, which checks the flag in the
 * answer, applies the change and only then calls the caller's onSuccess. The other requests hand
 * the answer straight to the caller and change nothing locally. Registering and releasing a
 * favourite card share one private method.
 */
#include "services/calls/profile/ProfileService.h"

#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "player/UserDataCacher.h"

namespace Brevant::Data::Service::Profile {
namespace {

using namespace TypeMap::Profile;
using Core::Manager::DataManager;
using Core::Manager::NetworkManager;
using Extensions::ActionExtension;

// The caller's onSuccess for a change the server may decline in its answer: a taken change is applied
// first, a declined one ends in onError with the answer.
template <class Response, class Taken, class Apply>
ProfileService::OnSuccess<Response> whenTaken(ProfileService::OnSuccess<Response> onSuccess,
                                              ProfileService::OnError<Response> onError, Taken taken,
                                              Apply apply) {
    // The result has the shape of an ordinary onSuccess, so ServicePost::Answer can take it in
    // place of the caller's. It owns all four parts, because it runs after the method that made it
    // may have returned.
    return [onSuccess = std::move(onSuccess), onError = std::move(onError), taken = std::move(taken),
            apply = std::move(apply)](const std::optional<Response>& answer) {
        // An empty answer counts as declined, and it is tested first so that taken is never given
        // an empty optional. With changeName false, for example, apply is skipped and onError gets
        // the client error together with that answer.
        if (!answer || !taken(*answer)) {
            ActionExtension::SafeCall(onError, ServicePost::ClientError("the server did not take the change"),
                                      answer);
            return;
        }
        // Applied before the callback, so that onSuccess already reads the new value from the
        // player's data.
        apply();
        ActionExtension::SafeCall(onSuccess, answer);
    };
}

}  // namespace

void ProfileService::RequestProfile(std::uint32_t userId, OnSuccess<ProfileGetProfileDataRes> onSuccess,
                                    OnError<ProfileGetProfileDataRes> onError) {
    // The stored token and its secret are read at the time of the call and travel in the request
    // itself.
    NetworkManager::Post<ProfileGetProfileDataReq, ProfileGetProfileDataRes>(
        UrlGetProfile,
        ProfileGetProfileDataReq{.profileId = userId,
                                 .accessToken = ServicePost::StoredToken(),
                                 .accessTokenSecret = ServicePost::StoredTokenSecret()},
        ServicePost::Answer<ProfileGetProfileDataRes>(std::move(onSuccess), std::move(onError)));
}

void ProfileService::RequestUpdateName(std::string userName, OnSuccess<ProfileChangeNameDataRes> onSuccess,
                                       OnError<ProfileChangeNameDataRes> onError) {
    auto taken = [](const ProfileChangeNameDataRes& answer) { return answer.changeName; };
    // The name is captured by copy because the original is moved into the request below. Both the
    // cache and the running account are written, so that they agree on the name.
    auto apply = [userName] {
        App::ClientData::UserDataCacher::UpdateUserName(userName);
        DataManager::Instance().User().UserName = userName;
    };
    // onError is copied here and moved only in the post below: one copy serves a declined change,
    // the other the failures that ServicePost::Answer reports.
    auto handlers =
        whenTaken<ProfileChangeNameDataRes>(std::move(onSuccess), onError, taken, std::move(apply));
    NetworkManager::Post<ProfileChangeNameDataReq, ProfileChangeNameDataRes>(
        UrlChangeName, ProfileChangeNameDataReq{.changeName = std::move(userName)},
        ServicePost::Answer<ProfileChangeNameDataRes>(std::move(handlers), std::move(onError)));
}

void ProfileService::RequestChangeTitle(std::int32_t titleMstId,
                                        OnSuccess<ProfileChangeTitleDataRes> onSuccess,
                                        OnError<ProfileChangeTitleDataRes> onError) {
    auto taken = [](const ProfileChangeTitleDataRes& answer) { return answer.changeTitle; };
    // Only the running account is written; unlike the name, the title isn't passed to the user
    // cache here.
    auto apply = [titleMstId] { DataManager::Instance().User().TitleMstId = titleMstId; };
    auto handlers = whenTaken<ProfileChangeTitleDataRes>(std::move(onSuccess), onError, taken, apply);
    NetworkManager::Post<ProfileChangeTitleDataReq, ProfileChangeTitleDataRes>(
        UrlChangeTitle, ProfileChangeTitleDataReq{.changeTitle = titleMstId},
        ServicePost::Answer<ProfileChangeTitleDataRes>(std::move(handlers), std::move(onError)));
}

void ProfileService::RequestChangeTwitterStatus(bool isPublic,
                                                OnSuccess<ProfileStatusChangeTwitterDataRes> onSuccess,
                                                OnError<ProfileStatusChangeTwitterDataRes> onError) {
    // The flag travels as a number, 1 for public and 0 for not. Nothing local follows the answer,
    // so a caller that shows the status updates it in onSuccess.
    NetworkManager::Post<ProfileStatusChangeTwitterDataReq, ProfileStatusChangeTwitterDataRes>(
        UrlStatusChangeTwitterUrl, ProfileStatusChangeTwitterDataReq{.isTwitterOpen = isPublic ? 1 : 0},
        ServicePost::Answer<ProfileStatusChangeTwitterDataRes>(std::move(onSuccess), std::move(onError)));
}

void ProfileService::RequestRegisterFavoriteCard(std::int32_t favoriteId, std::int64_t cardMstId,
                                                 OnSuccess<ProfileSetFavoriteCardRes> onSuccess,
                                                 OnError<ProfileSetFavoriteCardRes> onError) {
    // The false is isDeleted: registering and releasing send the same request and differ in this
    // flag alone.
    requestSetFavoriteCard(favoriteId, cardMstId, false, std::move(onSuccess), std::move(onError));
}

void ProfileService::RequestReleaseFavoriteCard(std::int32_t favoriteId, std::int64_t cardMstId,
                                                OnSuccess<ProfileSetFavoriteCardRes> onSuccess,
                                                OnError<ProfileSetFavoriteCardRes> onError) {
    // A release still names the card as well as the favourite id, since both go into the shared
    // request.
    requestSetFavoriteCard(favoriteId, cardMstId, true, std::move(onSuccess), std::move(onError));
}

void ProfileService::requestSetFavoriteCard(std::int32_t favoriteId, std::int64_t cardMstId, bool isDeleted,
                                            OnSuccess<ProfileSetFavoriteCardRes> onSuccess,
                                            OnError<ProfileSetFavoriteCardRes> onError) {
    // isDeleted is sent as a number: a register carries 0 and a release 1. The answer isn't
    // checked for a refusal here, as it is for the name and the title; onSuccess has to look at
    // it.
    NetworkManager::Post<ProfileSetFavoriteCardReq, ProfileSetFavoriteCardRes>(
        UrlSetFavoriteCard,
        ProfileSetFavoriteCardReq{
            .favoriteId = favoriteId, .cardMstId = cardMstId, .isDeleted = isDeleted ? 1 : 0},
        ServicePost::Answer<ProfileSetFavoriteCardRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Profile
