/*
 * Draws one member slot and turns presses on it into callbacks. SetInfo fills the member's texts
 * and SetUICard spreads the cards over the three places. Member taps go to the view, drags to the
 * callback from InitDrag, card taps to the one from SetCardTapAction, and OnUpdate times the long
 * press. Init comes before InitDrag, which may replace the handlers Init installs. The member is a
 * bare pointer and must outlive its stay in the slot.
 */
#include "scenes/teamedit/shared/UITeamEditMember.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/Member.h"
#include "player/TeamBonus.h"
#include "scenes/teamedit/memberlist/DragTapEventSender.h"
#include "scenes/teamedit/shared/UITeamEditMemberCard.h"
#include "scenes/teamedit/shared/UITeamEditTeamView.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using Define::GameDefine;

// The character's name as a slot shows it: no spaces of either width.
std::string compactName(std::string name) {
    // Erasing by gap.size() removes all three bytes of the wide space together. The search resumes
    // at the erased position, so a second space right behind the first goes too.
    for (const std::string_view gap : {std::string_view(" "), std::string_view("\xE3\x80\x80")}) {
        for (std::size_t at = name.find(gap); at != std::string::npos; at = name.find(gap, at)) {
            name.erase(at, gap.size());
        }
    }
    return name;
}

}  // namespace

// CalcTeamBonus gives only the part added on top. At 0 percent a score of 1200 comes back as
// {false, 1200} without that call.
UITeamEditMember::Score UITeamEditMember::ScoreFor(std::int32_t score, std::int32_t bonusPercent) {
    if (bonusPercent < 1) {
        return {false, score};
    }
    return {true, score + App::ClientData::TeamBonus::CalcTeamBonus(score, bonusPercent)};
}

// The pointers are borrowed and good only while the list keeps its cards. Slot id 3 lands at index
// 2, ids 0 and 4 are skipped, and of two cards with the same id the later one wins. A null list
// gives three null entries.
UITeamEditMember::CardSlots UITeamEditMember::CardsBySlot(const App::ClientData::Unit::CardList& cards) {
    CardSlots slots{};
    if (!cards) {
        return slots;
    }
    for (const auto& card : *cards) {
        if (card && card->slotId >= 1 && card->slotId <= CardSlotNum) {
            slots[static_cast<std::size_t>(card->slotId - 1)] = card.get();
        }
    }
    return slots;
}

void UITeamEditMember::Init(std::int32_t memberIndex, OpenInfo delegateOpenMemberInfo, bool center) {
    MemberIndex = memberIndex;
    IsEnableTouch = true;
    isCenter = center;
    onOpenMemberInfo = std::move(delegateOpenMemberInfo);
    InitTap();
}

void UITeamEditMember::InitTap() {
    if (touchEventSender) {
        // The handlers read onDrag and view when they run, so InitDrag and InitView may set those
        // after this call.
        const Engine::Ref<UITeamEditMember> self(this);
        touchEventSender->Init(
            [self] {
                if (self) {
                    self->onTap();
                }
            },
            [self](const Engine::PointerEventData&) {
                if (self) {
                    self->onDragMember();
                }
            });
    }
    initCards();
}

void UITeamEditMember::InitDrag(CreateDragging delegateCreateDraggingUnit, bool isTapNull) {
    onDrag = std::move(delegateCreateDraggingUnit);
    // While the tap stays, storing the callback is enough, because the drag handler from InitTap
    // reads it at drag time.
    if (!isTapNull) {
        return;
    }
    if (touchEventSender) {
        touchEventSender->Init(nullptr, [self = Engine::Ref<UITeamEditMember>(this)](const Engine::PointerEventData&) {
            if (self) {
                self->onDragMember();
            }
        });
    }
}

void UITeamEditMember::InitView(UITeamEditTeamView* tapView) {
    view = Engine::Ref<UITeamEditTeamView>(tapView);
}

void UITeamEditMember::initCards() {
    // InitTap and SetUICard both come through here; the flag keeps a repeated Init from writing
    // "---" over a skill name already on show.
    if (isInitCard) {
        return;
    }
    isInitCard = true;
    for (std::int32_t i = 0; i < CardSlotNum; ++i) {
        const Engine::Ref<UITeamEditMemberCard>& card = teamCards[static_cast<std::size_t>(i)];
        if (!card) {
            continue;
        }
        card->SetSender(
            [self = Engine::Ref<UITeamEditMember>(this), i] {
                if (self && self->actionCardTap) {
                    self->actionCardTap(*self, i);
                }
            },
            nullptr);
        card->SetUISkill(NoCardText);
    }
}

