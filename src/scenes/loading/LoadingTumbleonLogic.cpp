/*
 * Picks three distinct characters and keeps their member ids in the key-value store for a later
 * loading screen. Initialize reads the stored trio and IsAssetsExist decides whether it can be
 * shown, as all three or not at all. SaveNextTumbleon draws, converts each character to its school
 * member, then updates both this object and the store.
 */
#include "scenes/loading/LoadingTumbleonLogic.h"

#include <algorithm>
#include <array>
#include <random>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "foundation/defines/GameDefine.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/queries/MemberMstTableExtension.h"

namespace Brevant::Scenes::Loading {
namespace {

using Define::GameDefine;

std::int32_t schoolMemberOf(GameDefine::Personal personal) {
    using Data::TypeMap::MasterData::MemberMstTable;
    const auto& members = Core::Manager::MasterDBManager::Instance().Get<MemberMstTable>();
    const auto row = Data::TypeMap::MasterData::MemberMstTableExtension::FindSchool(
        members, static_cast<std::int32_t>(personal));
    return row ? row->memberMstId : 0;
}

}  // namespace

void LoadingTumbleonLogic::Initialize() {
    displayedTumbleon = Core::Manager::KvsManager::Instance().SafeGetDataSync<DisplayedTumbleon>();
}

bool LoadingTumbleonLogic::IsAssetsExist() const {
    const std::array ids{displayedTumbleon.leftMemberID, displayedTumbleon.centerMemberID,
                         displayedTumbleon.rightMemberID};
    // Zero marks an empty slot, so ids such as 10001, 0, 20001 fail here, before the asset manager
    // is needed.
    if (std::find(ids.begin(), ids.end(), 0) != ids.end()) {
        return false;
    }
    Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        return false;
    }
    return std::all_of(ids.begin(), ids.end(),
                       [&](std::int32_t id) { return assets->PuzzleCharactorFace()->IsExists(id); });
}

void LoadingTumbleonLogic::SaveNextTumbleon() {
    std::random_device seed;
    std::mt19937 engine{seed()};
    // The lambda borrows the local engine by reference, which holds because the draw ends before
    // this function returns. The distribution includes both ends, hence count - 1.
    SaveNextTumbleon([&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine); });
}

// Takes the index source as a parameter, so the draw can be driven by a chosen sequence. The
// source must be able to yield three different values in [0, count), or the loop below does not
// end.
void LoadingTumbleonLogic::SaveNextTumbleon(const DrawIndex& drawIndex) {
    constexpr int count = static_cast<int>(GameDefine::PersonalList.size());
    std::array<int, 3> drawn{};
    for (std::size_t slot = 0; slot < drawn.size(); ++slot) {
        // Draws again while the value equals one in an earlier slot. Indices 5, 5, 2, 5, 8 give 5,
        // 2, 8. The search stops before the current slot, so the zeros the array starts with do
        // not rule out index 0.
        do {
            drawn[slot] = drawIndex(count);
        } while (std::find(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(slot), drawn[slot]) !=
                 drawn.begin() + static_cast<std::ptrdiff_t>(slot));
    }
    const auto memberAt = [](int index) {
        return schoolMemberOf(GameDefine::PersonalList[static_cast<std::size_t>(index)]);
    };
    // Replaces the trio held here as well, so after a save GetDisplayedTumbleon returns the new
    // one.
    displayedTumbleon.leftMemberID = memberAt(drawn[0]);
    displayedTumbleon.centerMemberID = memberAt(drawn[1]);
    displayedTumbleon.rightMemberID = memberAt(drawn[2]);
    Core::Manager::KvsManager::Instance().SetData(displayedTumbleon);
}

}  // namespace Brevant::Scenes::Loading
