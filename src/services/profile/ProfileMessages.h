#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/FavoriteCardData.h"
#include "services/profile/getProfileDataRecord.h"
#include "services/team/ServerMemberData.h"

namespace Brevant::Data::Record::Profile {

// One title of the player and how far the player is toward it.
struct TitleResponse {
    std::int32_t titleMstId = 0;
    std::int32_t isMain = 0;     // 1 for the title displayed
    std::int32_t isConfirm = 0;  // 0 while it shows as new
    std::int32_t process = 0;
    std::int32_t isGet = 0;

    SOLVANE_RECORD(TitleResponse, titleMstId, isMain, isConfirm, process, isGet)
};

struct getTitleDataRecord {
    std::vector<TitleResponse> titles;

    SOLVANE_RECORD(getTitleDataRecord, titles)
};

struct getMemberDataRecord {
    std::int32_t memberId = 0;
    std::int32_t memberLevel = 0;
    std::int32_t experience = 0;
    std::int32_t skillActiveLevel = 0;
    std::int32_t skillActiveComa = 0;
    std::int32_t skillPassiveLevel = 0;

    SOLVANE_RECORD(getMemberDataRecord, memberId, memberLevel, experience, skillActiveLevel, skillActiveComa,
                   skillPassiveLevel)
};

// The favourite slot as the server now stores it, first in the list.
struct ProfileSetFavoriteCardRecord {
    std::int32_t responseCode = 0;
    std::vector<FavoriteCardData> favoriteCardList;

    SOLVANE_RECORD(ProfileSetFavoriteCardRecord, responseCode, favoriteCardList)
};

}  // namespace Brevant::Data::Record::Profile

namespace Brevant::Data::TypeMap::Profile {

// The token pair is unset while no social-network account is linked.
struct ProfileGetProfileDataReq {
    std::uint32_t profileId = 0;
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(ProfileGetProfileDataReq, profileId, accessToken, accessTokenSecret)
};

struct ProfileGetProfileDataRes : AppResBase {
    Record::Profile::getProfileDataRecord getProfile;

    SOLVANE_RECORD(ProfileGetProfileDataRes, getProfile)
};

struct ProfileChangeNameDataReq {
    std::string changeName;

    SOLVANE_RECORD(ProfileChangeNameDataReq, changeName)
};

struct ProfileChangeNameDataRes : AppResBase {
    bool changeName = false;  // the server took the name

    SOLVANE_RECORD(ProfileChangeNameDataRes, changeName)
};

struct ProfileChangeTitleDataReq {
    std::int32_t changeTitle = 0;

    SOLVANE_RECORD(ProfileChangeTitleDataReq, changeTitle)
};

struct ProfileChangeTitleDataRes : AppResBase {
    bool changeTitle = false;  // the server took the title

    SOLVANE_RECORD(ProfileChangeTitleDataRes, changeTitle)
};

struct ProfileStatusChangeTwitterDataReq {
    std::int32_t isTwitterOpen = 0;

    SOLVANE_RECORD(ProfileStatusChangeTwitterDataReq, isTwitterOpen)
};

struct ProfileStatusChangeTwitterDataRes : AppResBase {
    bool statusChangeTwitter = false;

    SOLVANE_RECORD(ProfileStatusChangeTwitterDataRes, statusChangeTwitter)
};

struct ProfileSetFavoriteCardReq {
    std::int32_t favoriteId = 0;
    std::int64_t cardMstId = 0;
    std::int32_t isDeleted = 0;  // 1 releases the slot

    SOLVANE_RECORD(ProfileSetFavoriteCardReq, favoriteId, cardMstId, isDeleted)
};

struct ProfileSetFavoriteCardRes : AppResBase {
    Record::Profile::ProfileSetFavoriteCardRecord setFavoriteCard;

    SOLVANE_RECORD(ProfileSetFavoriteCardRes, setFavoriteCard)
};

struct ProfileGetMemberDataReq {
    std::uint32_t userId = 0;  // the member's owner
    std::uint32_t memberId = 0;

    SOLVANE_RECORD(ProfileGetMemberDataReq, userId, memberId)
};

struct ProfileGetMemberDataRes : AppResBase {
    Member::ServerMemberData selectMemberProfile;

    SOLVANE_RECORD(ProfileGetMemberDataRes, selectMemberProfile)
};

struct ProfileGetTitleDataRes : AppResBase {
    Record::Profile::getTitleDataRecord getTitle;

    SOLVANE_RECORD(ProfileGetTitleDataRes, getTitle)
};

struct ProfileUpdateTitleNewDataReq {
    std::vector<std::int32_t> titleList;  // the titles seen

    SOLVANE_RECORD(ProfileUpdateTitleNewDataReq, titleList)
};

struct ProfileUpdateTitleNewDataRes : AppResBase {
    bool updateNewTitleFlagClear = false;

    SOLVANE_RECORD(ProfileUpdateTitleNewDataRes, updateNewTitleFlagClear)
};

}  // namespace Brevant::Data::TypeMap::Profile
