/*
 * Builds one package cache per category and a set of typed loaders on a single scene object, then
 * drives and empties them. OnCreate claims the session's shared slot and makes the caches; Init
 * must come after it, because each loader it adds is handed one of those caches. The loaders are
 * then reachable in two ways: through the typed tuple, which the scene-change clearing uses, and
 * through a list of their common interface, which pumping, cancelling, the loading test and the
 * full clearing walk.
 */
#include "assets/AssetManager.h"

#include <limits>
#include <utility>

#include "assets/loaders/AssetLoadManager.h"
#include "assets/loaders/AssetPackageCache.h"
#include "assets/loaders/IResourceLoadBase.h"
#include "assets/loaders/catalog/AboutTwitterTexture.h"
#include "assets/loaders/catalog/BannerTexture.h"
#include "assets/loaders/catalog/CardBigTexture.h"
#include "assets/loaders/catalog/CardGachaBannerTexture.h"
#include "assets/loaders/catalog/CardPackTexture.h"
#include "assets/loaders/catalog/CardSmallTexture.h"
#include "assets/loaders/catalog/CardStandTexture.h"
#include "assets/loaders/catalog/CostumeImageTexture.h"
#include "assets/loaders/catalog/CostumeListImageTexture.h"
#include "assets/loaders/catalog/EventBGTexture.h"
#include "assets/loaders/catalog/EventBannerTexture.h"
#include "assets/loaders/catalog/EventMacaronBgObject.h"
#include "assets/loaders/catalog/EventPlayGuideImage.h"
#include "assets/loaders/catalog/EventTowerBgObject.h"
#include "assets/loaders/catalog/GachaBannerTexture.h"
#include "assets/loaders/catalog/GachaDirectionObject.h"
#include "assets/loaders/catalog/GachaDisplayTexture.h"
#include "assets/loaders/catalog/GachaPromotionTexture.h"
#include "assets/loaders/catalog/HelpImage.h"
#include "assets/loaders/catalog/HomeBGImage.h"
#include "assets/loaders/catalog/HowToPlayMission.h"
#include "assets/loaders/catalog/ItemIconTexture.h"
#include "assets/loaders/catalog/LoginBonusBG.h"
#include "assets/loaders/catalog/MissionAreaCompBannerTexture.h"
#include "assets/loaders/catalog/MissionHelpTexture.h"
#include "assets/loaders/catalog/OpenNoticeTexture.h"
#include "assets/loaders/catalog/PreGameBgObject.h"
#include "assets/loaders/catalog/PuzzleBoostItemTexture.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "assets/loaders/catalog/PuzzleCharactorOutlineTexture.h"
#include "assets/loaders/catalog/PuzzleEventExplosion.h"
#include "assets/loaders/catalog/PuzzleEventHit.h"
#include "assets/loaders/catalog/PuzzleEventTexture.h"
#include "assets/loaders/catalog/PuzzleSdChara.h"
#include "assets/loaders/catalog/ResultBgTexture.h"
#include "assets/loaders/catalog/ResultEventBgTexture.h"
#include "assets/loaders/catalog/SkillActiveHelp.h"
#include "assets/loaders/catalog/SkillCenterCutInImageA.h"
#include "assets/loaders/catalog/SkillCenterCutInImageB.h"
#include "assets/loaders/catalog/SkillCenterCutinObject.h"
#include "assets/loaders/catalog/SkillCenterMainObject.h"
#include "assets/loaders/catalog/SkillPassiveHelp.h"
#include "assets/loaders/catalog/SkillSpecial.h"
#include "assets/loaders/catalog/SpEventImage.h"
#include "assets/loaders/catalog/SpEventPrefab.h"
#include "assets/loaders/catalog/Sprawl3DObject.h"
#include "assets/loaders/catalog/Sprawl3DStageTexture.h"
#include "assets/loaders/catalog/SprawlPictTexture.h"
#include "assets/loaders/catalog/StageBgEffectObject.h"
#include "assets/loaders/catalog/StageBgObject.h"
#include "assets/loaders/catalog/StageListTexture.h"
#include "assets/loaders/catalog/StageSelectBGTexture.h"
#include "assets/loaders/catalog/TicketExchangeMusicBg.h"
#include "assets/loaders/catalog/TicketListBanner.h"
#include "assets/loaders/catalog/TitleIconTexture.h"
#include "assets/loaders/catalog/TutorialImageTexture.h"
#include "assets/loaders/catalog/WhatsStarlumeProfile.h"
#include "engine/core/GarbageCollector.h"
#include "engine/core/Random.h"
#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Core::Manager {
namespace {

using CacheCategory = AssetManager::CacheCategory;

// Wrapper type under which the session stores the shared manager; its type alone is the key for
// the lookup.
struct SharedAssetManager {
    Engine::Ref<AssetManager> instance;
};

// Returns the slot itself by reference, so OnCreate can test it and fill it through the same call.
// The slot belongs to the current session, not to a static variable here.
Engine::Ref<AssetManager>& sharedAssetManager() {
    return Engine::Session::Current().Get<SharedAssetManager>().instance;
}

// Indexed by the numeric value of CacheCategory, so the order must follow the enum: Skill is 3 and
// finds 3 packages, BigCard is 4 and finds 12. An entry left out would compile and give the last
// category a capacity of zero.
constexpr std::array<std::uint32_t, AssetManager::CategoryCount> categoryCapacities = {
    AssetManager::TextureCapacity, AssetManager::SceneObjectCapacity, AssetManager::TemporaryCapacity,
    AssetManager::SkillCapacity,   AssetManager::BigCardCapacity,     AssetManager::CardStandCapacity};

// The category of each loader, in binding order.
constexpr std::array<CacheCategory, 57> loaderCategories = {
    CacheCategory::Texture,      // PuzzleCharactorFace,
    CacheCategory::Texture,      // PuzzleCharactorOutline,
    CacheCategory::Texture,      // PuzzleEvent,
    CacheCategory::Texture,      // ItemIcon,
    CacheCategory::Texture,      // SprawlPict,
    CacheCategory::Texture,      // CostumeImage,
    CacheCategory::Texture,      // CostumeListImage,
    CacheCategory::SceneObject,  // StageBg,
    CacheCategory::SceneObject,  // StageBgEffect,
    CacheCategory::SceneObject,  // Sprawl3D,
    CacheCategory::Texture,      // SprawlStageTexture,
    CacheCategory::Skill,        // SkillCenterCutin,
    CacheCategory::Skill,        // SkillCenterMain,
    CacheCategory::Texture,      // SkillCutinImageA,
    CacheCategory::Texture,      // SkillCutinImageB,
    CacheCategory::Texture,      // SDCharaImage,
    CacheCategory::SceneObject,  // PuzzleEventExplosion,
    CacheCategory::SceneObject,  // PuzzleEventHit,
    CacheCategory::SceneObject,  // PreGameBg,
    CacheCategory::Texture,      // StageSelectBG,
    CacheCategory::Texture,      // StageListBG,
    CacheCategory::Texture,      // ResultBG,
    CacheCategory::SceneObject,  // EventMacaronBG,
    CacheCategory::SceneObject,  // EventTowerBG,
    CacheCategory::Texture,      // PuzzleBoostItem,
    CacheCategory::Texture,      // OpenNoticeTexture,
    CacheCategory::Texture,      // TitleIcon,
    CacheCategory::Texture,      // ResultEventBg,
    CacheCategory::Temporary,    // TutorialImage,
    CacheCategory::Temporary,    // HowToPlayMission,
    CacheCategory::Temporary,    // HelpImage,
    CacheCategory::Texture,      // Banner,
    CacheCategory::Texture,      // MissionAreaCompBanner,
    CacheCategory::Texture,      // EventBG,
    CacheCategory::Temporary,    // EventPlayGuide,
    CacheCategory::Texture,      // GachaDisplayTexture,
    CacheCategory::Temporary,    // LoginBonusBG,
    CacheCategory::Texture,      // GachaBannerTexture,
    CacheCategory::Temporary,    // SkillActiveHelp,
    CacheCategory::Temporary,    // SkillPassiveHelp,
    CacheCategory::Temporary,    // MissionHelp,
    CacheCategory::Temporary,    // WhatsStarlumeProfile,
    CacheCategory::Texture,      // TicketListBanner,
    CacheCategory::Texture,      // TicketExchangeMusicBg,
    CacheCategory::Temporary,    // AboutTwitterTexture,
    CacheCategory::Texture,      // EventBanner,
    CacheCategory::Texture,      // HomeBGImage,
    CacheCategory::Texture,      // SpEventImage,
    CacheCategory::Temporary,    // SpEventPrefab,
    CacheCategory::SceneObject,  // GachaDirectionObject,
    CacheCategory::BigCard,      // CardBigTexture,
    CacheCategory::Texture,      // CardSmallTexture,
    CacheCategory::CardStand,    // CardStandTexture,
    CacheCategory::Temporary,    // CardPackTexture,
    CacheCategory::Texture,      // CardGachaBannerTexture,
    CacheCategory::Skill,        // SpecialSkillObject,
    CacheCategory::Temporary,    // GachaPromotionTexture
};

// The loaders whose own caches belong to one scene, in the order they are cleared.
template <class... Loader>
struct LoaderList {
    // Looks each loader up by its pointer type, which compiles only while that type occurs exactly
    // once in the tuple. The comma fold runs left to right, so the list order is the clearing
    // order. The pointers are used untested and are null until Init has bound them.
    template <class Loaders>
    static void CacheClear(const Loaders& loaders) {
        (std::get<Loader*>(loaders)->CacheClear(), ...);
    }
};
using ClearedAtSceneChange =
    LoaderList<StageBgObject, StageBgEffectObject, Sprawl3DObject, PuzzleEventTexture,
               PuzzleCharactorOutlineTexture, CostumeListImageTexture, TutorialImageTexture, HelpImage,
               HowToPlayMission, GachaDisplayTexture, MissionHelpTexture, OpenNoticeTexture, SkillActiveHelp,
               SkillPassiveHelp, WhatsStarlumeProfile, TicketListBanner, TicketExchangeMusicBg,
               AboutTwitterTexture, CardBigTexture, CardSmallTexture, CardStandTexture, CardPackTexture,
               GachaPromotionTexture>;

}  // namespace

