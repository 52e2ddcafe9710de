#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Brevant::Core::Manager {

class AssetLoadManager;
class AssetPackageCache;
class IResourceLoadBase;
class AboutTwitterTexture;
class BannerTexture;
class CardBigTexture;
class CardGachaBannerTexture;
class CardPackTexture;
class CardSmallTexture;
class CardStandTexture;
class CostumeImageTexture;
class CostumeListImageTexture;
class EventBGTexture;
class EventBannerTexture;
class EventMacaronBgObject;
class EventPlayGuideImage;
class EventTowerBgObject;
class GachaBannerTexture;
class GachaDirectionObject;
class GachaDisplayTexture;
class GachaPromotionTexture;
class HelpImage;
class HomeBGImage;
class HowToPlayMission;
class ItemIconTexture;
class LoginBonusBG;
class MissionAreaCompBannerTexture;
class MissionHelpTexture;
class OpenNoticeTexture;
class PreGameBgObject;
class PuzzleBoostItemTexture;
class PuzzleCharactorFaceTextures;
class PuzzleCharactorOutlineTexture;
class PuzzleEventExplosion;
class PuzzleEventHit;
class PuzzleEventTexture;
class PuzzleSdChara;
class ResultBgTexture;
class ResultEventBgTexture;
class SkillActiveHelp;
class SkillCenterCutInImageA;
class SkillCenterCutInImageB;
class SkillCenterCutinObject;
class SkillCenterMainObject;
class SkillPassiveHelp;
class SkillSpecial;
class SpEventImage;
class SpEventPrefab;
class Sprawl3DObject;
class Sprawl3DStageTexture;
class SprawlPictTexture;
class StageBgEffectObject;
class StageBgObject;
class StageListTexture;
class StageSelectBGTexture;
class TicketExchangeMusicBg;
class TicketListBanner;
class TitleIconTexture;
class TutorialImageTexture;
class WhatsStarlumeProfile;

// The one owner of the caches of downloadable pictures and object templates, on the application's root
// object for the whole run: six package caches, one per category, and the 57 typed loaders, each bound to
// the cache of its category. Every physics step it pumps the loaders; it answers whether loading is in
// progress, which the scene switch waits on, and empties caches when the scene changes and when the
// loading screen starts. Screens take the loader they need from its accessor. Main thread only.
class AssetManager : public Engine::Component {
public:
    enum class CacheCategory : std::int32_t {
        Texture = 0,
        SceneObject = 1,
        Temporary = 2,
        Skill = 3,
        BigCard = 4,
        CardStand = 5
    };
    static constexpr std::size_t CategoryCount = 6;
    // How many opened packages each category holds before it evicts the least recently used one.
    static constexpr std::uint32_t TextureCapacity = 64;
    static constexpr std::uint32_t SceneObjectCapacity = 16;
    static constexpr std::uint32_t TemporaryCapacity = 16;
    static constexpr std::uint32_t SkillCapacity = 3;
    static constexpr std::uint32_t BigCardCapacity = 12;
    static constexpr std::uint32_t CardStandCapacity = 9;

    AssetManager();
    ~AssetManager() override;

    // The live manager, or none before the start-up has made one.
    static Engine::Ref<AssetManager> SharedInstance();

    // Binds the package open queue on the same object (adding it when missing) and every loader: a
    // loader already on the object is kept as it is, a missing one is added and bound to its category's
    // cache. Before it the pump does nothing and nothing is loading.
    void Init();
    // One pump step, run every physics step: Execute on each loader with a request queued, in binding
    // order. An idle loader costs one test and no call.
    void Pump();
    // Abandons all loading in progress: the opens queued and running, and every loader's requests. None
    // of them is called back; a download already running still stores its file.
    void StopAllLoadProcess();
    // Package opens pushed and not started yet.
    int GetLoadProcessCount() const;
    // Some loader has a request queued or a package downloading or opening for the first time.
    bool IsAnyLoading() const;
    // After a scene has loaded: empties the 23 loaders' own caches that belong to one scene (every
    // shared sprite cache among them) and the Temporary packages; the other packages stay open.
    void RemoveCachesWhenChangeScene();
    // When the loading screen starts: every loader's own cache and every package cache, then a
    // collection.
    void RemoveAllCaches();

