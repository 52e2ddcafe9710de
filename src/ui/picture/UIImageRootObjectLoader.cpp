/*
 * Routes a request for a picture to the asset manager's loader for its type. The three
 * ReplaceTexture forms differ in their key, a 32-bit id, a 64-bit id or an asset bundle name, and
 * each has its own switch, so a type is supported only in the forms that list it. The small
 * templates let one call shape serve loaders of different classes and pass over a loader that is
 * null. Answers come from the loader through onLoadSprite, apart from a character without a
 * school-uniform member, which is answered here with a null sprite.
 */
#include "ui/picture/UIImageRootObjectLoader.h"

#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/BannerTexture.h"
#include "assets/loaders/catalog/CardBigTexture.h"
#include "assets/loaders/catalog/CardGachaBannerTexture.h"
#include "assets/loaders/catalog/CardSmallTexture.h"
#include "assets/loaders/catalog/CardStandTexture.h"
#include "assets/loaders/catalog/CostumeImageTexture.h"
#include "assets/loaders/catalog/CostumeListImageTexture.h"
#include "assets/loaders/catalog/EventBGTexture.h"
#include "assets/loaders/catalog/EventBannerTexture.h"
#include "assets/loaders/catalog/GachaBannerTexture.h"
#include "assets/loaders/catalog/GachaPromotionTexture.h"
#include "assets/loaders/catalog/HomeBGImage.h"
#include "assets/loaders/catalog/ItemIconTexture.h"
#include "assets/loaders/catalog/LoginBonusBG.h"
#include "assets/loaders/catalog/MissionAreaCompBannerTexture.h"
#include "assets/loaders/catalog/OpenNoticeTexture.h"
#include "assets/loaders/catalog/PuzzleBoostItemTexture.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "assets/loaders/catalog/SpEventImage.h"
#include "assets/loaders/catalog/SprawlPictTexture.h"
#include "assets/loaders/catalog/StageListTexture.h"
#include "assets/loaders/catalog/StageSelectBGTexture.h"
#include "assets/loaders/catalog/TitleIconTexture.h"
#include "assets/loaders/catalog/WhatsStarlumeProfile.h"
#include "foundation/extensions/ActionExtension.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/MemberMstTableExtension.h"

