/*
 * Builds a fixed number of cells and one costume picture from templates, then refills them in
 * place. The templates have to be set before CreateChildren, and SetMembers has no cells to fill
 * until it has run. Touch, drag type and dragging look are passed on to the cells, which keep that
 * state themselves.
 */
#include "scenes/teamedit/memberlist/UIMemberRoot.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "player/DataManager.h"
#include "scenes/teamedit/memberlist/UIMemberElementCostume.h"

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

void UIMemberRoot::destroyChildren() {
    for (const auto& child : children) {
        if (child) {
            child->Dispose();
        }
    }
    // Emptying the row after disposal makes a second call harmless, as when the row is rebuilt and
    // later destroyed.
    children.clear();
    if (costumeIcon) {
        costumeIcon->Dispose();
    }
    costumeIcon = nullptr;
}

void UIMemberRoot::CreateChildren(std::int32_t count, App::PreGame::TouchEventSender* touchEventSender,
                                  UIMemberElement::OpenInfo delegateOpenMemberInfo,
                                  UIMemberElement::CreateDragging delegateCreateDraggingUnit,
                                  UIMemberElement::OpenInfo delegateOpenMemberInfoMust) {
    destroyChildren();
    if (costumeTemplate) {
        costumeIcon = costumeTemplate->Instantiate(GetTransform())->GetComponent<UIMemberElementCostume>();
    }
    if (!elementTemplate) {
        return;
    }
    children.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        auto* cell = elementTemplate->Instantiate(GetTransform())->GetComponent<UIMemberElement>();
        // The delegates are copied for each cell; moving them would leave every cell after the
        // first with empty ones.
        cell->Init(touchEventSender, delegateOpenMemberInfo, delegateCreateDraggingUnit, delegateOpenMemberInfoMust);
        children.emplace_back(cell);
    }
}

void UIMemberRoot::SetMembers(const App::PreGame::MemberSort& sort,
                              const std::vector<UIMemberScrollListModel::Pair>& members, bool isDispCostumeIcon) {
    const auto boosts = Core::Manager::DataManager::Instance().GetMissions().GetActiveEventBoosts();
    if (costumeIcon) {
        // The test for an empty page also guards the front() below.
        const bool shown = isDispCostumeIcon && !members.empty();
        costumeIcon->GetSceneObject()->SetActive(shown);
        if (shown) {
            costumeIcon->SetUI(*members.front().member);
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With ten cells and seven entries, cells 0 to 6 are filled and 7 to 9 emptied; entries
        // beyond the last cell are not drawn.
        if (i < members.size()) {
            const auto& entry = members[i];
            // Passing false for isForceHave lets unowned members take the unowned look. The boosts
            // are read only during the call, so a local is enough.
            children[i]->SetMember(sort, &boosts, entry.member, entry.isUnitMember, false, entry.positionNo);
        } else {
            children[i]->Active(false);
        }
    }
}

void UIMemberRoot::EnableTouch(bool isEnable) {
    for (const auto& child : children) {
        child->SetIsEnableTouch(isEnable);
    }
}

void UIMemberRoot::SetDragType(bool isHorizon) {
    for (const auto& child : children) {
        child->SetDragtype(isHorizon);
    }
}

void UIMemberRoot::ResetDraggingState(const App::ClientData::Member& member) {
    for (const auto& child : children) {
        // An empty cell matches no id, so it is passed over.
        if (child->IsMatchId(member.MemberId())) {
            child->ResetDraggingState();
        }
    }
}

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
