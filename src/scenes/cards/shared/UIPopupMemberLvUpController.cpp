/*
 * Runs the popup that spends level-up tickets on a member, and tells which faces and voices a
 * growth unlocked. Each ticket count chosen is previewed through the logic, which remembers it,
 * and the confirm sends that remembered count. The answer updates the player's member list, and a
 * copy of the grown member goes to the caller, the logic and the view, so the popup can go on from
 * the new level. The face and voice checks are static and work on any two lists of members before
 * and after, with the face dialog first and the voice popup after it.
 */
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "assets/soundmanager/SoundManager.h"
#include "ui/popup/UIPopupController.h"
#include "scenes/result/shared/UIPopupMemberNewVoiceController.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Scenes::Cards {
namespace {

using Localizer::LocalizeUtil;
using NewVoiceRow = GameResult::ExpGainMember::UIPopupMemberNewVoiceView::ClassData;

constexpr std::array<std::int32_t, 3> FaceLevels{20, 30, 40};

using Cue = Define::SoundDefine::VoiceCuePreset;
struct VoiceLevel {
    std::int32_t level;
    Cue cue;
};
// Tested in this order; a member gets one row, for the first level it passed, named by its group.
constexpr std::array<VoiceLevel, 3> VoiceLevels{{{5, Cue::CvComboA}, {15, Cue::CvScoreA}, {10, Cue::CvGoldA}}};

// True only when the growth crosses the level: 19 to 20 passes 20, while 20 to 25 does not, so an
// unlock is not told again.
bool passed(const App::ClientData::Member& before, const App::ClientData::Member& after, std::int32_t level) {
    return before.Growth().Level < level && after.Growth().Level >= level;
}

// Pairs the lists by index, so both must hold the members in the same order; null entries and the
// tail of the longer list are skipped.
template <class Test>
void forEachGrown(const UIPopupMemberLvUpController::MemberList& before,
                  const UIPopupMemberLvUpController::MemberList& after, Test&& test) {
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i] && after[i]) {
            test(*before[i], *after[i]);
        }
    }
}

}  // namespace

// One callback shared by all instances of the popup; each Create replaces it.
UIPopupMemberLvUpController::ActionUpdate& UIPopupMemberLvUpController::actionUpdate() {
    static ActionUpdate action;
    return action;
}

UIPopupMemberLvUpController* UIPopupMemberLvUpController::Create(std::shared_ptr<Logic> shown,
                                                                 ActionUpdate actionYes) {
    actionUpdate() = std::move(actionYes);
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(Path);
    const Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    if (!shown || !content || !popups) {
        Debug::LogWarning(std::string("UIPopupMemberLvUpController: no ") +
                          (!shown ? "member" : !content ? Path : "popup layer"));
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupMemberLvUpController>();
    if (!popup || !popup->view) {
        Debug::LogWarning(std::string("UIPopupMemberLvUpController: unusable ") + Path);
        Engine::Destroy(contents);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString(TitleKey);
    data.strButtonYes = LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = contents;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    // Yes leaves the popup open, so that more tickets can be spent once the answer has refreshed
    // it.
    data.IsYesToClose = false;
    // The reference is tested at the press, as the popup may be gone by then.
    data.actionYes = [self = Engine::Ref<UIPopupMemberLvUpController>(popup)] {
        if (self) {
            self->OnClickOK();
        }
    };
    if (!popups->OpenPopup(std::move(data))) {
        return nullptr;
    }
    popup->init(std::move(shown));
    return popup;
}

// A preview of zero tickets gives the member's present state, kept as the baseline the later
// previews are compared with. The view gets its controller before its own Init.
void UIPopupMemberLvUpController::init(std::shared_ptr<Logic> shown) {
    logic = std::move(shown);
    defaultStatus = logic->GetTicketLevelUpInfo(0);
    view->controller = this;
    view->Init(logic, defaultStatus);
}

// Besides drawing the preview, this decides what a confirm will spend, because
// GetTicketLevelUpInfo stores the count.
void UIPopupMemberLvUpController::UpdateLevelUpInfo(std::int32_t ticketCount) {
    if (!logic) {
        return;
    }
    const App::ClientData::TicketLevelUpStats stats = logic->GetTicketLevelUpInfo(ticketCount);
    const App::ClientData::Member& member = *logic->Member();
    // At the cap there is no next level to measure against, so the gauge is simply drawn full and
    // no further ticket can be added.
    if (Logic::IsCapped(stats)) {
        view->SetUIScoreBefore(member.CurrentScore(), 0.0f);
        view->SetUIScoreAfter(member.GetLevelScore(stats.MaxLevel), 1.0f);
        view->SetUILevelAfter(stats.MaxLevel);
        view->SetPlusButtonInteractable(false);
        return;
    }
    // A level that needs no experience counts as full, which also avoids a division by zero; 30 of
    // 120 gives 0.25.
    const auto ratio = [](std::int32_t remain, std::int32_t need) {
        return need > 0 ? static_cast<float>(remain) / static_cast<float>(need) : 1.0f;
    };
    // The member's present progress belongs to its present level only. With 30 of 120 at level 12,
    // a preview still at 12 keeps 0.25 as its starting part, while one that reaches 13 starts from
    // an empty gauge.
    const float before = defaultStatus.CurrentLevel == stats.NextLevel
                             ? ratio(defaultStatus.RemainExp, defaultStatus.NextLevelExp)
                             : 0.0f;
    view->SetUIScoreBefore(member.CurrentScore(), before);
    view->SetUIScoreAfter(member.GetLevelScore(stats.NextLevel), ratio(stats.RemainExp, stats.NextLevelExp));
    view->SetUILevelAfter(stats.NextLevel);
}

void UIPopupMemberLvUpController::OnClickMinusTicket(std::int32_t ticketCount) {
    if (ticketCount < 1) {
        if (logic) {
            // Called only to set the remembered count back to zero; otherwise a confirm would
            // still send the count of the last preview.
            logic->GetTicketLevelUpInfo(0);
        }
        view->SetInitStatus();
        return;
    }
    UpdateLevelUpInfo(ticketCount);
}

void UIPopupMemberLvUpController::OnClickOK() {
    if (!logic) {
        return;
    }
    // Copied before the request, since the face and voice check needs the level from before the
    // growth.
    const std::shared_ptr<App::ClientData::Member> before(logic->Member()->Clone());
    view->PlayUpDirection(false);
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeGaugeUp);
    // A failed request brings no answer, so onLevelUp does not run and the member stays as it was.
    // The reference covers a popup closed while waiting.
    logic->TransmitMemberLevelUp([self = Engine::Ref<UIPopupMemberLvUpController>(this), before](const auto& answer) {
        if (self) {
            self->onLevelUp(*before, answer);
        }
    });
}

void UIPopupMemberLvUpController::onLevelUp(const App::ClientData::Member& before,
                                            const Logic::MemberLevelUpRes& answer) {
    const auto& result = answer.useMemberLevelUpTicket;
    if (result.isLevelUp) {
        view->PlayUpDirection(true);
        Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeLevelUp);
    }
    auto& members = Core::Manager::DataManager::Instance().MemberList();
    if (!result.member.empty()) {
        // Has to precede the lookup below, so that the copy taken there carries the new growth.
        members.UpdateGameResult(result.member);
    }
    if (const App::ClientData::Member* owned = members.FindById(logic->MemberId()); owned && !result.member.empty()) {
        // The caller and the logic share this copy instead of the entry owned by the member list.
        const std::shared_ptr<App::ClientData::Member> grown(owned->Clone());
        CheckNewFace({std::shared_ptr<App::ClientData::Member>(before.Clone())}, {grown}, nullptr);
        if (actionUpdate()) {
            actionUpdate()(grown);
        }
        // The logic must hold the grown member before the zero preview, which then gives the new
        // baseline and clears the spent ticket count.
        logic->SetMember(grown);
        defaultStatus = logic->GetTicketLevelUpInfo(0);
        view->Init(logic, defaultStatus);
    }
    // Sent for every answer, even one that brought no member back.
    ActionLevelUp.Emit();
}

