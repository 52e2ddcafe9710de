/*
 * Checks that the catalog loaders turn an id, a master row or a plain string into the right asset
 * name and device path, without queuing a load. Each table row holds a deferred call; running it
 * creates a Spy of the loader, whose typed operation ends in the LoadAsset override, which stores
 * the path and name. The test compares that pair with a literal name and with a path rebuilt from
 * the local asset folder, the directory and the scrambled file name. A second test reads the
 * static directory names and formats of seven loaders. Spies of one test share a package cache,
 * but not their results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/FolderFixture.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "assets/loaders/AssetPackageCache.h"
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
#include "engine/scene/SceneObject.h"
#include "foundation/data/Crypto.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/StageMasters.h"

namespace AssetsTests {
namespace LoaderNameTests {

using Brevant::Core::Manager::AboutTwitterTexture;
using Brevant::Core::Manager::BannerTexture;
using Brevant::Core::Manager::CardBigTexture;
using Brevant::Core::Manager::CardGachaBannerTexture;
using Brevant::Core::Manager::CardPackTexture;
using Brevant::Core::Manager::CardSmallTexture;
using Brevant::Core::Manager::CardStandTexture;
using Brevant::Core::Manager::CostumeImageTexture;
using Brevant::Core::Manager::CostumeListImageTexture;
using Brevant::Core::Manager::EventBannerTexture;
using Brevant::Core::Manager::EventBGTexture;
using Brevant::Core::Manager::EventMacaronBgObject;
using Brevant::Core::Manager::EventPlayGuideImage;
using Brevant::Core::Manager::EventTowerBgObject;
using Brevant::Core::Manager::GachaBannerTexture;
using Brevant::Core::Manager::GachaDirectionObject;
using Brevant::Core::Manager::GachaDisplayTexture;
using Brevant::Core::Manager::GachaPromotionTexture;
using Brevant::Core::Manager::HelpImage;
using Brevant::Core::Manager::HomeBGImage;
using Brevant::Core::Manager::HowToPlayMission;
using Brevant::Core::Manager::ItemIconTexture;
using Brevant::Core::Manager::LoginBonusBG;
using Brevant::Core::Manager::MissionAreaCompBannerTexture;
using Brevant::Core::Manager::MissionHelpTexture;
using Brevant::Core::Manager::OpenNoticeTexture;
using Brevant::Core::Manager::PreGameBgObject;
using Brevant::Core::Manager::PuzzleBoostItemTexture;
using Brevant::Core::Manager::PuzzleCharactorFaceTextures;
using Brevant::Core::Manager::PuzzleCharactorOutlineTexture;
using Brevant::Core::Manager::PuzzleEventExplosion;
using Brevant::Core::Manager::PuzzleEventHit;
using Brevant::Core::Manager::PuzzleEventTexture;
using Brevant::Core::Manager::PuzzleSdChara;
using Brevant::Core::Manager::ResultBgTexture;
using Brevant::Core::Manager::ResultEventBgTexture;
using Brevant::Core::Manager::SkillActiveHelp;
using Brevant::Core::Manager::SkillCenterCutInImageA;
using Brevant::Core::Manager::SkillCenterCutInImageB;
using Brevant::Core::Manager::SkillCenterCutinObject;
using Brevant::Core::Manager::SkillCenterMainObject;
using Brevant::Core::Manager::SkillPassiveHelp;
using Brevant::Core::Manager::SkillSpecial;
using Brevant::Core::Manager::SpEventImage;
using Brevant::Core::Manager::SpEventPrefab;
using Brevant::Core::Manager::Sprawl3DObject;
using Brevant::Core::Manager::Sprawl3DStageTexture;
using Brevant::Core::Manager::SprawlPictTexture;
using Brevant::Core::Manager::StageBgEffectObject;
using Brevant::Core::Manager::StageBgObject;
using Brevant::Core::Manager::StageListTexture;
using Brevant::Core::Manager::StageSelectBGTexture;
using Brevant::Core::Manager::TicketExchangeMusicBg;
using Brevant::Core::Manager::TicketListBanner;
using Brevant::Core::Manager::TitleIconTexture;
using Brevant::Core::Manager::TutorialImageTexture;
using Brevant::Core::Manager::WhatsStarlumeProfile;
using Brevant::Data::TypeMap::MasterData::AmenityMst;
using Brevant::Data::TypeMap::MasterData::EventCycleMst;
using Brevant::Data::TypeMap::MasterData::ItemMst;
using Brevant::Data::TypeMap::MasterData::MemberMst;
using Brevant::Data::TypeMap::MasterData::StageMst;
using Brevant::Data::TypeMap::MasterData::TitleMst;

// Master rows as their tables hand them out. Each carries a second id that differs from the one its
// loaders key on, so a loader reading the wrong column names the wrong package.
template <class MasterRow>
MasterRow rowWith(std::initializer_list<std::pair<std::int32_t MasterRow::*, std::int32_t>> columns) {
    // Nothing here sets the columns the caller leaves out; they keep what default construction
    // gives the row. A helper should therefore list each column that its loaders may read.
    MasterRow row;
    // A pair names its column by a pointer to member, so one template serves row types that share
    // neither a base nor column names. The value type is fixed at std::int32_t, so a column of
    // another width would not compile here. Pairs are applied in list order, and a column listed
    // twice would keep the last value.
    for (const auto& [column, value] : columns) {
        // For member(7, 3) the first pass writes 7 to memberMstId and the second writes 3 to
        // costumeMstId.
        row.*column = value;
    }
    return row;
}
// Loaders that take this row key on different columns. member(7, 3) has to give
// puzzlecharafaces00000007, from the member id, while member(1001, 7) has to give
// costumeimage00007, from the costume id. Keep the two arguments different in new rows, or a
// loader that reads the other column would still pass.
MemberMst member(std::int32_t memberId, std::int32_t costumeId) {
    return rowWith<MemberMst>({{&MemberMst::memberMstId, memberId}, {&MemberMst::costumeMstId, costumeId}});
}
// The loader under test keys on the second argument: eventCycle(9, 3) has to give macaron00000003.
// Reading the cycle id instead would give macaron00000009 and fail the row.
EventCycleMst eventCycle(std::int32_t cycleId, std::int32_t eventId) {
    return rowWith<EventCycleMst>(
        {{&EventCycleMst::eventCycleMstId, cycleId}, {&EventCycleMst::eventId, eventId}});
}
// Both ticket loaders follow the item id: amenity(4, 30001) has to give ticketlistbanner00030001
// and ticketexchangemusicbg00030001, and the amenity id 4 must show up in neither.
AmenityMst amenity(std::int32_t amenityId, std::int32_t itemId) {
    return rowWith<AmenityMst>({{&AmenityMst::amenityMstId, amenityId}, {&AmenityMst::itemMstId, itemId}});
}
// The row overload has to agree with the plain id overload, so item(42) and 42 are both expected
// to give item00000042.
ItemMst item(std::int32_t itemId) {
    return rowWith<ItemMst>({{&ItemMst::itemMstId, itemId}});
}
// Four loaders take this row. The boost item loader is one of them, so its picture is chosen by
// stage: stage(201) has to give puzzleboostbutton00000201, the same as the plain id 201.
StageMst stage(std::int32_t stageId) {
    return rowWith<StageMst>({{&StageMst::stageMstId, stageId}});
}
// title(9) has to give achievement00000009; the package prefix does not follow the name of the row
// or of the loader.
TitleMst title(std::int32_t titleId) {
    return rowWith<TitleMst>({{&TitleMst::titleMstId, titleId}});
}

// What a loader queued last: the package's device path and the asset's name.
struct Queued {
    // The file name in it is already scrambled, so a failure message can't be read back to an
    // asset by eye; the name below serves for that.
    std::string path;
    // The plain name, neither scrambled nor followed by .dat.
    std::string name;
};

// A loader that records what its typed operations queue instead of queuing it.
template <class Loader>
class Spy : public Loader {
public:
    using Loader::LoadAsset;
    // The typed operations are expected to end in this virtual overload, which makes it the one
    // place to catch their result. It doesn't call the base, so nothing is queued, and the unnamed
    // callback is dropped and never runs; that is why the table can pass nullptr for it. Declaring
    // this overload would hide the base's LoadAsset overloads that take an id or a row, so the
    // using-declaration above is needed for calls such as LoadAsset(12, nullptr) to compile.
    void LoadAsset(const std::string& assetPath, const std::string& assetName,
                   typename Loader::OnLoad) override {
        // Both fields are replaced together, so a path is never paired with the name of an earlier
        // call. The strings are copies and outlive the arguments.
        queued = {assetPath, assetName};
    }
    // Holds just the last request: an operation that queues several leaves the final one here. If
    // an operation never reached the override, the name would still be empty, and no row expects
    // an empty name, so the row would fail.
    Queued queued;
};

// Supplies the table's calls with ready loaders. GoogleTest builds a new fixture object for each
// test, so the cache below is new for each test too.
class LoaderNamesTest : public FolderFixture {
public:
    // Has to be public: the lambdas in the table reach it through a LoaderNamesTest reference, and
    // they are written inside the class that TEST_F derives from this one. Protected access from
    // there would work only through the derived type.
    template <class Loader>
    Spy<Loader>* spy() {
        // A new scene object and component for each call, so no row sees what an earlier row
        // recorded, even where two rows use the same loader.
        auto* loader = Engine::SceneObject::Create("loaders")->AddComponent<Spy<Loader>>();
        // The loader gets its cache before it is handed out, so that a typed operation never runs
        // on a loader that has not been through Init.
        loader->Init(cache);
        // The caller gets a plain pointer to a component it did not create and must not delete.
        return loader;
    }

private:
    // One cache serves all spies of a test. The fixture holds its own reference, so the cache
    // lives at least as long as the fixture, whatever a loader does with the pointer it is given.
    std::shared_ptr<Brevant::Core::Manager::AssetPackageCache> cache =
        std::make_shared<Brevant::Core::Manager::AssetPackageCache>(16, 1);
};

// One expectation of the table, filled by the macro below in the order of these fields; changing
// their order means changing the macro as well.
struct Row {
    // The source text of the call, made by the macro's # operator, for example
    // ItemIconTexture.LoadSprite(42, nullptr). It is printed when a check fails, since all rows
    // share the same two EXPECT lines.
    const char* call;
    // Runs the call when invoked, not when the table is built, so a loader is created only when
    // the loop reaches its row. The result comes back by value and does not depend on the spy
    // afterwards.
    std::function<Queued(LoaderNamesTest&)> queue;
    // Expected folder, in plain text. It is stated apart from the name because one can't always be
    // derived from the other: SpEventImage reads spimage00000007 from spevent, and BannerTexture
    // reads welcome from banner.
    const char* directory;
    // Expected asset name, written out as a literal rather than built from the loader's format, so
    // that a changed format shows up as a failure. The number of digits depends on the loader: 7
    // becomes 00007 for a costume image but 00000007 for a puzzle face, 12 becomes 0012 for
    // mission help, and 42 becomes 000000042 for a big card.
    const char* name;
};

// Calls one typed operation on a fresh spy of the loader.
#define LOADER_NAME_ROW(Loader, call, directory, name) \
    Row {                                              \
#Loader "." #call,                     \
            [](LoaderNamesTest& test) {        \
                auto* loader = test.spy<Loader>(); \
                loader->call;                  \
                return loader->queued;         \
            },                                 \
            directory, name               \
    }

// Each typed operation's asset name against its loader's format, and the package's place on the
// device: the directory, then the scrambled name.
TEST_F(LoaderNamesTest, EveryTypedOperationNamesItsPackageByItsFormat) {
    // Padding is a minimum width: 123456789 keeps its nine digits in an eight-digit format, and -5
    // becomes -00000005, with the sign outside the padding. Card ids above the 32-bit range, such
    // as 12345678901, must come through whole. LoadCardFrame writes the id after eight nines
    // instead of adding it: 3 gives 999999993 and 10 gives 9999999910. In both card pack rows the
    // suffix is the greater of the last two numbers: 5 and 3 give _5, 2 and 4 give _4. Commas
    // inside a call don't split the macro's arguments, because they stand within parentheses.
    const std::vector<Row> rows = {
        LOADER_NAME_ROW(PuzzleCharactorFaceTextures, LoadSprite(7, nullptr), "puzzlecharafaces",
                        "puzzlecharafaces00000007"),
        LOADER_NAME_ROW(PuzzleCharactorFaceTextures, LoadSprite(member(7, 3), nullptr), "puzzlecharafaces",
                        "puzzlecharafaces00000007"),
        LOADER_NAME_ROW(PuzzleCharactorFaceTextures, LoadSprites(7, nullptr), "puzzlecharafaces",
                        "puzzlecharafaces00000007"),
        LOADER_NAME_ROW(PuzzleCharactorOutlineTexture, LoadSprite(7, nullptr), "puzzlecharaoutline",
                        "puzzlecharaoutline00000007"),
        LOADER_NAME_ROW(PuzzleCharactorOutlineTexture, LoadSprite(member(7, 3), nullptr),
                        "puzzlecharaoutline", "puzzlecharaoutline00000007"),
        LOADER_NAME_ROW(PuzzleEventTexture, LoadSprite(3, nullptr), "macaron", "macaron00000003"),
        LOADER_NAME_ROW(PuzzleEventTexture, LoadSprite(eventCycle(9, 3), nullptr), "macaron",
                        "macaron00000003"),
        LOADER_NAME_ROW(ItemIconTexture, LoadSprite(42, nullptr), "item", "item00000042"),
        LOADER_NAME_ROW(ItemIconTexture, LoadSprite(item(42), nullptr), "item", "item00000042"),
        LOADER_NAME_ROW(ItemIconTexture, LoadSprite(123456789, nullptr), "item", "item123456789"),
        LOADER_NAME_ROW(ItemIconTexture, LoadSprite(-5, nullptr), "item", "item-00000005"),
        LOADER_NAME_ROW(SprawlPictTexture, LoadSprite(5, nullptr), "sprawlpict", "sprawlpict00000005"),
        LOADER_NAME_ROW(SprawlPictTexture, LoadSprite(member(5, 3), nullptr), "sprawlpict",
                        "sprawlpict00000005"),
        LOADER_NAME_ROW(CostumeImageTexture, LoadSprite(7, nullptr), "costumeimage", "costumeimage00007"),
        LOADER_NAME_ROW(CostumeImageTexture, LoadSprite(member(1001, 7), nullptr), "costumeimage",
                        "costumeimage00007"),
        LOADER_NAME_ROW(CostumeListImageTexture, LoadSprite(7, nullptr), "costumelistimage",
                        "costumelistimage00007"),
        LOADER_NAME_ROW(CostumeListImageTexture, LoadSprite(member(1001, 7), nullptr), "costumelistimage",
                        "costumelistimage00007"),
        LOADER_NAME_ROW(StageBgObject, LoadAsset(12, nullptr), "stagebg", "stagebg00000012"),
        LOADER_NAME_ROW(StageBgEffectObject, LoadAsset(12, nullptr), "stagebgeffect",
                        "stagebgeffect00000012"),
        LOADER_NAME_ROW(Sprawl3DObject, LoadAsset(12, nullptr), "sprawl3d", "sprawl3d00000012"),
        LOADER_NAME_ROW(Sprawl3DStageTexture, LoadAsset(7, nullptr), "sprawlstagetexture",
                        "sprawlstagetexture00000007"),
        LOADER_NAME_ROW(Sprawl3DStageTexture, LoadAsset(member(1001, 7), nullptr), "sprawlstagetexture",
                        "sprawlstagetexture00000007"),
        LOADER_NAME_ROW(Sprawl3DStageTexture, ReplaceSprawlStage(7, nullptr, "", nullptr),
                        "sprawlstagetexture", "sprawlstagetexture00000007"),
        LOADER_NAME_ROW(SkillCenterCutinObject, LoadAsset(1, nullptr), "skillcutin", "skillcutin00000001"),
        LOADER_NAME_ROW(SkillCenterMainObject, LoadAsset(1001, nullptr), "skillmain", "skillmain00001001"),
        LOADER_NAME_ROW(SkillCenterCutInImageA, LoadSprite(1001, nullptr), "skillcutinimagea",
                        "skillcutinimagea00001001"),
        LOADER_NAME_ROW(SkillCenterCutInImageA, LoadSprite(member(1001, 7), nullptr), "skillcutinimagea",
                        "skillcutinimagea00001001"),
        LOADER_NAME_ROW(SkillCenterCutInImageB, LoadSprite(1001, nullptr), "skillcutinimageb",
                        "skillcutinimageb00001001"),
        LOADER_NAME_ROW(SkillCenterCutInImageB, LoadSprite(member(1001, 7), nullptr), "skillcutinimageb",
                        "skillcutinimageb00001001"),
        LOADER_NAME_ROW(PuzzleSdChara, LoadSprite(1001, nullptr), "puzzlesdchara", "puzzlesdchara00001001"),
        LOADER_NAME_ROW(PuzzleSdChara, LoadSprite(member(1001, 7), nullptr), "puzzlesdchara",
                        "puzzlesdchara00001001"),
        LOADER_NAME_ROW(PuzzleEventExplosion, LoadAsset(7, nullptr), "eventmacaroneff",
                        "eventmacaroneff00007002"),
        LOADER_NAME_ROW(PuzzleEventHit, LoadAsset(7, nullptr), "eventmacaroneff", "eventmacaroneff00007001"),
        LOADER_NAME_ROW(PreGameBgObject, LoadAsset(5, nullptr), "pregamebg", "pregamebg00000005"),
        LOADER_NAME_ROW(PreGameBgObject, LoadAssetSecret(5, nullptr), "pregamebg", "pregamebg00000005_s"),
        LOADER_NAME_ROW(StageSelectBGTexture, LoadSprite(2, nullptr), "stageselect", "stageselect00000002"),
        LOADER_NAME_ROW(StageSelectBGTexture, LoadSprite(stage(2), nullptr), "stageselect",
                        "stageselect00000002"),
        LOADER_NAME_ROW(StageListTexture, LoadSprite(2, nullptr), "stagelistimage", "stagelistimage00000002"),
        LOADER_NAME_ROW(StageListTexture, LoadSprite(stage(2), nullptr), "stagelistimage",
                        "stagelistimage00000002"),
        LOADER_NAME_ROW(ResultBgTexture, LoadSprite(2, nullptr), "resultbg", "resultbg00000002"),
        LOADER_NAME_ROW(ResultBgTexture, LoadSprite(stage(2), nullptr), "resultbg", "resultbg00000002"),
        LOADER_NAME_ROW(EventMacaronBgObject, LoadAsset(2, nullptr), "eventmacaronbg",
                        "eventmacaronbg00000002"),
        LOADER_NAME_ROW(EventTowerBgObject, LoadAsset(2, nullptr), "eventtowerbg", "eventtowerbg00000002"),
        LOADER_NAME_ROW(PuzzleBoostItemTexture, LoadSprite(201, nullptr), "puzzleboostbutton",
                        "puzzleboostbutton00000201"),
        LOADER_NAME_ROW(PuzzleBoostItemTexture, LoadSprite(stage(201), nullptr), "puzzleboostbutton",
                        "puzzleboostbutton00000201"),
        LOADER_NAME_ROW(PuzzleBoostItemTexture, LoadOnSprite(201, nullptr), "puzzleboostbutton",
                        "puzzleboostbutton00000201on"),
        LOADER_NAME_ROW(OpenNoticeTexture, LoadSprite(9, nullptr), "eventinfoimage",
                        "eventinfoimage00000009"),
        LOADER_NAME_ROW(TitleIconTexture, LoadSprite(9, nullptr), "achievement", "achievement00000009"),
        LOADER_NAME_ROW(TitleIconTexture, LoadSprite(title(9), nullptr), "achievement",
                        "achievement00000009"),
        LOADER_NAME_ROW(ResultEventBgTexture, LoadSprite(9, nullptr), "eventbg", "eventbg00000009"),
        LOADER_NAME_ROW(TutorialImageTexture, LoadSprite(1, nullptr), "tutorialimage",
                        "tutorialimage00000001"),
        LOADER_NAME_ROW(HowToPlayMission, LoadSprite(12, nullptr), "helpimage", "helpimage00000012"),
        LOADER_NAME_ROW(HelpImage, LoadSprite(12, nullptr), "helpimage", "helpimage00000012"),
        LOADER_NAME_ROW(BannerTexture, LoadSprite("welcome", nullptr), "banner", "welcome"),
        LOADER_NAME_ROW(MissionAreaCompBannerTexture, LoadSprite(3, nullptr), "areacompleterewardbanner",
                        "areacompleterewardbanner00000003"),
        LOADER_NAME_ROW(EventBGTexture, LoadSprite(3, nullptr), "homeeventbanner", "homeeventbanner00000003"),
        LOADER_NAME_ROW(EventPlayGuideImage, LoadSprite(3, 2, nullptr), "eventplaygudeimage",
                        "eventplaygudeimage00000003_2"),
        LOADER_NAME_ROW(GachaDisplayTexture, LoadAsset(4, nullptr), "gachadisplay", "gachadisplay00000004"),
        LOADER_NAME_ROW(GachaDisplayTexture, ReplaceGachaDisplay(4, nullptr, "", nullptr), "gachadisplay",
                        "gachadisplay00000004"),
        LOADER_NAME_ROW(LoginBonusBG, LoadSprite(3, nullptr), "loginbonusbg", "loginbonusbg00000003"),
        LOADER_NAME_ROW(GachaBannerTexture, LoadSprite(3, nullptr), "gachabanner", "gachabanner00000003"),
        LOADER_NAME_ROW(SkillActiveHelp, LoadSprite(1001, nullptr), "skillactivehelp",
                        "skillactivehelp00001001"),
        LOADER_NAME_ROW(SkillPassiveHelp, LoadSprite(4, nullptr), "skillpassivehelp",
                        "skillpassivehelp00000004"),
        LOADER_NAME_ROW(MissionHelpTexture, LoadSprite(12, nullptr), "missionhelp", "missionhelp0012"),
        LOADER_NAME_ROW(WhatsStarlumeProfile, LoadSprite(3, nullptr), "whatsstarlumeprofileimage",
                        "whatsstarlumeprofileimage0003"),
        LOADER_NAME_ROW(TicketListBanner, LoadSprite(30001, nullptr), "ticketlistbanner",
                        "ticketlistbanner00030001"),
        LOADER_NAME_ROW(TicketListBanner, LoadSprite(amenity(4, 30001), nullptr), "ticketlistbanner",
                        "ticketlistbanner00030001"),
        LOADER_NAME_ROW(TicketExchangeMusicBg, LoadSprite(30001, nullptr), "ticketexchangemusicbg",
                        "ticketexchangemusicbg00030001"),
        LOADER_NAME_ROW(TicketExchangeMusicBg, LoadSprite(amenity(4, 30001), nullptr),
                        "ticketexchangemusicbg", "ticketexchangemusicbg00030001"),
        LOADER_NAME_ROW(AboutTwitterTexture, LoadSprites(nullptr), "atabouttwitter", "atabouttwitter"),
        LOADER_NAME_ROW(EventBannerTexture, LoadSprite(3, nullptr), "eventrewardbanner",
                        "eventrewardbanner00000003"),
        LOADER_NAME_ROW(HomeBGImage, LoadSprite(1, nullptr), "homebgimage", "homebgimage00000001"),
        LOADER_NAME_ROW(SpEventImage, LoadSprite(7, nullptr), "spevent", "spimage00000007"),
        LOADER_NAME_ROW(SpEventPrefab, LoadAsset(7, nullptr), "speventprefab", "speventprefab00000007"),
        LOADER_NAME_ROW(GachaDirectionObject, LoadAsset(2, nullptr), "gachadirection",
                        "gachadirection00000002"),
        LOADER_NAME_ROW(CardBigTexture, LoadSprite(42, nullptr), "cardbig", "cardbig000000042"),
        LOADER_NAME_ROW(CardBigTexture, LoadSprite(std::int64_t{12345678901}, nullptr), "cardbig",
                        "cardbig12345678901"),
        LOADER_NAME_ROW(CardBigTexture, LoadCardFrame(3, nullptr), "cardbig", "cardbig999999993"),
        LOADER_NAME_ROW(CardBigTexture, LoadCardFrame(10, nullptr), "cardbig", "cardbig9999999910"),
        LOADER_NAME_ROW(CardSmallTexture, LoadSprite(42, nullptr), "cardsmall", "cardsmall000000042"),
        LOADER_NAME_ROW(CardSmallTexture, LoadSprite(std::int64_t{9876543210123}, nullptr), "cardsmall",
                        "cardsmall9876543210123"),
        LOADER_NAME_ROW(CardStandTexture, LoadSprite(std::int64_t{9876543210123}, nullptr), "cardstand",
                        "cardstand9876543210123"),
        LOADER_NAME_ROW(CardPackTexture, Load(1, 5, 3, nullptr), "cardpack", "cardpack00000001_5"),
        LOADER_NAME_ROW(CardPackTexture, Load(1, 2, 4, nullptr), "cardpack", "cardpack00000001_4"),
        LOADER_NAME_ROW(CardGachaBannerTexture, LoadSprite(3, nullptr), "cardgachabanner",
                        "cardgachabanner00000003"),
        LOADER_NAME_ROW(SkillSpecial, LoadAsset(3, nullptr), "skillspecial", "skillspecial000000003"),
        LOADER_NAME_ROW(GachaPromotionTexture, LoadSprite(3, nullptr), "gachapromotion",
                        "gachapromotion00000003")};
    // The root is asked for at run time, in the test body, after the fixture's setup has run. It
    // is the same for all rows, so one read before the loop is enough.
    const std::filesystem::path folder = Brevant::Core::Manager::ResourceDownloadManager::LocalAssetPath();
    // The checks inside are EXPECT and not ASSERT, so a wrong row is reported and the remaining
    // rows still run; one pass shows all names that a change has moved.
    for (const Row& row : rows) {
        // The test object passes itself as the LoaderNamesTest that the row's lambda asks for a
        // spy.
        const Queued queued = row.queue(*this);
        // One side is a std::string, so this compares text and not the addresses of two character
        // arrays.
        EXPECT_EQ(queued.name, row.name) << row.call;
        // The extension is added before scrambling, so it is part of the scrambled name; the
        // directory stays plain. For item 42 the expected path is the folder, then item, then
        // Encrypto of item00000042.dat. PackageFixture finds built packages by the same rule, so
        // the two have to change together. Comparing as paths goes element by element, so a
        // doubled separator makes no difference, and the disk is not touched: the package need not
        // exist.
        EXPECT_EQ(std::filesystem::path(queued.path),
                  folder / row.directory /
                      Brevant::Common::Utility::Crypto::Encrypto(std::string(row.name) + ".dat"))
            << row.call;
    }
}

// Calls the accessors on the classes themselves, with no loader object, cache or scene. The table
// above checks finished names; this checks the raw formats they should agree with. The zeros after
// the colon give the least number of digits: sprawlpict{0:00000000} with 5 is sprawlpict00000005,
// and costumeimage{0:00000} with 7 is costumeimage00007.
TEST_F(LoaderNamesTest, TheStaticNamesAreTheLoadersOwn) {
    // Filled by position: the two values the loader reports first, then the two expected literals.
    struct Static {
        // Held as std::string, so the checks below compare characters, whichever string type the
        // accessor returns.
        std::string directory;
        std::string format;
        const char* directoryExpected;
        const char* formatExpected;
    };
    // The temporary vector is itself the loop's range, so it lives until the loop ends and the
    // reference to each element stays valid.
    for (const Static& names : std::vector<Static>{
             {SprawlPictTexture::DirectoryName(), SprawlPictTexture::AssetNameFormat(), "sprawlpict",
              "sprawlpict{0:00000000}"},
             {Sprawl3DObject::DirectoryName(), Sprawl3DObject::AssetNameFormat(), "sprawl3d",
              "sprawl3d{0:00000000}"},
             {CostumeImageTexture::DirectoryName(), CostumeImageTexture::AssetNameFormat(), "costumeimage",
              "costumeimage{0:00000}"},
             {CostumeListImageTexture::DirectoryName(), CostumeListImageTexture::AssetNameFormat(),
              "costumelistimage", "costumelistimage{0:00000}"},
             {CardBigTexture::DirectoryName(), CardBigTexture::AssetNameFormat(), "cardbig",
              "cardbig{0:000000000}"},
             {CardSmallTexture::DirectoryName(), CardSmallTexture::AssetNameFormat(), "cardsmall",
              "cardsmall{0:000000000}"},
             {CardStandTexture::DirectoryName(), CardStandTexture::AssetNameFormat(), "cardstand",
              "cardstand{0:000000000}"},
         }) {
        // No message is needed here: a failure prints both strings, and the expected one tells
        // which loader it belongs to.
        EXPECT_EQ(names.directory, names.directoryExpected);
        // The format keeps its placeholder, so a change of width, say from eight zeros to nine,
        // fails here even if no id in the table would show it.
        EXPECT_EQ(names.format, names.formatExpected);
    }
}

#undef LOADER_NAME_ROW

}  // namespace LoaderNameTests
}  // namespace AssetsTests
