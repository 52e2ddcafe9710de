#include "scenes/loading/LoadingProfileLogic.h"

#include <string>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/SprawlPictTexture.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/queries/MemberMstTableExtension.h"

namespace Brevant::Scenes::Loading {
namespace {

using Personal = LoadingProfileLogic::Personal;
using Member = LoadingProfileLogic::DisplayedMember;

// The cards in the order they scroll: the second group, then the first.
std::vector<Member> cardList() {
    constexpr std::int32_t second = LoadingProfileLogic::costumeIdSelvarra;
    constexpr std::int32_t first = LoadingProfileLogic::costumeIdOrbetta;
    return {Member(second, Personal::Sorvi, 2, 4),   Member(second, Personal::Oppeline, 2, 6),
            Member(second, Personal::Brindel, 2, 5), Member(second, Personal::Tiberra, 2, 5),
            Member(second, Personal::Ivolet, 2, 4),  Member(second, Personal::Velisse, 2, 6),
            Member(second, Personal::Nerrow, 2, 5),  Member(second, Personal::Essany, 2, 6),
            Member(second, Personal::Cadwin, 2, 4),  Member(first, Personal::Sefira, 1, 1),
            Member(first, Personal::Ulvina, 1, 2),   Member(first, Personal::Anwel, 1, 1),
            Member(first, Personal::Umbrine, 1, 3),  Member(first, Personal::Bexi, 1, 3),
            Member(first, Personal::Corvelle, 1, 2), Member(first, Personal::Gwendra, 1, 3),
            Member(first, Personal::Prilla, 1, 1),   Member(first, Personal::Tamsel, 1, 2)};
}

}  // namespace

LoadingProfileLogic::DisplayedMember::DisplayedMember(std::int32_t costumeId, Personal personal,
                                                      std::int32_t group, std::int32_t unit)
    : memberId(std::stoi(std::to_string(costumeId) + std::to_string(static_cast<std::int32_t>(personal)))),
      personal(personal),
      groupId(group),
      unitId(unit) {}

void LoadingProfileLogic::Initialize() {
    displayedMember = Core::Manager::KvsManager::Instance().SafeGetDataSync<DisplayedMember>();
    ListDisplayMember = cardList();
}

int LoadingProfileLogic::GetPersonNo() const {
    int found = 0;
    for (std::size_t index = 0; index < ListDisplayMember.size(); ++index) {
        if (ListDisplayMember[index].personal == displayedMember.personal) {
            found = static_cast<int>(index);
        }
    }
    return found;
}

bool LoadingProfileLogic::IsAssetsExist() const {
    Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    return !ListDisplayMember.empty() && displayedMember.memberId != 0 && assets &&
           assets->SprawlPict()->IsExist(displayedMember.memberId);
}

void LoadingProfileLogic::SaveNextMember() {
    SaveNextMember(Define::GameDefine::GetRandomPerson());
}

void LoadingProfileLogic::SaveNextMember(Personal personal) {
    using namespace Data::TypeMap::MasterData;
    const auto& masters = Core::Manager::MasterDBManager::Instance();
    const auto school = MemberMstTableExtension::FindSchool(masters.Get<MemberMstTable>(),
                                                            static_cast<std::int32_t>(personal));
    if (!school) {
        return;
    }
    const auto character = masters.Get<PersonalMstTable>().GetSingleData(school->personalMstId);
    if (!character) {
        return;
    }
    DisplayedMember next;
    next.memberId = school->memberMstId;
    next.personal = static_cast<Personal>(character->personalMstId);
    next.groupId = character->groupId;
    next.unitId = character->unitId;
    displayedMember = next;
    Core::Manager::KvsManager::Instance().SetData(displayedMember);
}

}  // namespace Brevant::Scenes::Loading