namespace Brevant::UI {
namespace {

using Core::Manager::AssetManager;
using Data::TypeMap::MasterData::MemberMasterTables;
using Data::TypeMap::MasterData::MemberMstTableExtension;
using OnLoadSprite = UIImageRootObjectLoader::OnLoadSprite;

// The loaders take ids of their own width; an atlas loader's is 64 bits.
template <class Loader, class Id>
void loadById(Loader* loader, Id objectId, OnLoadSprite onLoadSprite) {
    // Without a loader the callback is dropped uncalled. The id goes on in the type it was given,
    // so a case picks the width the loader sees by passing objectId or wide.
    if (loader) {
        loader->LoadSprite(objectId, std::move(onLoadSprite));
    }
}

template <class Loader>
void loadByName(Loader* loader, const std::string& assetBundleName, OnLoadSprite onLoadSprite) {
    // A missing loader is silent here too: the caller gets neither a sprite nor a null one.
    if (loader) {
        loader->LoadSprite(assetBundleName, std::move(onLoadSprite));
    }
}

// The member a character is shown by: its first in a school uniform. A character without one has no
// picture, which the slot settles like a failed load.
template <class Loader>
void loadSchoolMember(Loader* loader, std::int32_t personalId, OnLoadSprite onLoadSprite) {
    // Tested before the lookup, so a missing loader stays silent even for a character that has no
    // school-uniform member.
    if (!loader) {
        return;
    }
    // personalId names a character, while the loader is asked by member, so the member table is
    // searched first. If character 12 is found as member 3401, the loader is asked for 3401.
    const auto member =
        MemberMstTableExtension::FindSchool(MemberMasterTables::Current().members, personalId);
    if (!member) {
        // The null answer lets a waiting slot finish: it stores the empty result, keeps its image
        // hidden and still runs its end-of-load action.
        Extensions::ActionExtension::SafeCall(onLoadSprite, nullptr);
        return;
    }
    loader->LoadSprite(member->memberMstId, std::move(onLoadSprite));
}

// These types have their cases only in the 64-bit form. CardGachaBanner is not one of them, as it
// has a case in the 32-bit switch. A type added here needs a case in the 64-bit form as well, or
// its requests end in that form's default.
bool isCardPicture(TextureType type) {
    return type == TextureType::CardBig || type == TextureType::CardSmall || type == TextureType::CardStand;
}

}  // namespace

void UIImageRootObjectLoader::ReplaceTexture(TextureType type, std::int32_t objectId,
                                             OnLoadSprite onLoadSprite) {
    if (isCardPicture(type)) {
        // The cast selects the 64-bit overload. With the plain 32-bit id the call would resolve to
        // this same function and recurse without end.
        ReplaceTexture(type, static_cast<std::int64_t>(objectId), std::move(onLoadSprite));
        return;
    }
    const Engine::Ref<AssetManager> assets = AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    // The same value in 64 bits, for the cases that call their loader with a wide id; the other
    // cases pass objectId as it came.
    const std::int64_t wide = objectId;
    switch (type) {
        case TextureType::ItemIcon:
            return loadById(assets->ItemIcon(), objectId, std::move(onLoadSprite));
        case TextureType::PuzzleChara:
            return loadById(assets->PuzzleCharactorFace(), wide, std::move(onLoadSprite));
        // Personal and PuzzleChara share a loader but not the meaning of the id. For PuzzleChara
        // 12 is sent on as 12; for Personal it is a character, and that character's member id is
        // sent instead.
        case TextureType::Personal:
            return loadSchoolMember(assets->PuzzleCharactorFace(), objectId, std::move(onLoadSprite));
        case TextureType::CostumeImage:
            return loadById(assets->CostumeImage(), wide, std::move(onLoadSprite));
        case TextureType::CostumeListImage:
            return loadById(assets->CostumeListImage(), wide, std::move(onLoadSprite));
        case TextureType::SprawlPict:
            return loadById(assets->SprawlPict(), objectId, std::move(onLoadSprite));
        // Pairs with SprawlPict as Personal does with PuzzleChara: the same loader, reached
        // through the member lookup.
        case TextureType::PersonalSprawlPict:
            return loadSchoolMember(assets->SprawlPict(), objectId, std::move(onLoadSprite));
        case TextureType::StageSelectBG:
            return loadById(assets->StageSelectBG(), objectId, std::move(onLoadSprite));
        case TextureType::StageListImage:
            return loadById(assets->StageListBG(), objectId, std::move(onLoadSprite));
        case TextureType::PuzzleBoostItem:
            return loadById(assets->PuzzleBoostItem(), objectId, std::move(onLoadSprite));
        case TextureType::OpenNotice:
            return loadById(assets->OpenNoticeTexture(), wide, std::move(onLoadSprite));
        case TextureType::TitleIcon:
            return loadById(assets->TitleIcon(), objectId, std::move(onLoadSprite));
        case TextureType::Banner:
            return loadById(assets->Banner(), objectId, std::move(onLoadSprite));
        case TextureType::MissionAreaCompBanner:
            return loadById(assets->MissionAreaCompBanner(), objectId, std::move(onLoadSprite));
        case TextureType::EventBanner:
            return loadById(assets->EventBanner(), objectId, std::move(onLoadSprite));
        case TextureType::EventBG:
            return loadById(assets->EventBG(), objectId, std::move(onLoadSprite));
        case TextureType::LoginBonusBG:
            return loadById(assets->LoginBonusBG(), objectId, std::move(onLoadSprite));
        case TextureType::GachaBanner:
            return loadById(assets->GachaBannerTexture(), objectId, std::move(onLoadSprite));
        case TextureType::WhatsStarlumeProfile:
            return loadById(assets->WhatsStarlumeProfile(), wide, std::move(onLoadSprite));
        case TextureType::SpEventImage:
            return loadById(assets->SpEventImage(), objectId, std::move(onLoadSprite));
        case TextureType::CardGachaBanner:
            return loadById(assets->CardGachaBannerTexture(), objectId, std::move(onLoadSprite));
        case TextureType::GachaPromotion:
            return loadById(assets->GachaPromotionTexture(), objectId, std::move(onLoadSprite));
        // HomeBGImage ends here, since it has a case only in the by-name form; the card pictures
        // have already left above. Nothing calls back, so a slot that hid its image for this
        // request keeps it hidden.
        default:
            return;
    }
}

void UIImageRootObjectLoader::ReplaceTexture(TextureType type, std::int64_t objectId,
                                             OnLoadSprite onLoadSprite) {
    const Engine::Ref<AssetManager> assets = AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    // The slot's form with a finish callback arrives here, as its ids are 64 bits wide. Ids are
    // not narrowed for the other types: an ItemIcon asked for with a 64-bit id reaches the default
    // and loads nothing.
    switch (type) {
        case TextureType::CardBig:
            return loadById(assets->CardBigTexture(), objectId, std::move(onLoadSprite));
        case TextureType::CardSmall:
            return loadById(assets->CardSmallTexture(), objectId, std::move(onLoadSprite));
        case TextureType::CardStand:
            return loadById(assets->CardStandTexture(), objectId, std::move(onLoadSprite));
        default:
            return;
    }
}

void UIImageRootObjectLoader::ReplaceTexture(TextureType type, const std::string& assetBundleName,
                                             OnLoadSprite onLoadSprite) {
    const Engine::Ref<AssetManager> assets = AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    // The name goes to the loader unchanged. Personal and PersonalSprawlPict have no case here,
    // because their lookup starts from a character id. This is the one form that loads
    // HomeBGImage.
    switch (type) {
        case TextureType::ItemIcon:
            return loadByName(assets->ItemIcon(), assetBundleName, std::move(onLoadSprite));
        case TextureType::PuzzleChara:
            return loadByName(assets->PuzzleCharactorFace(), assetBundleName, std::move(onLoadSprite));
        case TextureType::CostumeImage:
            return loadByName(assets->CostumeImage(), assetBundleName, std::move(onLoadSprite));
        case TextureType::CostumeListImage:
            return loadByName(assets->CostumeListImage(), assetBundleName, std::move(onLoadSprite));
        case TextureType::SprawlPict:
            return loadByName(assets->SprawlPict(), assetBundleName, std::move(onLoadSprite));
        case TextureType::StageSelectBG:
            return loadByName(assets->StageSelectBG(), assetBundleName, std::move(onLoadSprite));
        case TextureType::StageListImage:
            return loadByName(assets->StageListBG(), assetBundleName, std::move(onLoadSprite));
        case TextureType::PuzzleBoostItem:
            return loadByName(assets->PuzzleBoostItem(), assetBundleName, std::move(onLoadSprite));
        case TextureType::OpenNotice:
            return loadByName(assets->OpenNoticeTexture(), assetBundleName, std::move(onLoadSprite));
        case TextureType::Banner:
            return loadByName(assets->Banner(), assetBundleName, std::move(onLoadSprite));
        case TextureType::HomeBGImage:
            return loadByName(assets->HomeBGImage(), assetBundleName, std::move(onLoadSprite));
        // TitleIcon, EventBanner and the card pictures are among the types loaded by id only, so a
        // name given for them starts nothing.
        default:
            return;
    }
}

}  // namespace Brevant::UI
