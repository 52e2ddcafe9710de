/*
 * Runs the studio page in two chains. Init asks for the collection book, and its answer is stored,
 * then the member list is set up, the camera view opened and the introduction shown if it is still
 * due. The download button gathers what is missing, asks the player, and then loads member models,
 * small card pictures and card stands one step after the other. The page's own callbacks hold a
 * Ref to it and do nothing once it has gone.
 */
#include "scenes/social/studio/PageMainSceneCharaController.h"

#include <memory>
#include <optional>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/CardSmallTexture.h"
#include "assets/loaders/catalog/CardStandTexture.h"
#include "assets/loaders/catalog/Sprawl3DObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/startup/SceneTitleController.h"
#include "player/ContentOpenContainer.h"
#include "player/DataManager.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/social/studio/StudioDownloadList.h"
#include "scenes/social/studio/StudioLeaveDialog.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/shared/UIUnitEditModel.h"
#include "services/calls/collection/CollectionBookService.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "storage/kvs/KvsManager.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Studio {
namespace {

using Core::Manager::DataManager;
using StudioContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;
// Both the question whether the introduction was shown and the report that it was use this value;
// if they differed, the introduction would come up again.
constexpr auto kStudioIntroduction = static_cast<std::int32_t>(StudioContentType::TutorialOpenCamera);

// Counts the answers of one step of the download chain; the step after it runs once all have come.
struct StudioLoadCount {
    std::size_t asked = 0;
    std::size_t answered = 0;
};

}  // namespace

void PageMainSceneCharaController::Init() {
    PageBaseController::Init();
    using Response = Data::TypeMap::CollectionBook::CollectionBookDataRes;
    const Engine::Ref<PageMainSceneCharaController> self(this);
    // A logical error reaches no callback: the page stays without list and camera, the back key leads home.
    Data::Service::CollectionBook::CollectionBookService::GetCollectionBook(
        [self](const std::optional<Response>& answer) {
            if (self && answer) {
                // Stored first, so that whatever the set-up below starts finds the new book on the
                // device.
                self->storeCollectionBook(*answer);
                self->onCollectionBookServiceComplete();
            }
        },
        nullptr);
}

void PageMainSceneCharaController::storeCollectionBook(const Data::TypeMap::CollectionBook::CollectionBookDataRes& answer) {
    // The record is built afresh and written whole, so a field that is not filled in here goes out
    // with its default value, not with the one stored before.
    App::ClientData::Prefs::CardCollectionBookCache cache;
    cache.cardMstIds = answer.getCollectionBookList.cardMstIdList;
    cache.nextCollectionRewardMstId = answer.getCollectionBookList.nextCollectionRewardMstId;
    cache.favoriteCards = answer.getCollectionBookList.favoriteCardList;
    Core::Manager::KvsManager::Instance().SetData(cache);
}

void PageMainSceneCharaController::onCollectionBookServiceComplete() {
    if (const Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance()) {
        popups->SetActiveTouchEffect(false);
    }
    // Made before the list, which takes its filter from this model, and made even when the page
    // has no list.
    editModel = TeamEdit::UIUnitEditModel::Create(DataManager::Instance().Units, nullptr, nullptr);
    if (listController) {
        const Engine::Ref<PageMainSceneCharaController> self(this);
        // The first callback puts the chosen member on the stage, the last opens the member's
        // details; the one between them is left out.
        listController->Init(
            editModel->MissionFilter(),
            [self](std::int32_t memberId) {
                if (self) {
                    self->onClickMember(memberId);
                }
            },
            nullptr,
            [self](std::int32_t memberId) {
                if (self) {
                    self->openMemberInfoMust(memberId);
                }
            });
    }
    if (pageView) {
        pageView->OnClickToCamera();
    }
    showCameraModeOpened();
}

void PageMainSceneCharaController::onClickMember(std::int32_t memberId) {
    const App::ClientData::Member* member = DataManager::Instance().MemberList().FindById(memberId);
    // An id that is not in the player's member list, or a page without its view, places nothing.
    if (member && pageView) {
        pageView->SetUIMemberModel(*member);
    }
}

void PageMainSceneCharaController::OnClickHelp() {
    // Passes no callback, so opening the help does not report the introduction as seen.
    DataManager::Instance().Tutorial().OpenTutorialDialog(App::ClientData::TutorialPopup::TutorialCamera, false,
                                                          nullptr);
}

void PageMainSceneCharaController::showCameraModeOpened() {
    const auto& opened = DataManager::Instance().OpenedContents();
    // Without the record of opened contents nobody can tell whether the introduction was seen, so
    // it is not shown.
    if (!opened || opened->IsNotified(kStudioIntroduction)) {
        return;
    }
    // The report is left to the dialog's callback. That callback captures nothing of the page, so
    // it still reports after the page has gone, and it looks the record up again instead of
    // keeping a reference to it.
    DataManager::Instance().Tutorial().OpenTutorialDialog(App::ClientData::TutorialPopup::TutorialCamera, true, [] {
        if (const auto& contents = DataManager::Instance().OpenedContents()) {
            contents->Report(kStudioIntroduction, nullptr, nullptr);
        }
    });
}

