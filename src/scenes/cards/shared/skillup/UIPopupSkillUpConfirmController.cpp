/*
 * Asks whether to spend a ticket on a member's center skill, sends the request and opens the
 * result. The popup is built by open, while a shared Flow carries the state from the press through
 * the server's answer and the voice download to the closing of the result. Create wires Yes
 * straight to the request. CreateFromChange gives Yes to the caller's action instead, and the
 * request goes out when OnClickOKFromChange is called.
 */
#include "scenes/cards/shared/skillup/UIPopupSkillUpConfirmController.h"

#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/ItemIconTexture.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/Routine.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/defines/ItemDefine.h"
#include "foundation/extensions/IntExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "storage/master/ItemMasterTables.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI::MemberInfomation::Skillup {
namespace {

using Core::Manager::DataManager;

// How long a level gained waits for the member's voice bank before the result opens without it.
constexpr float kSkillupVoiceWaitSeconds = 10.0f;

// The callback is taken by value because the routine goes on after this call returns; a reference
// could dangle by the time the wait ends. The wait runs in real time, so a changed time scale does
// not stretch it.
Engine::Routine skillupVoiceWait(std::function<void()> go) {
    co_yield Engine::WaitForSecondsRealtime{kSkillupVoiceWaitSeconds};
    go();
}

// An id of 0 means no item and leaves the image as it is. The image is tested again in the
// callback, since it may be gone by the time the sprite arrives.
void showSkillupItemIcon(const Engine::Ref<Engine::ImageWidget>& image, std::int32_t itemId) {
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    if (!image || !assets || itemId == 0) {
        return;
    }
    assets->ItemIcon()->LoadSprite(itemId, [image](const auto& sprite) {
        if (image && sprite) {
            image->SetSprite(sprite);
        }
    });
}

// Gives 0 when the master data has no such item, which showSkillupItemIcon takes as nothing to
// load.
std::int32_t firstSkillTicketItem() {
    const auto row = Data::TypeMap::MasterData::ItemMasterTables::Current().items.GetSingleData(
        [](const Data::TypeMap::MasterData::ItemMst& item) {
            return item.itemCategory ==
                   static_cast<std::int32_t>(Define::ItemDefine::ECategory::CenterSkillUp);
        });
    return row ? row->itemMstId : 0;
}

}  // namespace

// The state of one level-up, owned jointly by the popup and the callbacks under way, so that an
// answer arriving after the popup has closed still finds it. It has to be created by make_shared,
// because its methods call shared_from_this.
struct UIPopupSkillUpConfirmController::Flow : std::enable_shared_from_this<Flow> {
    std::shared_ptr<Logic> logic;
    Engine::Ref<Engine::Canvas> infomationRoot;
    Action onSkillUP;
    Action onCancel;
    bool fromChange = false;
    std::int32_t skillLevel = 1;
    Engine::Ref<UISkillupResultController> controller;

    void setCanvas(bool on) const {
        if (infomationRoot) {
            infomationRoot->SetEnabled(on);
        }
    }

    // The callback is moved out and cleared before it runs, so it runs once at most, even if both
    // a failed request and the closing of the popup lead here.
    void cancel() {
        Action cancelled = std::move(onCancel);
        onCancel = nullptr;
        if (cancelled) {
            cancelled();
        }
    }

    // Yes: one point on the skill. A request that fails runs the cancel path, so that the caller is
    // usable again; the stock loses its ticket with the answer, as the server's has.
    void OnClickOK() {
        auto self = shared_from_this();
        logic->TransmitLvUpCenterSkill(
            [self](const Answer& answer) {
                // On the exchange path the skill ticket stock is left alone; the count shown there
                // is that of an exchange ticket.
                if (!self->fromChange) {
                    if (auto& items = DataManager::Instance().User().UserItems) {
                        items->DecrementSkillTicket();
                    }
                }
                self->onAnswer(answer);
            },
            [self] { self->cancel(); });
    }

    // A level gained wants the member's voices at hand; a bank that fails or is not there in time leaves
    // the result without them.
    void onAnswer(const Answer& answer) {
        // With no level gained there are no voices to wait for, and the result opens at once.
        if (skillLevel == answer.level) {
            showResult(answer);
            return;
        }
        auto self = shared_from_this();
        // The timer and both download callbacks hold copies of go. The flag is shared by pointer
        // so that the first to run stops the others; a plain bool would be separate in each copy
        // and the result could open more than once.
        auto shown = std::make_shared<bool>(false);
        auto go = [self, answer, shown] {
            if (!*shown) {
                *shown = true;
                self->skillLevel = answer.level;
                self->showResult(answer);
            }
        };
        // Without a popup layer there is no timer, and the result waits for the download's
        // callbacks alone.
        if (const Engine::Ref<UIPopupController> popups = UIPopupController::Instance()) {
            popups->StartRoutine(skillupVoiceWait(go));
        }
        Core::Manager::SoundManager::DownLoadVoice(logic->MemberId(), go, go);
    }

    void showResult(const Answer& answer) {
        if (!fromChange) {
            setCanvas(false);
        }
        createResult(answer);
    }

