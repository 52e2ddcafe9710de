/*
 * Lays out a team's slots, team icons and skill and bonus texts, and routes input from them. Init
 * makes and wires the slots, and MakeListIcon needs the controller that Init stores. SetUnit and
 * UpdateMember then push a Unit into the slots and the shared texts. Taps on members and cards go
 * on to the page, while a sideways drag over the view goes to the team controller as an arrow
 * press.
 */
#include "scenes/teamedit/shared/UITeamEditTeamView.h"

#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/Member.h"
#include "player/TeamBonus.h"
#include "scenes/teamedit/memberlist/DragTapEventSender.h"
#include "scenes/teamedit/shared/PageTeamEditController.h"
#include "scenes/teamedit/shared/UITeamEditTeamController.h"
#include "scenes/teamedit/shared/UITeamEditTeamListIcon.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using App::ClientData::Member;
using App::ClientData::TeamBonus;
using App::ClientData::Unit;

// The result refers to the unit's own list, so it must not outlive the unit. Any position other
// than the two supports gives the leader's cards.
const Unit::CardList& cardsOf(const Unit& unit, std::int32_t position) {
    switch (position) {
        case Unit::IndexSupport1:
            return unit.Support1UserCard;
        case Unit::IndexSupport2:
            return unit.Support2UserCard;
        default:
            return unit.LeaderUserCard;
    }
}

// A team short of a member has no bonus.
TeamBonus bonusOf(const Unit& unit) {
    std::vector<Member*> members(unit.Members.begin(), unit.Members.end());
    for (const Member* member : members) {
        if (!member) {
            return TeamBonus({});
        }
    }
    return TeamBonus(members);
}

}  // namespace

void UITeamEditTeamView::Init(UITeamEditTeamController& owner, UITeamEditMember::OpenInfo openMemberInfo,
                              UITeamEditMember::CreateDragging dragStart) {
    contrroller = Engine::Ref<UITeamEditTeamController>(&owner);
    // Slots are made only while the list is empty, so a second Init wires the same slots again
    // instead of adding more. slotPositions needs an entry for each index below SLOT_MAX.
    if (memberUiList.empty() && objTamMemberPrefab && scrollRoot) {
        for (std::int32_t i = 0; i < SLOT_MAX; ++i) {
            Engine::SceneObject* made = objTamMemberPrefab->Instantiate(scrollRoot.Get());
            made->SetName("Member" + std::to_string(i));
            Engine::LayoutRect::Ensure(made)->SetAnchoredPosition(slotPositions[static_cast<std::size_t>(i)]);
            memberUiList.emplace_back(made->GetComponent<UITeamEditMember>());
        }
    }
    for (std::size_t i = 0; i < memberUiList.size(); ++i) {
        UITeamEditMember* slot = memberUiList[i].Get();
        if (!slot) {
            continue;
        }
        // The callbacks are copied, not moved, because every slot needs its own. Index 0 is the
        // centre slot, and InitDrag follows Init with false so that the tap Init installed stays.
        slot->Init(static_cast<std::int32_t>(i), openMemberInfo, i == 0);
        slot->InitDrag(dragStart, false);
        slot->InitView(this);
        slot->SetCardTapAction([self = Engine::Ref<UITeamEditTeamView>(this)](UITeamEditMember& tapped,
                                                                               std::int32_t card) {
            if (self) {
                self->OnClickCard(tapped, card);
            }
        });
    }
    if (memberDragSender) {
        memberDragSender->Init(nullptr, [self = Engine::Ref<UITeamEditTeamView>(this)](const Engine::PointerEventData&) {
            if (self) {
                self->OnDragMember();
            }
        });
    }
    // The save button starts hidden and waits for an EnableSaveBtn(true).
    EnableSaveBtn(false);
}

void UITeamEditTeamView::SetUnit(Unit& unit) {
    UI::SetTextIfPresent(teamNameTitle, Localizer::LocalizeUtil::GetString(TitleKey, unit.Id));
    UpdateMember(unit, false);
}

void UITeamEditTeamView::UpdateMember(Unit& unit, bool withJump) {
    if (const Member* leader = unit.Leader()) {
        updateCenterSkill(*leader);
        updateSpecialSkill(unit);
    }
    // The bonus is worked out once, so the slots' scores and the bonus block rest on the same
    // value.
    const TeamBonus bonus = bonusOf(unit);
    for (std::size_t i = 0; i < memberUiList.size(); ++i) {
        if (UITeamEditMember* slot = memberUiList[i].Get()) {
            const auto position = static_cast<std::int32_t>(i);
            // The slot index doubles as the member index, so the unit needs at least as many
            // members as there are slots.
            slot->SetInfo(unit.Members[i], withJump, bonus);
            slot->SetUICard(cardsOf(unit, position), unit.Id, position, unit.Members[i]);
        }
    }
    updateUnitInfo(unit.Members[0], bonus);
}

void UITeamEditTeamView::updateCenterSkill(const Member& leader) {
    const auto& skill = leader.ActiveSkill();
    UI::SetTextIfPresent(centerSkillLevelText, "Lv" + std::to_string(skill.CurrentLevel()));
    UI::SetTextIfPresent(centerSkillDescription, skill.Description());
    const auto effects = skill.EffectTexts();
    for (std::size_t i = 0; i < textEffects.size(); ++i) {
        if (!textEffects[i]) {
            continue;
        }
        // With two effects, the texts at index 0 and 1 are shown and later ones hidden; effects
        // beyond the last text are left out.
        const bool shown = i < effects.size();
        textEffects[i]->GetSceneObject()->SetActive(shown);
        if (shown) {
            textEffects[i]->SetText(effects[i].CreateText(""));
        }
    }
}

