/*
 * Builds the path of each of a card's two pictures with the title camera's GetAssetPath and asks
 * the download manager whether a file exists there.
 */
#include "scenes/social/studio/PageCharaCardListController.h"

#include <cstdint>

#include "assets/contents/ResourceDownloadManager.h"
#include "assets/loaders/catalog/CardSmallTexture.h"
#include "assets/loaders/catalog/CardStandTexture.h"
#include "scenes/social/studio/PageTitleCameraController.h"

namespace Brevant::Scenes::Studio {

bool PageCharaCardListController::CheckDownloadedFile(const Data::TypeMap::MasterData::CardMst& card) {
    using Core::Manager::CardSmallTexture;
    using Core::Manager::CardStandTexture;
    using Core::Manager::ResourceDownloadManager;
    // The picture names are made from the id as a 32-bit value, as the content build names them.
    const auto cardId = static_cast<std::int32_t>(card.cardMstId);
    // The two tests differ only in directory and name format. The second is made only when the
    // first succeeds, and a card with just one of its pictures counts as not downloaded, the same
    // as a card with neither.
    return ResourceDownloadManager::IsAssetFileExists(PageTitleCameraController::GetAssetPath(
               CardSmallTexture::DirectoryName(), CardSmallTexture::AssetNameFormat(), cardId)) &&
           ResourceDownloadManager::IsAssetFileExists(PageTitleCameraController::GetAssetPath(
               CardStandTexture::DirectoryName(), CardStandTexture::AssetNameFormat(), cardId));
}

}  // namespace Brevant::Scenes::Studio