    void createResult(const Answer& answer) {
        auto self = shared_from_this();
        controller = UISkillupResultController::Open(
            [self] { self->onCloseResult(); }, logic->MemberId(),
            App::ClientData::CenterSkill(logic->MemberId(), answer.level, answer.coma));
        // If the result cannot open, nobody will close it, so the closing steps run now: the
        // caller is updated and its canvas comes back on.
        if (!controller) {
            onCloseResult();
        }
    }

    // The caller's update runs before its canvas is enabled again, so that it reappears with the
    // new data. The update is cleared first and thus runs once at most.
    void onCloseResult() {
        Action update = std::move(onSkillUP);
        onSkillUP = nullptr;
        if (update) {
            update();
        }
        if (!fromChange) {
            setCanvas(true);
        }
        if (controller) {
            controller->Dispose();
        }
        controller = nullptr;
    }
};

UIPopupSkillUpConfirmController* UIPopupSkillUpConfirmController::Create(std::shared_ptr<Logic> logic,
                                                                         Engine::Canvas* callerCanvas,
                                                                         Action onUpdate, Action onCancel) {
    if (!logic) {
        return nullptr;
    }
    auto flow = std::make_shared<Flow>();
    flow->logic = std::move(logic);
    flow->infomationRoot = callerCanvas;
    flow->onSkillUP = std::move(onUpdate);
    flow->onCancel = onCancel;
    // The level before the request, which onAnswer compares with the answer to tell whether a
    // level was gained. It is read through flow->logic because the parameter has been moved from.
    flow->skillLevel = flow->logic->CurrentCenterSkill().CurrentLevel();
    // Both actions capture the flow and so keep it alive as long as the frame holds them.
    UIPopupSkillUpConfirmController* popup = open(
        flow, "UnitEdit_0017", [flow] { flow->OnClickOK(); }, [flow] { flow->cancel(); });
    if (!popup) {
        return nullptr;
    }
    const auto& items = DataManager::Instance().User().UserItems;
    // A player without an item list is shown a count of 0.
    SetTextIfPresent(popup->view->textTicketNum, "×" + Extensions::IntExtension::ToCammaSeparated(
                                                           items ? items->GetSkillTicketNum() : 0));
    showSkillupItemIcon(popup->view->imageItem, firstSkillTicketItem());
    popup->view->SetActiveTicketBlock(false);
    return popup;
}

UIPopupSkillUpConfirmController* UIPopupSkillUpConfirmController::CreateFromChange(
    std::shared_ptr<Logic> logic, Action onUpdate, std::int32_t exchangeTicketId) {
    if (!logic) {
        return nullptr;
    }
    auto flow = std::make_shared<Flow>();
    flow->logic = std::move(logic);
    flow->fromChange = true;
    // Yes runs onUpdate and sends nothing itself, and there is no close action. The flow gets no
    // canvas, which setCanvas accepts.
    UIPopupSkillUpConfirmController* popup = open(flow, "UIPopup_0012", std::move(onUpdate), nullptr);
    if (!popup) {
        return nullptr;
    }
    SetTextIfPresent(
        popup->view->textTicketNum,
        "×" + Extensions::IntExtension::ToCammaSeparated(
                  DataManager::Instance().User().GetExchangeMyTicketListCount(exchangeTicketId)));
    showSkillupItemIcon(popup->view->imageItem, exchangeTicketId);
    popup->view->SetActiveTicketBlock(true);
    return popup;
}

// Does nothing on a popup made by Create, whose own Yes already sends the request; a second call
// path there could spend two tickets.
void UIPopupSkillUpConfirmController::OnClickOKFromChange() {
    if (flow && flow->fromChange) {
        flow->OnClickOK();
    }
}

// Shared by both ways in; they differ in the title and the two actions. On failure it returns null
// without calling either action itself.
UIPopupSkillUpConfirmController* UIPopupSkillUpConfirmController::open(std::shared_ptr<Flow> shownFlow,
                                                                       const char* title, Action onYes,
                                                                       Action onClose) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(Path);
    const Engine::Ref<UIPopupController> popups = UIPopupController::Instance();
    if (!content || !popups) {
        Debug::LogWarning(std::string("UIPopupSkillUpConfirmController: no ") +
                          (!content ? Path : "popup layer"));
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupSkillUpConfirmController>();
    if (!popup || !popup->view) {
        Debug::LogWarning(std::string("UIPopupSkillUpConfirmController: unusable ") + Path);
        // Not yet handed to a frame, so the contents are destroyed here.
        Engine::Destroy(contents);
        return nullptr;
    }
    // The flow is stored before Fill, which reads the logic through it, and the contents are
    // filled before the frame opens with them.
    popup->flow = std::move(shownFlow);
    popup->view->Fill(*popup->flow->logic);
    UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(title);
    data.objPopupContents = contents;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.actionYes = std::move(onYes);
    data.actionClose = std::move(onClose);
    if (!popups->OpenPopup(std::move(data))) {
        return nullptr;
    }
    return popup;
}

}  // namespace Brevant::UI::MemberInfomation::Skillup
