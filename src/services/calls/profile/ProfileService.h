#pragma once

#include <cstdint>
#include <string>

#include "services/calls/ServicePost.h"
#include "services/profile/ProfileMessages.h"

namespace Brevant::Data::Service::Profile {

// Profiles, the player's name and title, the social-network link's visibility and the favourite cards.
class ProfileService {
public:
    template <class Response>
    using OnSuccess = ServicePost::OnSuccess<Response>;
    template <class Response>
    using OnError = ServicePost::OnError<Response>;

    static constexpr const char* UrlGetProfile = "/api/profile/get_profile";
    static constexpr const char* UrlChangeName = "/api/profile/change_name";
    static constexpr const char* UrlChangeTitle = "/api/profile/change_title";
    static constexpr const char* UrlStatusChangeTwitterUrl = "/api/profile/status_change_twitter";
    static constexpr const char* UrlSetFavoriteCard = "/api/profile/set_favorite_card";

    static void RequestProfile(std::uint32_t userId,
                               OnSuccess<TypeMap::Profile::ProfileGetProfileDataRes> onSuccess,
                               OnError<TypeMap::Profile::ProfileGetProfileDataRes> onError);
    // Only a name the server says it took becomes the player's, in the running account and the stored
    // user cache; one it did not take ends in onError with the answer, and changes nothing.
    static void RequestUpdateName(std::string userName,
                                  OnSuccess<TypeMap::Profile::ProfileChangeNameDataRes> onSuccess,
                                  OnError<TypeMap::Profile::ProfileChangeNameDataRes> onError);
    // As the name: only a title the server took is displayed.
    static void RequestChangeTitle(std::int32_t titleMstId,
                                   OnSuccess<TypeMap::Profile::ProfileChangeTitleDataRes> onSuccess,
                                   OnError<TypeMap::Profile::ProfileChangeTitleDataRes> onError);
    static void RequestChangeTwitterStatus(
        bool isPublic, OnSuccess<TypeMap::Profile::ProfileStatusChangeTwitterDataRes> onSuccess,
        OnError<TypeMap::Profile::ProfileStatusChangeTwitterDataRes> onError);
    static void RequestRegisterFavoriteCard(std::int32_t favoriteId, std::int64_t cardMstId,
                                            OnSuccess<TypeMap::Profile::ProfileSetFavoriteCardRes> onSuccess,
                                            OnError<TypeMap::Profile::ProfileSetFavoriteCardRes> onError);
    static void RequestReleaseFavoriteCard(std::int32_t favoriteId, std::int64_t cardMstId,
                                           OnSuccess<TypeMap::Profile::ProfileSetFavoriteCardRes> onSuccess,
                                           OnError<TypeMap::Profile::ProfileSetFavoriteCardRes> onError);

private:
    static void requestSetFavoriteCard(std::int32_t favoriteId, std::int64_t cardMstId, bool isDeleted,
                                       OnSuccess<TypeMap::Profile::ProfileSetFavoriteCardRes> onSuccess,
                                       OnError<TypeMap::Profile::ProfileSetFavoriteCardRes> onError);
};

}  // namespace Brevant::Data::Service::Profile