// The jump belongs to the member's model, which the slot does not show yet.
void UITeamEditMember::SetInfo(Member* shown, bool /*withJump*/, const App::ClientData::TeamBonus& bonus) {
    member = shown;
    teamBonus = bonus;
    MemberId = shown ? shown->MemberId() : 0;
    UI::SetActiveIfPresent(objMemberStatus, shown != nullptr);
    UI::SetActiveIfPresent(centerBG, isCenter);
    UI::SetActiveIfPresent(objSuppoBg, !isCenter);
    if (!shown) {
        return;
    }
    UI::SetTextIfPresent(nameText, compactName(shown->PersonalName()));
    if (nameText) {
        Engine::TextStyle style = nameText->Style();
        style.color = GameDefine::PersonalColor(static_cast<GameDefine::Personal>(shown->PersonalId()));
        nameText->SetStyle(style);
    }
    UI::SetTextIfPresent(levelText, Localizer::LocalizeUtil::GetString("Common_Lv", shown->Growth().Level));
    const Score score = ScoreFor(shown->CurrentScore(), bonus.bonus);
    if (scoreText) {
        scoreText->SetText(std::to_string(shown->CurrentScore()));
        scoreText->GetSceneObject()->SetActive(!score.bonusShown);
    }
    if (scoreBonusText) {
        scoreBonusText->SetText(std::to_string(score.shown));
        scoreBonusText->GetSceneObject()->SetActive(score.bonusShown);
        auto* tween = scoreBonusText->GetSceneObject()->GetComponent<Engine::TweenPlayer>();
        if (tween && score.bonusShown) {
            // Rewinding first makes the tween play from its start at each redraw with a bonus.
            tween->Reset();
            tween->PlayForward();
        }
    }
    const auto& skill = shown->PassiveSkill();
    UI::SetTextIfPresent(skillText, skill.Name());
    UI::SetTextIfPresent(skillLevelText, Localizer::LocalizeUtil::GetString("Common_Lv", skill.CurrentLevel()));
}

void UITeamEditMember::SetUICard(const App::ClientData::Unit::CardList& cards, std::int32_t team,
                                 std::int32_t position, const Member* currentMember) {
    initCards();
    userCards = cards;
    teamNo = team;
    positionId = position;
    UI::SetTextIfPresent(textSuppoName, "サポート" + std::to_string(position));
    // Every place is emptied first, so one without a card in this list does not keep the card
    // shown before.
    for (std::size_t i = 0; i < teamCards.size(); ++i) {
        if (teamCards[i]) {
            teamCards[i]->SetActive(false);
            teamCards[i]->SetUISkill(NoCardText);
            teamCards[i]->SetActiveSS(isCenter && i == 0);
        }
    }
    const CardSlots bySlot = CardsBySlot(cards);
    for (std::size_t i = 0; i < bySlot.size(); ++i) {
        const App::ClientData::UserCard* card = bySlot[i];
        if (!card || !teamCards[i]) {
            continue;
        }
        std::shared_ptr<const App::ClientData::UserCard> shared;
        // CardsBySlot hands out bare pointers but the card data takes a shared one, so the owning
        // entry is found again by address. The list is not null here, since a null list yields no
        // card.
        for (const auto& held : *cards) {
            if (held.get() == card) {
                shared = held;
            }
        }
        UITeamEditMemberCard::ClassData data;
        data.CardData = UI::CardBasePrefab::ClassData(shared, currentMember);
        data.hasCard = true;
        data.Score = card->score;
        data.ScoreUp = static_cast<std::int32_t>(card->CalcPersonalFitScore(currentMember));
        data.SelectNo = card->slotId;
        data.positionId = position;
        data.teamNo = team;
        data.userCardId = card->userCardId;
        data.slotId = card->slotId - 1;
        teamCards[i]->SetUI(data);
    }
}

void UITeamEditMember::SetActiveMemberStatus(bool isActive) {
    // Without a member the status stays hidden even when asked for; the card skill names follow
    // isActive alone.
    UI::SetActiveIfPresent(objMemberStatus, isActive && member);
    for (const Engine::Ref<UITeamEditMemberCard>& card : teamCards) {
        if (card) {
            card->SetActiveSkill(!isActive);
        }
    }
}

void UITeamEditMember::SupportSkillDisp(bool disp) {
    UI::SetActiveIfPresent(skillObject, disp);
}

void UITeamEditMember::onTap() {
    if (member && IsEnableTouch && view) {
        view->OnClickMember(*this);
    }
}

void UITeamEditMember::onDragMember() {
    if (!IsEnableTouch || !onDrag || !member) {
        return;
    }
    const Engine::Vec3 at = GetTransform()->Position();
    onDrag(*member, {at.x, at.y}, MemberIndex, nullptr);
}

void UITeamEditMember::OnUpdate() {
    StepLongPress(Engine::Time::DeltaTime());
}

// Time adds up while the touch is held and starts over at release or after firing. With the
// default 0.5 and frames of 0.2 the sums run 0.2, 0.4, 0.6: the third frame fires, and holding on
// fires again three frames later.
void UITeamEditMember::StepLongPress(float deltaTime) {
    if (!touchEventSender || !touchEventSender->IsHolding()) {
        fTapTimeCalc = 0.0f;
        return;
    }
    fTapTimeCalc += deltaTime;
    if (fTapTimeCalc <= fLongTapTime || Engine::Input::TouchCount() == 0) {
        return;
    }
    const Engine::Touch pointer = Engine::Input::GetTouch(0);
    const Engine::Vec2 start = touchEventSender->TouchStartPoint();
    // With the default limit of 15, an offset of 9 by 12 is exactly 15 and still counts as held
    // still. Beyond the limit the timer is kept, so a finger that comes back can fire at the next
    // step.
    if (std::hypot(pointer.x - start.x, pointer.y - start.y) > fLongTapPosDistance) {
        return;
    }
    fTapTimeCalc = 0.0f;
    if (onOpenMemberInfo) {
        // An empty slot reports -1 here, although its MemberId is 0.
        onOpenMemberInfo(member ? member->MemberId() : -1);
    }
}

void UITeamEditMember::OnDestroy() {
    onOpenMemberInfo = nullptr;
    onDrag = nullptr;
    actionCardTap = nullptr;
}

}  // namespace Brevant::Scenes::TeamEdit
