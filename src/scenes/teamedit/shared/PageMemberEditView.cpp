/*
 * Makes the member editing's slots once from a template, then copies the team view's slots into
 * them on every SetUI. InitDrag reaches only slots that exist, so SetUI has to run first.
 */
#include "scenes/teamedit/shared/PageMemberEditView.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::TeamEdit {
void PageMemberEditView::SetUI(const std::vector<Engine::Ref<UITeamEditMember>>& teamSlots) {
    // Without a template or a parent the list stays empty and the loop below does nothing.
    if (memberUiList.empty() && objTamMemberPrefab && transMemberParent) {
        for (std::size_t i = 0; i < SlotNum; ++i) {
            Engine::SceneObject* made = objTamMemberPrefab->Instantiate(transMemberParent.Get());
            made->SetName("EditMember" + std::to_string(i));
            Engine::LayoutRect::Ensure(made)->SetAnchoredPosition(slotPositions[i]);
            memberUiList.emplace_back(made->GetComponent<UITeamEditMember>());
        }
    }
    for (std::size_t i = 0; i < memberUiList.size(); ++i) {
        // Own slot 0 shows team slot 1 and own slot 1 shows team slot 0, the leader.
        const auto source = static_cast<std::size_t>(SourceOf[i]);
        UITeamEditMember* own = memberUiList[i].Get();
        const UITeamEditMember* from = source < teamSlots.size() ? teamSlots[source].Get() : nullptr;
        if (!own || !from) {
            continue;
        }
        // Passing the source's MemberIndex instead of i makes a drag or drop here name the
        // position in the team.
        own->Init(from->MemberIndex, nullptr, from->IsCenter());
        own->SetInfo(from->ShownMember(), true, from->Bonus());
        own->SetUICard(from->UserCard(), from->TeamNo(), from->PositionId(), from->ShownMember());
        own->SetActiveMemberStatus(true);
    }
}

void PageMemberEditView::InitDrag(const UITeamEditMember::CreateDragging& dragStart) {
    for (const Engine::Ref<UITeamEditMember>& slot : memberUiList) {
        if (slot) {
            slot->InitDrag(dragStart, true);
        }
    }
}

}  // namespace Brevant::Scenes::TeamEdit
