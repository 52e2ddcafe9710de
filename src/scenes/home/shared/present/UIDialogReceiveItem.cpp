#include "scenes/home/shared/present/UIDialogReceiveItem.h"

#include <memory>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/Member.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/home/shared/present/PresentBoxPopup.h"
#include "scenes/home/shared/present/PresentBoxSkillTicketController.h"
#include "scenes/home/shared/present/ReceivedPresentItem.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI::PresentBox {
namespace {

using App::ClientData::Member;
using Extensions::ActionExtension;
using MemberInfomation::UIMemberInfomationController;
using Gacha = Scenes::Gacha::GachaDirectionFactory;

// The member as the player owns it, or as its master row makes it when it is new to the player.
std::shared_ptr<Member> receivedMember(std::int32_t memberId) {
    if (Member* owned = Core::Manager::DataManager::Instance().MemberList().FindById(memberId)) {
        return std::make_shared<Member>(*owned);
    }
    return std::make_shared<Member>(memberId, true);
}

void showPopupLayer(bool shown) {
    if (const auto popups = UIPopupController::Instance()) {
        popups->GetSceneObject()->SetActive(shown);
    }
}

void openMemberPanel(const std::shared_ptr<Member>& member) {
    auto* panel = UIMemberInfomationController::Create(member, false, UIMemberInfomationController::Mode::Normal, true);
    if (panel) {
        panel->EventOnEnd = [owner = Engine::Ref<UIMemberInfomationController>(panel)](const auto&) {
            if (owner) {
                Engine::Destroy(owner->GetSceneObject());
            }
        };
    }
}

}  // namespace

UIDialogReceiveItem::MemberDirection& UIDialogReceiveItem::Direction() {
    static MemberDirection direction;
    return direction;
}

void UIDialogReceiveItem::Open(const ReceiveResult& result, Action actionClose) {
    switch (result.State) {
        case ReceiveState::SuccessMember:
            showMember(result, std::move(actionClose));
            return;
        case ReceiveState::SuccessMemberSkill:
            showSkillUp(result, std::move(actionClose));
            return;
        case ReceiveState::SuccessMemberConvert:
            showSkillTicket(result, actionClose);
            return;
        case ReceiveState::Error:
            UIDialogOk::Open(FailedText, nullptr);
            return;
        default:
            showItems(result, std::move(actionClose));
            return;
    }
}

void UIDialogReceiveItem::OnClick() {
    ActionExtension::SafeCall(OnOk);
}

void UIDialogReceiveItem::showMember(const ReceiveResult& result, Action actionClose) {
    const auto member = receivedMember(result.MemberId);
    if (!Direction()) {
        openMemberPanel(member);
        ActionExtension::SafeCall(actionClose);
        return;
    }
    const auto param = Gacha::CreateDirectionParam(Define::GameDefine::GachaBgPresent, result.MemberId, 0,
                                                   Gacha::DirectionType::Normal);
    // Nothing of the popups shows over the machine; they come back with its end.
    Direction()(param, [] { showPopupLayer(false); },
                [member, actionClose = std::move(actionClose)] {
                    showPopupLayer(true);
                    openMemberPanel(member);
                    ActionExtension::SafeCall(actionClose);
                });
}

void UIDialogReceiveItem::showSkillUp(const ReceiveResult& result, Action actionClose) {
    // A bank that fails to come leaves the member silent; the box goes on all the same.
    auto next = std::make_shared<Action>(std::move(actionClose));
    Core::Manager::SoundManager::DownLoadVoice(
        result.MemberId, [next] { ActionExtension::SafeCall(*next); }, [next] { ActionExtension::SafeCall(*next); });
}

void UIDialogReceiveItem::showSkillTicket(const ReceiveResult& result, const Action& actionClose) {
    const auto member = receivedMember(result.MemberId);
    PresentBoxSkillTicketView::ClassData data;
    data.ItemId = result.ItemId.empty() ? 0 : result.ItemId.front();
    data.ItemName = result.Name.empty() ? std::string() : result.Name.front();
    data.MemberId = result.MemberId;
    data.CostumeId = member->CostumeId();
    data.MemberName = member->PersonalName() + "\n" + member->CostumeName();
    PresentBoxSkillTicketController::Open(data);
    ActionExtension::SafeCall(actionClose);
}

void UIDialogReceiveItem::showItems(const ReceiveResult& result, Action actionClose) {
    UIPopupFramePrefab::ClassData frame;
    frame.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    frame.actionClose = actionClose;
    frame.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    const UIPopupFramePrefab* shown = PresentBoxPopup::Open(PrefabPath, std::move(frame), [&result](Engine::SceneObject& contents) {
        auto* dialog = contents.GetComponent<UIDialogReceiveItem>();
        if (!dialog || !dialog->view || !dialog->view->itemRoot || !dialog->view->itemPrefab) {
            return false;
        }
        UIDialogReceiveItemView& view = *dialog->view;
        if (view.attention) {
            view.attention->SetActive(result.State == ReceiveState::SomeReceive);
        }
        for (std::size_t k = 0; k < result.Name.size() && k < result.Quantity.size(); ++k) {
            if (result.Name[k].empty()) {
                continue;
            }
            Engine::SceneObject* line = view.itemPrefab->Instantiate(view.itemRoot.Get());
            if (auto* item = line->GetComponent<ReceivedPresentItem>()) {
                item->SetText(result.Name[k], result.Quantity[k]);
            }
        }
        return true;
    });
    // A list that cannot show must not hold the box: it goes on as if the list had closed.
    if (!shown) {
        ActionExtension::SafeCall(actionClose);
    }
}

}  // namespace Brevant::UI::PresentBox