    // The package cache of a category.
    AssetPackageCache& Cache(CacheCategory category) const;

    Manager::PuzzleCharactorFaceTextures* PuzzleCharactorFace() const {
        return std::get<Manager::PuzzleCharactorFaceTextures*>(loaders);
    }
    Manager::PuzzleCharactorOutlineTexture* PuzzleCharactorOutline() const {
        return std::get<Manager::PuzzleCharactorOutlineTexture*>(loaders);
    }
    Manager::PuzzleEventTexture* PuzzleEvent() const {
        return std::get<Manager::PuzzleEventTexture*>(loaders);
    }
    Manager::ItemIconTexture* ItemIcon() const { return std::get<Manager::ItemIconTexture*>(loaders); }
    Manager::SprawlPictTexture* SprawlPict() const { return std::get<Manager::SprawlPictTexture*>(loaders); }
    Manager::CostumeImageTexture* CostumeImage() const {
        return std::get<Manager::CostumeImageTexture*>(loaders);
    }
    Manager::CostumeListImageTexture* CostumeListImage() const {
        return std::get<Manager::CostumeListImageTexture*>(loaders);
    }
    Manager::StageBgObject* StageBg() const { return std::get<Manager::StageBgObject*>(loaders); }
    Manager::StageBgEffectObject* StageBgEffect() const {
        return std::get<Manager::StageBgEffectObject*>(loaders);
    }
    Manager::Sprawl3DObject* Sprawl3D() const { return std::get<Manager::Sprawl3DObject*>(loaders); }
    Manager::Sprawl3DStageTexture* SprawlStageTexture() const {
        return std::get<Manager::Sprawl3DStageTexture*>(loaders);
    }
    Manager::SkillCenterCutinObject* SkillCenterCutin() const {
        return std::get<Manager::SkillCenterCutinObject*>(loaders);
    }
    Manager::SkillCenterMainObject* SkillCenterMain() const {
        return std::get<Manager::SkillCenterMainObject*>(loaders);
    }
    Manager::SkillCenterCutInImageA* SkillCutinImageA() const {
        return std::get<Manager::SkillCenterCutInImageA*>(loaders);
    }
    Manager::SkillCenterCutInImageB* SkillCutinImageB() const {
        return std::get<Manager::SkillCenterCutInImageB*>(loaders);
    }
    Manager::PuzzleSdChara* SDCharaImage() const { return std::get<Manager::PuzzleSdChara*>(loaders); }
    Manager::PuzzleEventExplosion* PuzzleEventExplosion() const {
        return std::get<Manager::PuzzleEventExplosion*>(loaders);
    }
    Manager::PuzzleEventHit* PuzzleEventHit() const { return std::get<Manager::PuzzleEventHit*>(loaders); }
    Manager::PreGameBgObject* PreGameBg() const { return std::get<Manager::PreGameBgObject*>(loaders); }
    Manager::StageSelectBGTexture* StageSelectBG() const {
        return std::get<Manager::StageSelectBGTexture*>(loaders);
    }
    Manager::StageListTexture* StageListBG() const { return std::get<Manager::StageListTexture*>(loaders); }
    Manager::GachaDisplayTexture* GachaDisplay() const { return std::get<Manager::GachaDisplayTexture*>(loaders); }
    Manager::GachaDirectionObject* GachaDirection() const {
        return std::get<Manager::GachaDirectionObject*>(loaders);
    }
    Manager::ResultBgTexture* ResultBG() const { return std::get<Manager::ResultBgTexture*>(loaders); }
    Manager::EventMacaronBgObject* EventMacaronBG() const {
        return std::get<Manager::EventMacaronBgObject*>(loaders);
    }
    Manager::EventTowerBgObject* EventTowerBG() const {
        return std::get<Manager::EventTowerBgObject*>(loaders);
    }
    Manager::PuzzleBoostItemTexture* PuzzleBoostItem() const {
        return std::get<Manager::PuzzleBoostItemTexture*>(loaders);
    }
    Manager::OpenNoticeTexture* OpenNoticeTexture() const {
        return std::get<Manager::OpenNoticeTexture*>(loaders);
    }
    Manager::TitleIconTexture* TitleIcon() const { return std::get<Manager::TitleIconTexture*>(loaders); }
    Manager::ResultEventBgTexture* ResultEventBg() const {
        return std::get<Manager::ResultEventBgTexture*>(loaders);
    }
    Manager::TutorialImageTexture* TutorialImage() const {
        return std::get<Manager::TutorialImageTexture*>(loaders);
    }
    Manager::HowToPlayMission* HowToPlayMission() const {
        return std::get<Manager::HowToPlayMission*>(loaders);
    }
    Manager::HelpImage* HelpImage() const { return std::get<Manager::HelpImage*>(loaders); }
    Manager::BannerTexture* Banner() const { return std::get<Manager::BannerTexture*>(loaders); }
    Manager::MissionAreaCompBannerTexture* MissionAreaCompBanner() const {
        return std::get<Manager::MissionAreaCompBannerTexture*>(loaders);
    }
    Manager::EventBGTexture* EventBG() const { return std::get<Manager::EventBGTexture*>(loaders); }
    Manager::EventPlayGuideImage* EventPlayGuide() const {
        return std::get<Manager::EventPlayGuideImage*>(loaders);
    }
    Manager::GachaDisplayTexture* GachaDisplayTexture() const {
        return std::get<Manager::GachaDisplayTexture*>(loaders);
    }
    Manager::LoginBonusBG* LoginBonusBG() const { return std::get<Manager::LoginBonusBG*>(loaders); }
    Manager::GachaBannerTexture* GachaBannerTexture() const {
        return std::get<Manager::GachaBannerTexture*>(loaders);
    }
    Manager::SkillActiveHelp* SkillActiveHelp() const { return std::get<Manager::SkillActiveHelp*>(loaders); }
    Manager::SkillPassiveHelp* SkillPassiveHelp() const {
        return std::get<Manager::SkillPassiveHelp*>(loaders);
    }
    Manager::MissionHelpTexture* MissionHelp() const {
        return std::get<Manager::MissionHelpTexture*>(loaders);
    }
    Manager::WhatsStarlumeProfile* WhatsStarlumeProfile() const {
        return std::get<Manager::WhatsStarlumeProfile*>(loaders);
    }
    Manager::TicketListBanner* TicketListBanner() const {
        return std::get<Manager::TicketListBanner*>(loaders);
    }
    Manager::TicketExchangeMusicBg* TicketExchangeMusicBg() const {
        return std::get<Manager::TicketExchangeMusicBg*>(loaders);
    }
    Manager::AboutTwitterTexture* AboutTwitterTexture() const {
        return std::get<Manager::AboutTwitterTexture*>(loaders);
    }
    Manager::EventBannerTexture* EventBanner() const {
        return std::get<Manager::EventBannerTexture*>(loaders);
    }
    Manager::HomeBGImage* HomeBGImage() const { return std::get<Manager::HomeBGImage*>(loaders); }
    Manager::SpEventImage* SpEventImage() const { return std::get<Manager::SpEventImage*>(loaders); }
    Manager::SpEventPrefab* SpEventPrefab() const { return std::get<Manager::SpEventPrefab*>(loaders); }
    Manager::GachaDirectionObject* GachaDirectionObject() const {
        return std::get<Manager::GachaDirectionObject*>(loaders);
    }
    Manager::CardBigTexture* CardBigTexture() const { return std::get<Manager::CardBigTexture*>(loaders); }
    Manager::CardSmallTexture* CardSmallTexture() const {
        return std::get<Manager::CardSmallTexture*>(loaders);
    }
    Manager::CardStandTexture* CardStandTexture() const {
        return std::get<Manager::CardStandTexture*>(loaders);
    }
    Manager::CardPackTexture* CardPackTexture() const { return std::get<Manager::CardPackTexture*>(loaders); }
    Manager::CardGachaBannerTexture* CardGachaBannerTexture() const {
        return std::get<Manager::CardGachaBannerTexture*>(loaders);
    }
    Manager::SkillSpecial* SpecialSkillObject() const { return std::get<Manager::SkillSpecial*>(loaders); }
    Manager::GachaPromotionTexture* GachaPromotionTexture() const {
        return std::get<Manager::GachaPromotionTexture*>(loaders);
    }

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    using Loaders =
        std::tuple<Manager::PuzzleCharactorFaceTextures*, Manager::PuzzleCharactorOutlineTexture*,
                   Manager::PuzzleEventTexture*, Manager::ItemIconTexture*, Manager::SprawlPictTexture*,
                   Manager::CostumeImageTexture*, Manager::CostumeListImageTexture*, Manager::StageBgObject*,
                   Manager::StageBgEffectObject*, Manager::Sprawl3DObject*, Manager::Sprawl3DStageTexture*,
                   Manager::SkillCenterCutinObject*, Manager::SkillCenterMainObject*,
                   Manager::SkillCenterCutInImageA*, Manager::SkillCenterCutInImageB*,
                   Manager::PuzzleSdChara*, Manager::PuzzleEventExplosion*, Manager::PuzzleEventHit*,
                   Manager::PreGameBgObject*, Manager::StageSelectBGTexture*, Manager::StageListTexture*,
                   Manager::ResultBgTexture*, Manager::EventMacaronBgObject*, Manager::EventTowerBgObject*,
                   Manager::PuzzleBoostItemTexture*, Manager::OpenNoticeTexture*, Manager::TitleIconTexture*,
                   Manager::ResultEventBgTexture*, Manager::TutorialImageTexture*, Manager::HowToPlayMission*,
                   Manager::HelpImage*, Manager::BannerTexture*, Manager::MissionAreaCompBannerTexture*,
                   Manager::EventBGTexture*, Manager::EventPlayGuideImage*, Manager::GachaDisplayTexture*,
                   Manager::LoginBonusBG*, Manager::GachaBannerTexture*, Manager::SkillActiveHelp*,
                   Manager::SkillPassiveHelp*, Manager::MissionHelpTexture*, Manager::WhatsStarlumeProfile*,
                   Manager::TicketListBanner*, Manager::TicketExchangeMusicBg*, Manager::AboutTwitterTexture*,
                   Manager::EventBannerTexture*, Manager::HomeBGImage*, Manager::SpEventImage*,
                   Manager::SpEventPrefab*, Manager::GachaDirectionObject*, Manager::CardBigTexture*,
                   Manager::CardSmallTexture*, Manager::CardStandTexture*, Manager::CardPackTexture*,
                   Manager::CardGachaBannerTexture*, Manager::SkillSpecial*, Manager::GachaPromotionTexture*>;

    template <std::size_t... Index>
    void bindLoaders(std::index_sequence<Index...>);
    template <class Loader>
    Loader* bind(CacheCategory category);

    Loaders loaders{};
    std::vector<IResourceLoadBase*> resourceLoaders;
    AssetLoadManager* loadManager = nullptr;
    std::array<std::shared_ptr<AssetPackageCache>, CategoryCount> assetCache;
};

}  // namespace Brevant::Core::Manager
