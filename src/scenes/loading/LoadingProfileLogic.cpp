/*
 * Works on one record, the DisplayedMember kept in the key-value store. Initialize reads it into
 * this object and rebuilds the card list from a constant table, and the getters answer from those
 * two copies. The static SaveNextMember pair writes the store without touching any instance, so a
 * new choice is seen here only after the next Initialize. Before Initialize has run, the card list
 * is empty and IsAssetsExist returns false.
 */
#include "scenes/loading/LoadingProfileLogic.h"

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/SprawlPictTexture.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/MemberMstTableExtension.h"

namespace Brevant::Scenes::Loading {
namespace {

using Personal = Define::GameDefine::Personal;
using Data::TypeMap::MasterData::MemberMasterTables;
using Data::TypeMap::MasterData::MemberMstTableExtension;

// Constructor arguments for one DisplayedMember, in the order Initialize passes them.
struct ProfileCard {
    std::int32_t costume;
    Personal personal;
    std::int32_t group;
    std::int32_t unit;
};

// The row order is the card order, and GetPersonNo returns positions in it, so moving a row moves
// its card. The first nine rows take indices 0 to 8 and the other nine 9 to 17.
constexpr ProfileCard kProfileCards[] = {
    {LoadingProfileLogic::costumeIdSelvarra, Personal::Sorvi, 2, 4},
    {LoadingProfileLogic::costumeIdSelvarra, Personal::Oppeline, 2, 6},
    {LoadingProfileLogic::costumeIdSelvarra, Personal::Brindel, 2, 5},
    {LoadingProfileLogic::costumeIdSelvarra, Personal::Tiberra, 2, 5},
    {LoadingProfileLogic::costumeIdSelvarra, Personal::Ivolet, 2, 4},
    {LoadingProfileLogic::costumeIdSelvarra, Personal::Velisse, 2, 6},
    {LoadingProfileLogic::costumeIdSelvarra, Personal::Nerrow, 2, 5},
    {LoadingProfileLogic::costumeIdSelvarra, Personal::Essany, 2, 6},
    {LoadingProfileLogic::costumeIdSelvarra, Personal::Cadwin, 2, 4},
    {LoadingProfileLogic::costumeIdOrbetta, Personal::Sefira, 1, 1},
    {LoadingProfileLogic::costumeIdOrbetta, Personal::Ulvina, 1, 2},
    {LoadingProfileLogic::costumeIdOrbetta, Personal::Anwel, 1, 1},
    {LoadingProfileLogic::costumeIdOrbetta, Personal::Umbrine, 1, 3},
    {LoadingProfileLogic::costumeIdOrbetta, Personal::Bexi, 1, 3},
    {LoadingProfileLogic::costumeIdOrbetta, Personal::Corvelle, 1, 2},
    {LoadingProfileLogic::costumeIdOrbetta, Personal::Gwendra, 1, 3},
    {LoadingProfileLogic::costumeIdOrbetta, Personal::Prilla, 1, 1},
    {LoadingProfileLogic::costumeIdOrbetta, Personal::Tamsel, 1, 2},
};

// Each link is tested before the next is used, so a missing manager or catalog counts as a missing
// portrait.
bool portraitOnDevice(std::int32_t memberId) {
    Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    return assets && assets->SprawlPict() && assets->SprawlPict()->IsExist(memberId);
}

}  // namespace

void LoadingProfileLogic::Initialize() {
    displayedMember = Core::Manager::KvsManager::Instance().SafeGetDataSync<DisplayedMember>();
    // Emptied first, so a second call gives eighteen cards again and not thirty-six.
    ListDisplayMember.clear();
    for (const ProfileCard& card : kProfileCards) {
        ListDisplayMember.emplace_back(card.costume, card.personal, card.group, card.unit);
    }
}

std::int32_t LoadingProfileLogic::GetPersonNo() const {
    std::int32_t found = 0;
    // The scan runs to the end without a break. With Anwel stored it passes nine rows, then Sefira
    // at 9 and Ulvina at 10, and returns 11.
    for (std::size_t at = 0; at < ListDisplayMember.size(); ++at) {
        if (ListDisplayMember[at].personal == displayedMember.personal) {
            found = static_cast<std::int32_t>(at);
        }
    }
    return found;
}

bool LoadingProfileLogic::IsAssetsExist() const {
    // The cheap tests come first, so the asset manager is asked only about a non-zero id.
    return !ListDisplayMember.empty() && displayedMember.memberId != 0 &&
           portraitOnDevice(displayedMember.memberId);
}

void LoadingProfileLogic::SaveNextMember() {
    SaveNextMember(Define::GameDefine::GetRandomPerson());
}

void LoadingProfileLogic::SaveNextMember(Personal personal) {
    const MemberMasterTables& tables = MemberMasterTables::Current();
    const auto school =
        MemberMstTableExtension::FindSchool(tables.members, static_cast<std::int32_t>(personal));
    if (!school) {
        return;
    }
    // Without the character's own row the group and unit icons would have nothing to show.
    const auto character = MemberMstTableExtension::GetPersonal(tables.personals, *school);
    if (!character) {
        return;
    }
    // Filled only after both rows were found, so the store receives a complete record or none at
    // all.
    DisplayedMember next;
    next.memberId = school->memberMstId;
    next.personal = personal;
    next.groupId = character->groupId;
    next.unitId = character->unitId;
    Core::Manager::KvsManager::Instance().SetData(next);
}

}  // namespace Brevant::Scenes::Loading