AssetManager::AssetManager() = default;
// Releases the manager's shares of the package caches but deletes no loader: the tuple, the
// interface list and loadManager hold plain pointers to components of the scene object.
AssetManager::~AssetManager() = default;

Engine::Ref<AssetManager> AssetManager::SharedInstance() {
    return sharedAssetManager();
}

void AssetManager::OnCreate() {
    // The first manager keeps the slot. A second one asks for its own destruction and returns
    // before making any cache, so its assetCache entries stay null.
    if (sharedAssetManager()) {
        Engine::Destroy(this);
        return;
    }
    sharedAssetManager() = this;
    // The caches are made here rather than in Init because bind passes them on to the loaders.
    // Each gets its category's capacity and a random integer drawn across the whole int range.
    for (std::size_t category = 0; category < CategoryCount; ++category) {
        assetCache[category] = std::make_shared<AssetPackageCache>(
            categoryCapacities[category],
            Engine::Random::Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
}

void AssetManager::Init() {
    // Reuses a queue component already on the object, so there is no second one beside it.
    // StopAllLoadProcess and GetLoadProcessCount use this pointer without a test and therefore
    // need Init to have run.
    loadManager = GetComponent<AssetLoadManager>();
    if (!loadManager) {
        loadManager = GetSceneObject()->AddComponent<AssetLoadManager>();
    }
    bindLoaders(std::make_index_sequence<std::tuple_size_v<Loaders>>());
    // Collected only after binding, so that loaders added a moment ago are in the list; gathered
    // earlier, they would never be pumped or cancelled. The list takes in every component with
    // this interface, including one that is not in the tuple.
    resourceLoaders = GetSceneObject()->GetComponents<IResourceLoadBase>();
}

// Fills the tuple slot by slot, pairing the loader type at each index with the category at the
// same index. Index 7, for example, is StageBgObject and takes SceneObject, so it shares the cache
// of 16 packages.
template <std::size_t... Index>
void AssetManager::bindLoaders(std::index_sequence<Index...>) {
    // Compares only the lengths, not the pairing: two swapped rows in loaderCategories still
    // compile and send loaders to the wrong cache. A row missing below the declared 57 also
    // passes, shifts the later ones up and leaves the last entry zero, which is Texture. Change
    // the tuple and the table together.
    static_assert(sizeof...(Index) == loaderCategories.size());
    ((std::get<Index>(loaders) =
          bind<std::remove_pointer_t<std::tuple_element_t<Index, Loaders>>>(loaderCategories[Index])),
     ...);
}

template <class Loader>
Loader* AssetManager::bind(CacheCategory category) {
    // An existing loader returns before the Init call below, so it keeps whatever cache it was
    // given earlier and the category argument has no effect on it.
    if (Loader* existing = GetComponent<Loader>()) {
        return existing;
    }
    Loader* added = GetSceneObject()->AddComponent<Loader>();
    added->Init(assetCache[static_cast<std::size_t>(category)]);
    return added;
}

void AssetManager::OnFixedUpdate() {
    Pump();
}

// Walks the live list, so nothing reached from Execute may call Init, which replaces the vector
// and would invalidate this loop.
void AssetManager::Pump() {
    for (IResourceLoadBase* loader : resourceLoaders) {
        if (loader->IsEnableExecute()) {
            loader->Execute();
        }
    }
}

// Stops the shared open queue first, then lets each loader drop its own requests. The loaders stay
// bound and in the list, so later requests are pumped as before.
void AssetManager::StopAllLoadProcess() {
    loadManager->StopAllProcess();
    for (IResourceLoadBase* loader : resourceLoaders) {
        loader->CancelAllLoad();
    }
}

int AssetManager::GetLoadProcessCount() const {
    return loadManager->GetAllProcessCount();
}

// Stops at the first loader that is busy. An empty list, as before Init, answers false.
bool AssetManager::IsAnyLoading() const {
    for (const IResourceLoadBase* loader : resourceLoaders) {
        if (loader->IsLoading()) {
            return true;
        }
    }
    return false;
}

// Clears two different levels: what the listed loaders keep themselves, then the opened packages
// of one category. CardBigTexture, for example, loses its own cache here while the packages in the
// BigCard cache stay open. Needs Init to have run, since it goes through the tuple.
void AssetManager::RemoveCachesWhenChangeScene() {
    ClearedAtSceneChange::CacheClear(loaders);
    assetCache[static_cast<std::size_t>(CacheCategory::Temporary)]->Dispose();
}

// Goes through the interface list instead of the scene-change list, so every collected loader is
// cleared. The order matters: loaders let go of their contents, then the packages are disposed,
// and the collection comes last, when the caches no longer hold on to anything.
void AssetManager::RemoveAllCaches() {
    for (IResourceLoadBase* loader : resourceLoaders) {
        loader->CacheClear();
    }
    for (const std::shared_ptr<AssetPackageCache>& cache : assetCache) {
        cache->Dispose();
    }
    Engine::GarbageCollector::Collect();
}

// The category is used as an index without a range check, and the entry is null until OnCreate has
// filled it. The reference is to the same cache that the category's loaders were given, so
// disposing it affects all of them.
AssetPackageCache& AssetManager::Cache(CacheCategory category) const {
    return *assetCache[static_cast<std::size_t>(category)];
}

}  // namespace Brevant::Core::Manager