void UIPopupMemberLvUpController::OnDestroy() {
    // An empty signal takes the old one's place, which drops its listeners.
    ActionLevelUp = Engine::Signal<>();
}

// Lists the members that reached a new face in one dialog, then goes on to the voices when it is
// closed. The continuation copies both lists, because it can run long after the caller's own are
// gone.
void UIPopupMemberLvUpController::CheckNewFace(const MemberList& before, const MemberList& after,
                                               Action onFinished) {
    std::string list;
    forEachGrown(before, after,
                 [&list](const App::ClientData::Member& was, const App::ClientData::Member& is) {
                     for (std::int32_t level : FaceLevels) {
                         // A member is listed once however many levels it crossed: 19 to 31 passes
                         // both 20 and 30 but adds a single line.
                         if (passed(was, is, level)) {
                             list += is.PersonalName() + "(" + is.CostumeName() + ")\n";
                             return;
                         }
                     }
                 });
    auto voices = [before, after, onFinished = std::move(onFinished)] {
        CheckNewVoice(before, after, onFinished);
    };
    // With no new face the dialog is left out and the voices follow at once, so onFinished is
    // still reached.
    if (list.empty()) {
        voices();
        return;
    }
    UI::UIDialogOk::Open(LocalizeUtil::GetString("UnitEdit_0034", list), std::move(voices));
}

void UIPopupMemberLvUpController::CheckNewVoice(const MemberList& before, const MemberList& after,
                                                Action onFinished) {
    std::vector<NewVoiceRow> rows;
    forEachGrown(
        before, after, [&rows](const App::ClientData::Member& was, const App::ClientData::Member& is) {
            for (const VoiceLevel& voice : VoiceLevels) {
                // The table's order decides, not the height of the level: growing from 9 to 15
                // passes both 15 and 10, and gives the row for 15 because it is tested first.
                if (passed(was, is, voice.level)) {
                    rows.push_back({is.MemberId(), LocalizeUtil::GetString("UnitEdit_0035", Define::SoundDefine::GetCunNameString(voice.cue))});
                    return;
                }
            }
        });
    // Once the voice popup opens, onFinished is left to it; with no rows, or when it fails to
    // open, it is called here so the caller's flow goes on. It is passed without a move to stay
    // usable for that.
    if (rows.empty() ||
        !GameResult::ExpGainMember::UIPopupMemberNewVoiceController::Open(std::move(rows), onFinished)) {
        if (onFinished) {
            onFinished();
        }
    }
}

}  // namespace Brevant::Scenes::Cards
