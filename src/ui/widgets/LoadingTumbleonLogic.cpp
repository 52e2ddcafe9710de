/*
 * Reads the stored choice of three members, checks that it can be shown, and draws the next one. A
 * draw picks three different places in the list of characters, looks up a member for each and
 * stores the ids as one record. The id 0 means no member from the lookup to the check, which
 * refuses a choice that holds it. Saving changes no instance: a new draw is seen only after the
 * next Initialize.
 */
#include "ui/widgets/LoadingTumbleonLogic.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "foundation/defines/GameDefine.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/MemberMstTableExtension.h"

namespace Brevant::Scenes::Loading {
namespace {

using Data::TypeMap::MasterData::MemberMasterTables;
using Data::TypeMap::MasterData::MemberMstTableExtension;
using Define::GameDefine;

// Without the asset manager or its face textures the answer is no, which fails the whole choice.
bool faceOnDevice(std::int32_t memberId) {
    Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    return assets && assets->PuzzleCharactorFace() && assets->PuzzleCharactorFace()->IsExists(memberId);
}

std::int32_t schoolMemberOf(GameDefine::Personal personal) {
    const auto school = MemberMstTableExtension::FindSchool(MemberMasterTables::Current().members,
                                                            static_cast<std::int32_t>(personal));
    return school ? school->memberMstId : 0;
}

}  // namespace

void LoadingTumbleonLogic::Initialize() {
    displayedTumbleon = Core::Manager::KvsManager::Instance().SafeGetDataSync<DisplayedTumbleon>();
}

bool LoadingTumbleonLogic::IsAssetsExist() const {
    const std::array<std::int32_t, 3> ids = {displayedTumbleon.leftMemberID, displayedTumbleon.centerMemberID,
                                             displayedTumbleon.rightMemberID};
    if (std::find(ids.begin(), ids.end(), 0) != ids.end()) {
        return false;
    }
    return std::all_of(ids.begin(), ids.end(), faceOnDevice);
}

void LoadingTumbleonLogic::SaveNextTumbleon() {
    std::random_device seed;
    std::mt19937 engine(seed());
    SaveNextTumbleon(
        [&engine](int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine); });
}

void LoadingTumbleonLogic::SaveNextTumbleon(const DrawIndex& drawIndex) {
    const int count = static_cast<int>(GameDefine::PersonalList.size());
    std::array<int, 3> drawn{};
    // Each place is drawn again until it differs from the places before it. Draws of 4, 4, 7, 4, 2
    // give 4, 7 and 2. The loop ends only if drawIndex can answer three different numbers, so the
    // list needs at least three characters.
    for (std::size_t place = 0; place < drawn.size(); ++place) {
        do {
            drawn[place] = drawIndex(count);
        } while (std::find(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(place), drawn[place]) !=
                 drawn.begin() + static_cast<std::ptrdiff_t>(place));
    }
    DisplayedTumbleon next;
    next.leftMemberID = schoolMemberOf(GameDefine::PersonalList[static_cast<std::size_t>(drawn[0])]);
    next.centerMemberID = schoolMemberOf(GameDefine::PersonalList[static_cast<std::size_t>(drawn[1])]);
    next.rightMemberID = schoolMemberOf(GameDefine::PersonalList[static_cast<std::size_t>(drawn[2])]);
    Core::Manager::KvsManager::Instance().SetData(next);
}

}  // namespace Brevant::Scenes::Loading
