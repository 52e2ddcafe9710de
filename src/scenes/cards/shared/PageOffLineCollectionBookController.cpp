/*
 * Tests whether a card's pictures are stored on the device by building each file's name as the
 * picture loaders do and looking it up.
 */
#include "scenes/cards/shared/PageOffLineCollectionBookController.h"

#include <cstdint>
#include <string>

#include "assets/contents/ResourceDownloadManager.h"
#include "assets/loaders/LoaderPaths.h"
#include "assets/loaders/catalog/CardBigTexture.h"
#include "assets/loaders/catalog/CardSmallTexture.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

using Core::Manager::CardBigTexture;
using Core::Manager::CardSmallTexture;

// Puts the value into the name's format, then has the directory and that name turned into the
// download name, under which the file is looked up.
bool isOnDevice(const std::string& directory, const std::string& format, std::int32_t value) {
    const std::string assetName = Solvane::CompositeFormat::Format(format, value);
    return Core::Manager::ResourceDownloadManager::IsAssetFileExists(
        Core::Manager::LoaderPaths::DownloadName(directory, assetName));
}

}  // namespace

// Asks for the files one after another and stops at the first that is absent. The frame lies in
// the big picture's directory but is named by the rarity, not the card, so cards of equal rarity
// share one frame file.
bool PageOffLineCollectionBookController::CheckDownloadedFile(const Data::TypeMap::MasterData::CardMst& card) {
    // The picture names are made from the id as a 32-bit value, as the content build names them.
    const auto cardId = static_cast<std::int32_t>(card.cardMstId);
    return isOnDevice(CardSmallTexture::DirectoryName(), CardSmallTexture::AssetNameFormat(), cardId) &&
           isOnDevice(CardBigTexture::DirectoryName(), CardBigTexture::AssetNameFormat(), cardId) &&
           isOnDevice(CardBigTexture::DirectoryName(), CardBigTexture::FrameFileFormat(), card.rarity);
}

}  // namespace Brevant::Scenes::BrightwingShop
