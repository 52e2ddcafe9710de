/*
 * Shows what the mini-event model computes: texts, pictures, the gauge value and the entry, exit
 * and got animations. The animation calls take a callback and report back through it, which is how
 * the model moves from one state to the next. IsMoving is raised here and read by the controller
 * to hold back the close button.
 */
#include "scenes/result/minievent/UIMiniEventView.h"

#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/result/PictureInto.h"
#include "storage/master/MemberMasterTables.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::GameResult::MiniEvent {
namespace {

using Extensions::ActionExtension;
using Extensions::LongExtension;

}  // namespace

void UIMiniEventView::Init(std::int32_t eventId, std::uint64_t score) {
    UI::SetTextIfPresent(currentScoreText, LongExtension::ToCammaSeparated(score));
    PictureInto(eventLogo, UI::TextureType::SpEventImage, eventId);
}

void UIMiniEventView::SetScore(std::uint64_t remaining, float ratio) {
    UI::SetTextIfPresent(remainedScoreText,
            Localizer::LocalizeUtil::GetString("MissionData_0002", LongExtension::ToCammaSeparated(remaining)));
    if (sliderScore) {
        sliderScore->SetValue(ratio);
    }
}

void UIMiniEventView::ReplaceItem(const Data::TypeMap::MasterData::ItemMst& item, std::int32_t count) {
    PictureInto(rewardIcon, UI::TextureType::ItemIcon, item.itemMstId);
    setNameAndReward(item.itemName, count);
}

void UIMiniEventView::ReplaceMember(const Data::TypeMap::MasterData::MemberMst& member, std::int32_t count) {
    PictureInto(rewardIcon, UI::TextureType::SprawlPict, member.memberMstId);
    PictureInto(rewardBg, UI::TextureType::CostumeImage, member.costumeMstId);
    const auto& personals = Data::TypeMap::MasterData::MemberMasterTables::Current().personals;
    const auto personal = personals.GetSingleData(member.personalMstId);
    // A member without a personal row gets an empty name; the count still shows.
    setNameAndReward(personal ? personal->personalName : std::string(), count);
}

void UIMiniEventView::setNameAndReward(const std::string& name, std::int32_t count) {
    UI::SetTextIfPresent(textItemName, name);
    UI::SetTextIfPresent(rewardNum, Localizer::LocalizeUtil::GetString("PreGame_0016", count));
}

void UIMiniEventView::MoveIn(Action onFinish) {
    IsMoving = true;
    // onFinish runs even when the view has gone, so a caller has to check its own references, as
    // the model does with its alive copy.
    PlayEnter([self = Engine::Ref<UIMiniEventView>(this), onFinish = std::move(onFinish)] {
        if (self) {
            self->IsMoving = false;
        }
        ActionExtension::SafeCall(onFinish);
    });
}

void UIMiniEventView::MoveOut(Action onFinish) {
    // Stays set after the exit; of the methods here only MoveIn's callback clears it.
    IsMoving = true;
    PlayExit(std::move(onFinish));
}

void UIMiniEventView::PlayGotItemAnimation(Action onEnd) {
    if (gotAnim) {
        gotAnim->SetBool(GotFlag, true);
    }
    StartRoutine(playGotItemAnimationCoroutine(Engine::Ref<UIMiniEventView>(this), std::move(onEnd)));
}

// Static, with the view passed as a Ref, so the coroutine frame holds a reference it can test
// after each yield. When the view is gone the wait ends and onEnd still runs.
Engine::Routine UIMiniEventView::playGotItemAnimationCoroutine(Engine::Ref<UIMiniEventView> self, Action onEnd) {
    do {
        // Yields before the first check, because right after SetBool the animator may still report
        // Idle and the wait would end at once.
        co_yield nullptr;
    } while (self && self->gotAnim && !self->gotAnim->GetCurrentState(0).IsName(IdleState));
    ActionExtension::SafeCall(onEnd);
}

Engine::Vec3 UIMiniEventView::LocalPosition() const {
    return canvasGroup ? canvasGroup->GetTransform()->LocalPosition() : Engine::Vec3{};
}

void UIMiniEventView::SetLocalPosition(Engine::Vec3 position) {
    if (canvasGroup) {
        canvasGroup->GetTransform()->SetLocalPosition(position);
    }
}

}  // namespace Brevant::Scenes::GameResult::MiniEvent
