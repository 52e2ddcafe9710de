/*
 * Gathers the player's data and the visit's answer into plain display records, hands them to the
 * page's views, and turns the page's taps into scene changes, popups and service calls.
 * UpdateDisplayingUserData drives the display, and its order counts, because later steps read what
 * earlier ones left in the view and in dataStage. The chosen stageType decides which missions are
 * listed and how a tapped one opens. Answers that come later reach the page through a Ref that is
 * tested first, so they do nothing once the page is gone.
 */
#include "scenes/home/PageMainSceneHomeController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/soundmanager/BGMManager.h"
#include "assets/soundmanager/SoundManager.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/Member.h"
#include "player/prefs/SceneLoadingCache.h"
#include "player/stages/Musics.h"
#include "player/teams/Units.h"
#include "scenes/friends/shared/FriendRankingController.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionController.h"
#include "scenes/home/popups/schedule/UIPopupScheduleAchievementController.h"
#include "scenes/home/popups/stars/UIPopupStarRewardController.h"
#include "scenes/home/shared/PresentBoxMainController.h"
#include "scenes/home/shared/UIPopupFirstViewCheerCtrl.h"
#include "scenes/shop/ShopController.h"
#include "services/calls/friend/FriendRankingDataService.h"
#include "services/calls/present/PresentBoxService.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/EventMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/StageMasters.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Home {
namespace {

using Core::Manager::DataManager;
using Data::TypeMap::MasterData::EventCycleMst;
using Data::TypeMap::MasterData::MiniEventScheduleMstTable;
using Data::TypeMap::MasterData::ScheduleMstTable;
using Level = Core::Scene::SceneSwitch::SceneLevel;
using TutorialData = App::ClientData::Tutorial;
using View = PageMainSceneHomeView;

DataManager& data() {
    return DataManager::Instance();
}

bool tutorialStageOver() {
    return data().Tutorial().IsTutorialStageEnd;
}

// The date of the event as the catalog text of the key lays it out.
std::string dateText(Solvane::DateTime date, const char* key) {
    return date.ToString(Localizer::LocalizeUtil::GetString(key));
}

bool isMiniEventRunning() {
    const Solvane::DateTime now = Solvane::Http::Util::ServerTime::Now();
    const auto& schedules = Core::Manager::MasterDBManager::Instance().Get<MiniEventScheduleMstTable>();
    // Both ends are included, and the upper one is afterEndTime, so a row counts for as long as
    // that time has not passed. The clock is the server's.
    return schedules.GetCount([now](const auto& row) { return row.eventStartTime <= now && now <= row.afterEndTime; }) > 0;
}

// The notice pages of the loading screen's two mini-event looks.
constexpr std::int64_t FirstMiniEventNotice = 2018101601;
constexpr std::int64_t SecondMiniEventNotice = 2018102301;
// With four pages from 36 on, the beginner help covers pages 36 to 39.
constexpr std::int32_t FirstBeginnerHelpPage = 36;
constexpr std::int32_t BeginnerHelpPages = 4;

std::string fourDigits(std::int32_t number) {
    std::string text = std::to_string(number);
    // 36 becomes "0036", while a text of four digits or more stays as it is. The size test comes
    // first because the subtraction is unsigned and would wrap to a huge count.
    return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

const Data::TypeMap::Basic::OpenStage* openStage(std::int32_t stageId) {
    const auto& open = data().ExMissions;
    const auto found = std::find_if(open.begin(), open.end(), [stageId](const auto& stage) { return stage.stageId == stageId; });
    // The pointer leads into the player's ExMissions list, so it holds only until that list
    // changes. Null means the stage has no entry there.
    return found == open.end() ? nullptr : &*found;
}

// The stage has opened extra missions: some entry of it lists two types or more, Extra second.
bool hasExtra(std::int32_t stageId) {
    return std::any_of(data().ExMissions.begin(), data().ExMissions.end(), [stageId](const auto& stage) {
        // The size is tested before the second type is read, so an entry with a single type is
        // passed over.
        return stage.stageId == stageId && stage.stageType.size() > 1 &&
               stage.stageType[1] == static_cast<std::int32_t>(Define::GameDefine::StageType::Extra);
    });
}

bool isCollabo(std::int32_t stageId) {
    const auto* stage = openStage(stageId);
    // Unlike hasExtra, this looks at the stage's first entry alone, but accepts the type at any
    // position in it.
    return stage && std::find(stage->stageType.begin(), stage->stageType.end(),
                              static_cast<std::int32_t>(Define::GameDefine::StageType::Collabo)) != stage->stageType.end();
}

// The end of the stage's season running now; none when it is out of season.
std::optional<Solvane::DateTime> seasonEndOf(std::int32_t stageId) {
    const auto& schedules = Core::Manager::MasterDBManager::Instance().Get<ScheduleMstTable>();
    const auto rows = schedules.GetData([stageId](const auto& row) {
        return row.stageMstId == stageId && Common::Utility::DateUtil::IsRange(row.seasonStartTime, row.seasonEndTime);
    });
    // Tested before front() is read. When several seasons of the stage run at once, the first row
    // returned gives the end.
    if (rows.empty()) {
        return std::nullopt;
    }
    return rows.front()->seasonEndTime;
}

PageHomeMissionListPrefab::ClassData missionCell(const App::ClientData::Music& music, Define::GameDefine::StageType stageType) {
    const std::int32_t id = music.Id();
    const bool isTutorial = id == TutorialData::TutorialMissionStageId;
    PageHomeMissionListPrefab::ClassData cell;
    const auto count = music.GetMissionCount(stageType);
    cell.MissionMax = count.missionCount;
    cell.MissionNum = count.clearCount;
    // The tutorial mission shows the picture of another stage id, while MissionId keeps its own.
    // The download check below asks for this ImageId too, so it has to be set first.
    cell.ImageId = isTutorial ? TutorialData::TutorialStageId : id;
    cell.MissionId = id;
    cell.MusicGroup = static_cast<Define::GameDefine::Group>(music.StageMst().stageGroupId);
    cell.Title = music.StageMst().stageName;
    const auto& played = data().MusicFlags();
    // Without any play records every stage counts as new.
    cell.IsNew = !(played && played->IsPlayed(id));
    cell.isNeedDownload = Core::Manager::SoundManager::IsNeedDownload(Define::SoundDefine::SoundType::Puzzle, cell.ImageId);
    cell.isTutorial = isTutorial;
    cell.isLock = !isTutorial;
    // Until the tutorial stage is over, only the tutorial mission is open and unlocked. Afterwards
    // nothing is locked and the season alone decides what is open, for the tutorial mission as
    // well.
    if (tutorialStageOver()) {
        if (const std::optional<Solvane::DateTime> seasonEnd = seasonEndOf(id)) {
            cell.Limit = Common::Utility::DateUtil::ToLimitedAtMusic(*seasonEnd);
            cell.isOpen = true;
        } else {
            // A stage out of season loses its new mark, even if it was never played.
            cell.IsNew = false;
            cell.isOpen = false;
        }
        cell.isLock = false;
    } else {
        cell.isOpen = isTutorial;
    }
    cell.isExMission = stageType == Define::GameDefine::StageType::Extra;
    cell.isCollabo = isCollabo(id);
    return cell;
}

}  // namespace

// Runs in a fixed order: the view takes the team before the 3D models do, and the stage data is
// made before the missions, which add to it. Each view may be absent and is then passed over.
void PageMainSceneHomeController::UpdateDisplayingUserData(const Visit& basicData) {
    if (view) {
        view->SetUI(createClassDataUI(basicData));
        view->SetUIChara(createClassDataChara());
        if (view3DChara) {
            // The models get the team from the view's own record, so SetUIChara on the view has to
            // come first.
            view3DChara->SetUIChara(view->Chara());
        }
    }
    // A fresh record replaces the old one, which also empties its list of mission ids before
    // showMissions fills it again.
    dataStage = createStageData();
    const std::optional<View::ClassDataMiniEvent> miniEvent = createMiniEventData();
    showMissions();
    if (view) {
        // Comes after showMissions, since only then does dataStage hold the ids of the listed
        // missions.
        view->SetUIStageImage(dataStage);
        view->SetUIMiniEvent(miniEvent);
        view->SetUIBanner(createBanner(basicData.homeBannerList));
    }
    if (Engine::Ref<Core::Manager::BGMManager> music = Core::Manager::BGMManager::Instance()) {
        music->PlayMenuBGM(Core::Manager::BGMManager::HomeSelectorLabel::Default);
    }
}

View::ClassDataUI PageMainSceneHomeController::createClassDataUI(const Visit& basicData) {
    View::ClassDataUI ui;
    const auto& daily = data().GetMissions().DailyMissionList();
    ui.IsDailyMissionAttention = std::any_of(daily.begin(), daily.end(), [](const auto& mission) {
        // A mission raises the badge while it is cleared but its reward has not been received.
        // Empty entries are passed over.
        return mission && mission->IsClear() && !mission->IsReceived();
    });
    // A visit without present data shows a count of zero.
    ui.PresentNum = basicData.presentData ? basicData.presentData->presentDataCount : 0;
    ui.isTutorialEnd = data().Tutorial().IsTutorialEnd;
    // A player is no beginner while the tutorial still runs, however few stars they have.
    ui.isBeginner = data().User().Star < BeginerRankLimit && ui.isTutorialEnd;
    ui.isMiniEvent = isMiniEventRunning();
    ui.isSendableHeartFollowUser = basicData.isSendableHeartFollowUser;
    // A treasure held before the tutorial stage is over is not shown yet.
    ui.isMissionTresure = basicData.isHoldingMissionTreasure && tutorialStageOver();
    ui.MissionTresureNum = 11;
    return ui;
}

View::ClassDataChara PageMainSceneHomeController::createClassDataChara() {
    View::ClassDataChara chara;
    // Tested before Current() is asked for, so a player without units gets an empty record.
    if (data().Units.Contents->empty()) {
        return chara;
    }
    const auto& unit = data().Units.Current();
    for (App::ClientData::Member* member : unit.Members) {
        // An empty place adds nothing to any of the lists, so the five lists stay equally long and
        // one index means the same member in all of them.
        if (!member) {
            continue;
        }
        chara.ListMemberId.push_back(member->MemberId());
        chara.ListExpProgress.push_back(member->Growth().Ratio());
        chara.ListExpText.push_back(member->Growth().GetMessage());
        chara.ListLv.push_back(member->Growth().Level);
        chara.ListCostumeMstid.push_back(member->CostumeId());
    }
    if (const App::ClientData::Member* leader = unit.Leader()) {
        chara.GroupId = leader->GroupId();
        // Takes the last two digits and counts them from zero: an id of 1205 gives 4.
        chara.PersonalId = leader->PersonalId() % 100 - 1;
    }
    return chara;
}

View::ClassDataStageMode PageMainSceneHomeController::createStageData() {
    View::ClassDataStageMode stage;
    const std::shared_ptr<EventCycleMst>& cycle = data().GetEventCycleMst();
    // With no event open or finished, the record carries just the opening date, or an empty text
    // when there is no cycle row either.
    if (!data().IsOpenEvent() && !data().IsFinishedEvent()) {
        stage.EventLimit = cycle ? dateText(cycle->eventOpenStartTime, "SceneHome_0006") : std::string();
        return stage;
    }
    // A finished event is marked open here as well. From here on the cycle row is read without a
    // test, so it has to be loaded whenever an event is open or finished.
    stage.IsOpenEvent = true;
    const Solvane::DateTime now = Common::Utility::DateUtil::Now();
    if (now < cycle->eventStartTime) {
        // The event can be open on the page before its start time, and until then the opening date
        // is shown.
        stage.EventLimit = dateText(cycle->eventOpenStartTime, "SceneHome_0006");
    } else if (now < cycle->eventEndTime.AddDays(-1)) {
        // For an end on the 10th at 12:00 this text holds until the 9th at 12:00. The last day,
        // and the time after the end, take the text below.
        stage.EventLimit = dateText(cycle->eventEndTime, "SceneHome_0025");
    } else {
        stage.EventLimit = dateText(cycle->eventEndTime, "SceneHome_0001");
    }
    stage.ImagePathEvent = cycle->eventId;
    stage.eventMusicID = cycle->stageMstId;
    const auto& chance = data().EventInfo.chanceTimeData;
    // Compared with the server's clock. Without chance time data the flag is false.
    stage.isChanceTime = chance && chance->endTime > Solvane::Http::Util::ServerTime::Now();
    return stage;
}

std::optional<View::ClassDataMiniEvent> PageMainSceneHomeController::createMiniEventData() {
    const auto& info = data().User().MiniEventInfo;
    if (info.empty()) {
        // No value, rather than an empty record, tells the view that the player has no mini event.
        return std::nullopt;
    }
    View::ClassDataMiniEvent miniEvent;
    for (const auto& event : info) {
        miniEvent.MiniEventId.push_back(event.eventId);
    }
    return miniEvent;
}

// Returns the cells to list for the stage type. The tutorial mission goes either into that list
// or, once the tutorial stage is over, out through tutorialCell. The ids are appended to dataStage
// without clearing it, so a caller that reuses a record has to empty its list first.
std::vector<PageMainSceneHomeController::MissionCell> PageMainSceneHomeController::createMissionData(
    View::ClassDataStageMode& dataStage, StageType stageType, std::optional<MissionCell>& tutorialCell) {
    using Define::GameDefine;
    std::vector<MissionCell> list;
    std::optional<MissionCell> tutorial;
    // Cleared before the first return, so the caller never sees a cell from an earlier call.
    tutorialCell.reset();
    const auto& musics = data().Musics;
    if (!musics) {
        return list;
    }
    for (const auto& music : musics->GetList()) {
        // Stages marked as stopped appear neither in the list nor among the image ids.
        if (!music || music->StageMst().hasStoped != 0) {
            continue;
        }
        const std::int32_t id = music->Id();
        const bool isTutorial = id == TutorialData::TutorialMissionStageId;
        const bool extra = hasExtra(id);
        // The tutorial mission stays even in the extra list, though it has no extra missions.
        if (stageType == StageType::Extra && !extra && !isTutorial) {
            continue;
        }
        // The order of these ids is that of the music list. The tutorial's id keeps its place
        // here, although its cell is set apart below.
        dataStage.ListImagePathMission.push_back(id);
        MissionCell cell = missionCell(*music, stageType);
        if (isTutorial) {
            // Held back until the loop ends, because its place depends on how the rest of the list
            // turns out.
            tutorial = std::move(cell);
        } else if (stageType == StageType::Normal || (stageType == StageType::Extra && extra)) {
            list.push_back(std::move(cell));
        }
    }
    if (!tutorial) {
        return list;
    }
    if (tutorialStageOver()) {
        tutorialCell = std::move(tutorial);
    } else {
        // The tutorial goes second: A, B, C becomes A, tutorial, B, C. An empty list has no
        // position after its first entry, so there the tutorial becomes the only cell.
        list.insert(list.empty() ? list.end() : list.begin() + 1, std::move(*tutorial));
    }
    return list;
}

std::vector<PageMainSceneHomeController::BannerCell> PageMainSceneHomeController::createBanner(
    const std::vector<Data::TypeMap::Basic::Everytime::Banner>& homeBannerList) {
    std::vector<BannerCell> cells;
    for (const auto& banner : homeBannerList) {
        // A banner without an asset bundle id is left out, so the strip can hold fewer cells than
        // the answer has banners.
        if (!banner.bannerAssetBundleId.empty()) {
            cells.push_back({banner.bannerAssetBundleId, banner.noticeId});
        }
    }
    return cells;
}

void PageMainSceneHomeController::showMissions() {
    std::optional<MissionCell> tutorial;
    // Runs even without a mission view, since it also fills dataStage with the ids that the stage
    // images need.
    std::vector<MissionCell> list = createMissionData(dataStage, stageType, tutorial);
    if (!viewMission) {
        return;
    }
    viewMission->SetUI(std::move(list), stageType);
    // Holds a cell only once the tutorial stage is over. Before that the tutorial is already in
    // the list handed over above.
    if (tutorial) {
        viewMission->SetUITutorial(std::move(*tutorial));
    }
}

void PageMainSceneHomeController::UpdatePresentBoxCount(std::int32_t count) {
    if (view) {
        view->SetUIPresent(count);
    }
}

void PageMainSceneHomeController::AddPresentBoxCount(std::int32_t addCount) {
    if (view) {
        view->SetUIPresentAddCount(addCount);
    }
}

void PageMainSceneHomeController::UpdateBoostIcon(std::int32_t totalBoost) {
    if (view) {
        view->SetUIExpBoost(totalBoost);
    }
}

void PageMainSceneHomeController::SetActiveBeginnerArrowMission(bool isActive) {
    if (view) {
        view->SetActiveBeginnerArrowMission(isActive);
        view->GetBeginnerComment();
    }
}

void PageMainSceneHomeController::SetEnableBackToTitle(bool enable) {
    if (sceneController) {
        sceneController->SetIsEnableBackToTitle(enable);
    }
}

bool PageMainSceneHomeController::IsInitialized() const {
    // False without a scene controller as well, so the click handlers that test this may use
    // sceneController without testing it again.
    return sceneController && sceneController->IsInitialized();
}

void PageMainSceneHomeController::OnClickgacha() {
    if (IsInitialized()) {
        sceneController->OnGacha();
    }
}

void PageMainSceneHomeController::OnPreGamePageUnit() {
    if (IsInitialized()) {
        sceneController->OnPreGamePageUnit();
    }
}

void PageMainSceneHomeController::OnTumbleon() {
    if (IsInitialized()) {
        sceneController->OnTumbleon();
    }
}

void PageMainSceneHomeController::OnClickCardStrength() {
    // The three card operations ask only for the controller, so unlike most other taps they pass
    // through before it is initialized.
    if (sceneController) {
        sceneController->OnClickCardStrength();
    }
}

void PageMainSceneHomeController::OnClickCardEvo() {
    if (sceneController) {
        sceneController->OnClickCardEvo();
    }
}

void PageMainSceneHomeController::OnClickCardSell() {
    if (sceneController) {
        sceneController->OnClickCardSell();
    }
}

void PageMainSceneHomeController::OnClickMenu() {
    if (IsInitialized()) {
        sceneController->OnClickMenu();
    }
}

void PageMainSceneHomeController::OnClickFreePlay() {
    if (IsInitialized()) {
        sceneController->OpenModePreGame(SceneHomeController::Mode::ScoreAttack);
    }
}

void PageMainSceneHomeController::OnClickEvent() {
    if (IsInitialized()) {
        sceneController->OpenEventPage();
    }
}

void PageMainSceneHomeController::OnClickCamera() {
    if (IsInitialized()) {
        Core::Manager::ScreenTransitionManager::SwitchStart(Level::Chara, 0, true);
    }
}

void PageMainSceneHomeController::OnClickNews() {
    if (IsInitialized()) {
        UI::UIPopupWebviewController::OpenNotification();
    }
}

void PageMainSceneHomeController::OnClickRanking() {
    if (!IsInitialized()) {
        return;
    }
    using Response = Data::TypeMap::Friend::FriendFollowDataRes;
    // The ranking opens only when its answer is there, and an empty answer opens nothing. The
    // callback uses nothing of this page, so it needs no Ref to it.
    Data::Service::Friend::FriendRankingDataService::GetRankingData(
        [](const std::optional<Response>& answer) {
            if (answer) {
                Friends::FriendRankingController::Open(*answer);
            }
        },
        nullptr);
}

void PageMainSceneHomeController::OnClickPresentBox() {
    if (!IsInitialized()) {
        return;
    }
    using Service = Data::Service::Present::PresentBoxService;
    Service::GetPresentBoxData(
        Service::PresentSort::All, Service::PresentSort2::GetNew,
        [self = Engine::Ref<PageMainSceneHomeController>(this)](const auto& answer) {
            // The answer can arrive after the page has gone, and then neither the player's data
            // nor the screen is touched.
            if (!self || !answer) {
                return;
            }
            // Has to come before Open, which is given the player's present data and would
            // otherwise get the list from before this answer.
            data().UpdateFromResponse(*answer);
            auto* box = UI::PresentBox::PresentBoxMainController::Open(data().Present(), self->Header.Get());
            if (!box) {
                return;
            }
            box->OnQuit = [self] {
                if (self) {
                    // The count is read again when the box closes, not when it opens, so presents
                    // taken in between are reflected on the page.
                    self->UpdatePresentBoxCount(data().RecieptAllCount);
                }
            };
            box->OnPresentReceived = [self](bool isSendableHeart) {
                if (self && self->view) {
                    self->view->ChangeSendableHeartFollowUser(isSendableHeart);
                }
            };
            box->OnActiveDailyMissionBadge = [self] {
                if (self && self->view) {
                    // The box can only switch the daily badge on. Switching it off is left to the
                    // daily mission popup's callback and the next full update.
                    self->view->SetActiveDailyAttntion(true);
                }
            };
        },
        // A refused list leaves the box shut.
        [](const auto&, const auto&) {});
}

void PageMainSceneHomeController::OnClickDailyMissino() {
    // The popup reports back in two ways: a number to add to the present count shown, and whether
    // the daily badge is to stay lit.
    UIPopupDailyMissionController::Create(
        [self = Engine::Ref<PageMainSceneHomeController>(this)](int plusNum) {
            if (self) {
                self->AddPresentBoxCount(plusNum);
            }
        },
        [self = Engine::Ref<PageMainSceneHomeController>(this)](bool isClear) {
            if (self && self->view) {
                self->view->SetActiveDailyAttntion(isClear);
            }
        });
}

void PageMainSceneHomeController::OnClickSchedule(std::function<void()> onFinish) {
    // Before the page is initialized the tap does nothing, and onFinish is then dropped without
    // being called.
    if (IsInitialized()) {
        UIPopupScheduleAchievementController::Open(std::move(onFinish));
    }
}

void PageMainSceneHomeController::OnClickExpBoost() {
    if (!IsInitialized()) {
        return;
    }
    UIPopupFirstViewCheerCtrl::OpenOnFirstUseElseList(
        [self = Engine::Ref<PageMainSceneHomeController>(this)](const UIPopupFirstViewCheerCtrl::CountRes& answer) {
            if (self) {
                // The icon takes the total from the popup's answer, so it changes without the page
                // being loaded again.
                self->UpdateBoostIcon(answer.selectCheeringBoostCount.totalBoost);
            }
        });
}

void PageMainSceneHomeController::OnClickBeginnerHelp() {
    std::vector<UI::UIPopupHelp::PageData> pages;
    for (std::int32_t page = FirstBeginnerHelpPage; page < FirstBeginnerHelpPage + BeginnerHelpPages; ++page) {
        UI::UIPopupHelp::PageData shown;
        // Page 36 gives the picture "helpimage00000036" and the text key "HelpText_0036". The
        // title is the same on all four pages.
        shown.SpritePath = "helpimage0000" + fourDigits(page);
        shown.Title = Localizer::LocalizeUtil::GetString("Help_0013");
        shown.Text = Localizer::LocalizeUtil::GetString("HelpText_" + fourDigits(page));
        pages.push_back(std::move(shown));
    }
    UI::UIPopupHelp::OpenHelp(false, UI::UIPopupHelp::BackgroundImage::PolkaDot, std::move(pages), nullptr);
}

void PageMainSceneHomeController::OnClickBeginnerHelpTips() {
    UIPopupStarRewardController::Open();
}

void PageMainSceneHomeController::OnClickJewelPass() {
    UI::ShopController::OpenJewelPass(nullptr);
}

void PageMainSceneHomeController::OnClickBrightwingShop() {
    if (sceneController) {
        sceneController->OnBrightwingShop();
    }
}

void PageMainSceneHomeController::OnClickSpEvent() {
    if (!IsInitialized()) {
        return;
    }
    // Two tests have to pass before a notice opens: the master schedule must have a running mini
    // event, and the end time kept on the device must not have passed. Failing either leads to the
    // popup for an ended event.
    if (!isMiniEventRunning()) {
        onEndSpEvent();
        return;
    }
    using Cache = App::ClientData::Prefs::SceneLoadingCache;
    const auto cache = Core::Manager::KvsManager::Instance().SafeGetDataSync<Cache>();
    if (cache.EndTime < Common::Utility::DateUtil::Now()) {
        onEndSpEvent();
        return;
    }
    // The stored type picks the notice page. Any type other than 1 and 2 is handled like an ended
    // event.
    switch (cache.Type) {
        case 1:
            UI::UIPopupWebviewController::OpenNotificationDetail(FirstMiniEventNotice, nullptr);
            return;
        case 2:
            UI::UIPopupWebviewController::OpenNotificationDetail(SecondMiniEventNotice, nullptr);
            return;
        default:
            onEndSpEvent();
    }
}

void PageMainSceneHomeController::onEndSpEvent() {
    UI::UIPopupFramePrefab::ClassData popup;
    popup.strTitle = "";
    popup.strInnerText = Localizer::LocalizeUtil::GetString("SceneHome_0026");
    popup.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    // Closing is the popup's one way out, and it logs the player out before returning to the title
    // scene.
    popup.actionClose = [] {
        Core::Manager::NetworkManager::Logout();
        Core::Manager::ScreenTransitionManager::ReturnTitleScene();
    };
    UI::UIPopupController::Instance()->OpenPopup(std::move(popup));
}

void PageMainSceneHomeController::OnClickBanner(const BannerCell& cell) {
    // Banners do not react until the whole tutorial has ended, which is a later test than the
    // tutorial stage being over.
    if (IsInitialized() && data().Tutorial().IsTutorialEnd) {
        UI::UIPopupWebviewController::OpenNotificationDetail(cell.NoticeId, nullptr);
    }
}

void PageMainSceneHomeController::OnClickMission(const MissionCell& cell) {
    // A scene change already under way blocks the tap, so a quick second tap cannot open the
    // pre-game page again. Without the music list there is nothing to look the mission up in.
    if (!IsInitialized() || UI::SceneChange::IsSceneChangeing() || !data().Musics) {
        return;
    }
    std::shared_ptr<App::ClientData::Music> music = data().Musics->GetMusic(cell.MissionId);
    if (cell.isTutorial) {
        // The tutorial is opened as a normal stage even from the extra list, and the page stays on
        // normal afterwards.
        stageType = StageType::Normal;
    }
    // Written on every mission tap, so choosing another mission also clears the flag that an
    // earlier tutorial tap set.
    data().Tutorial().IsTutorialStagePlaying = cell.isTutorial;
    sceneController->OpenPreGame(std::move(music), stageType);
}

void PageMainSceneHomeController::onClickChangeExMission() {
    stageType = stageType == StageType::Normal ? StageType::Extra : StageType::Normal;
    // Emptied first because showMissions appends to it. Otherwise the ids of both modes would pile
    // up with each switch.
    dataStage.ListImagePathMission.clear();
    showMissions();
}

void PageMainSceneHomeController::onClickTutorial() {
    // Changes only the mode. The list on screen stays as it is until showMissions runs again.
    stageType = StageType::Normal;
}

}  // namespace Brevant::Scenes::Home