void PageMainSceneCharaController::onBackKey() {
    // One press does one thing: it closes the front popup or opens the leave dialog. isBack is
    // tested first, so while the leave dialog is open a press is swallowed and does not reach
    // CloseFrontPopup.
    if (isBack || StudioLeaveDialog::CloseFrontPopup()) {
        return;
    }
    // Set before the dialog opens and cleared by its callback, which makes the back key work
    // again.
    isBack = true;
    StudioLeaveDialog::Open(Localizer::LocalizeUtil::GetString(LeaveKey), Core::Scene::SceneSwitch::SceneLevel::Home,
                            [self = Engine::Ref<PageMainSceneCharaController>(this)] {
                                if (self) {
                                    self->isBack = false;
                                }
                            });
}

void PageMainSceneCharaController::OnClickDL() {
    // Both lists are kept in the page because the loading steps read them only after the player
    // has agreed. They are gathered anew on each press, so what has arrived since the last one can
    // drop out.
    loadMemberList = StudioDownloadList::getLoadMemberList();
    loadSpecialSkillCardList = StudioDownloadList::getLoadSpecialSkillCardList();
    const std::uint64_t bytes = StudioDownloadList::EstimateBytes(loadMemberList.size(), loadSpecialSkillCardList.size());
    // An estimate of zero bytes is taken to mean that nothing is missing.
    if (bytes == 0) {
        UI::UIDialogOk::Open(NothingToDownloadText, nullptr);
        return;
    }
    // This only changes the wording of the question; it does not decide whether the download may
    // start.
    const bool enough = Core::Scene::SceneTitleController::isEnoughStorage(bytes);
    const Engine::Ref<PageMainSceneCharaController> self(this);
    // The storage warning lets the player go on all the same.
    UI::UIDialogYesNo::Open(
        StudioDownloadList::ConfirmationText(bytes, enough),
        [self] {
            if (self) {
                self->startDownload();
            }
        },
        nullptr);
}

void PageMainSceneCharaController::startDownload() { loadMembers(); }

void PageMainSceneCharaController::loadMembers() {
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    // An empty list must go on to the next step by itself: no load would be started, so no answer
    // would ever come to continue the chain.
    if (loadMemberList.empty() || !assets) {
        loadSmallCards();
        return;
    }
    // The full number is set before the first load starts, so answers that come at once cannot end
    // the step early. With three members asked is 3, the answers count 1, 2, 3, and only the third
    // starts the small pictures. The callbacks share the counter, which keeps it alive after this
    // method has returned.
    auto count = std::make_shared<StudioLoadCount>(StudioLoadCount{loadMemberList.size(), 0});
    const Engine::Ref<PageMainSceneCharaController> self(this);
    // A load that fails counts as answered; answers after the page is gone go nowhere.
    for (const auto& member : loadMemberList) {
        assets->Sprawl3D()->LoadAsset(member.memberMstId, [self, count](const auto&) {
            // The page is tested before the count is raised. The increment comes before the
            // comparison, so the last answer counts itself.
            if (self && ++count->answered == count->asked) {
                self->loadSmallCards();
            }
        });
    }
}

void PageMainSceneCharaController::loadSmallCards() {
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (loadSpecialSkillCardList.empty() || !assets) {
        loadCardStands();
        return;
    }
    // Each step has a counter of its own, because the one before it is already full. This step and
    // the next walk the same card list, once for each of the two pictures a card needs.
    auto count = std::make_shared<StudioLoadCount>(StudioLoadCount{loadSpecialSkillCardList.size(), 0});
    const Engine::Ref<PageMainSceneCharaController> self(this);
    for (const auto& card : loadSpecialSkillCardList) {
        assets->CardSmallTexture()->LoadSprite(card.cardMstId, [self, count](const auto&) {
            if (self && ++count->answered == count->asked) {
                self->loadCardStands();
            }
        });
    }
}

void PageMainSceneCharaController::loadCardStands() {
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    // With no cards to load, both card steps pass straight through, and a download of members
    // alone goes from its last model to the closing message.
    if (loadSpecialSkillCardList.empty() || !assets) {
        finishDownload();
        return;
    }
    auto count = std::make_shared<StudioLoadCount>(StudioLoadCount{loadSpecialSkillCardList.size(), 0});
    const Engine::Ref<PageMainSceneCharaController> self(this);
    for (const auto& card : loadSpecialSkillCardList) {
        // Begins only after the last small picture was answered, so the two kinds of card picture
        // are not requested together.
        assets->CardStandTexture()->LoadSprite(card.cardMstId, [self, count](const auto&) {
            if (self && ++count->answered == count->asked) {
                self->finishDownload();
            }
        });
    }
}

// The last link of the chain. The text is the same whatever the loads brought, since their
// callbacks do not look at the result.
void PageMainSceneCharaController::finishDownload() { UI::UIDialogOk::Open(DownloadDoneText, nullptr); }

}  // namespace Brevant::Scenes::Studio