void UITeamEditTeamView::updateSpecialSkill(const Unit& unit) {
    const std::optional<App::ClientData::SpecialSkill> skill = unit.GetSpesialSkillCard();
    // A team without a special skill reads "Lv--" with an empty description, which clears the text
    // of the team shown before.
    UI::SetTextIfPresent(specialSkillLevelText, skill ? "Lv" + std::to_string(skill->CurrentLevel()) : std::string("Lv--"));
    UI::SetTextIfPresent(specialSkillDescription, skill ? skill->Description() : std::string());
}

void UITeamEditTeamView::updateUnitInfo(const Member* first, const TeamBonus& bonus) {
    using Group = Define::GameDefine::Group;
    // All three marks go off first and only those that apply come back, so none is left over from
    // the last team.
    UI::SetActiveIfPresent(iconGroup, false);
    UI::SetActiveIfPresent(objGrade, false);
    UI::SetActiveIfPresent(iconUnit, false);
    // When the whole team shares a group, grade or unit, the first member's value stands for
    // everyone's. A grade above maxClass or a unit id below 1 still gets no mark.
    if (first && bonus.sameGroup) {
        UI::SetActiveIfPresent(iconGroup, true);
        UI::SetTextIfPresent(textGroup, Define::GameDefine::GroupString(static_cast<Group>(first->GroupId())));
    }
    if (first && bonus.sameGrade && first->GradeId() <= maxClass) {
        UI::SetTextIfPresent(textGrade, Localizer::LocalizeUtil::GetString(GradeKey, first->GradeId()));
        UI::SetActiveIfPresent(objGrade, true);
    }
    if (first && bonus.sameUnit && first->UnitId() >= 1) {
        UI::SetActiveIfPresent(iconUnit, true);
    }
    UI::SetActiveIfPresent(objTeamBonusBlock, bonus.bonus > 0);
    UI::SetTextIfPresent(textTeamBonus, "+" + std::to_string(bonus.bonus) + "%");
}

void UITeamEditTeamView::MakeListIcon(std::int32_t teamNum) {
    // The row is built once; a later call with another teamNum leaves it as it is.
    if (!teamListIcons.empty() || !objListIconPrefab || !transListIconGrid || !contrroller) {
        return;
    }
    // Half the row's width to the left centres it on 0. With a step of 40 and five teams the icons
    // sit at -80, -40, 0, 40 and 80; a single icon sits at 0.
    const float first = -listIconStep * static_cast<float>(teamNum - 1) / 2.0f;
    for (std::int32_t no = 0; no < teamNum; ++no) {
        Engine::SceneObject* made = objListIconPrefab->Instantiate(transListIconGrid.Get());
        made->SetName("TeamIcon" + std::to_string(no));
        Engine::LayoutRect::Ensure(made)->SetAnchoredPosition({first + listIconStep * static_cast<float>(no), 0.0f});
        auto* icon = made->GetComponent<UITeamEditTeamListIcon>();
        icon->Init(*contrroller, no);
        teamListIcons.emplace_back(icon);
    }
}

void UITeamEditTeamView::SetListIcon(std::int32_t index) {
    for (const Engine::Ref<UITeamEditTeamListIcon>& icon : teamListIcons) {
        if (icon) {
            // Icons that do not match are switched off in the same pass, so an index outside the
            // row leaves none lit.
            icon->SetOn(icon->No() == index);
        }
    }
}

void UITeamEditTeamView::EnableSaveBtn(bool b) {
    UI::SetActiveIfPresent(objSaveBtn, b);
}

void UITeamEditTeamView::EnableTouch(bool b) {
    for (const Engine::Ref<UITeamEditMember>& slot : memberUiList) {
        if (slot) {
            // The slots test this flag when a tap or drag arrives, so their handlers stay
            // installed.
            slot->IsEnableTouch = b;
        }
    }
}

void UITeamEditTeamView::SupportSkillDisp(bool disp) {
    for (const Engine::Ref<UITeamEditMember>& slot : memberUiList) {
        if (slot) {
            slot->SupportSkillDisp(disp);
        }
    }
}

void UITeamEditTeamView::OnClickMember(UITeamEditMember& slot) {
    if (pageController) {
        pageController->OnClickTeamMember(slot);
    }
}

// The page is told which slot was tapped, not which of its cards.
void UITeamEditTeamView::OnClickCard(UITeamEditMember& slot, std::int32_t) {
    if (pageController) {
        pageController->OnClickCard(slot);
    }
}

void UITeamEditTeamView::OnDragMember() {
    if (!contrroller || !memberDragSender || Engine::Input::TouchCount() == 0) {
        return;
    }
    // Only the side matters, not the distance. A touch that began at x 300 and is now at 220 asks
    // for the next team, at 360 for the one before. Further drag events during the slide have no
    // effect, as the controller's arrows check for a running one.
    if (Engine::Input::GetTouch(0).x <= memberDragSender->TouchStartPoint().x) {
        contrroller->OnClickArrorwRight();
    } else {
        contrroller->OnClickArrorwLeft();
    }
}

}  // namespace Brevant::Scenes::TeamEdit
