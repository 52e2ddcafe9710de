/*
 * Lists event bonuses as rows under a team part and a helper part, and hides each part that has no
 * bonus to list.
 */
#include "scenes/result/events/EventBonusGrid.h"

#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::Scenes::GameResult {

using UI::SetActiveIfPresent;

namespace {

void addBonusRow(const std::shared_ptr<Engine::Template>& rowTemplate, const Engine::Ref<Engine::SceneObject>& grid,
                 const EventBonusGrid::Bonus& bonus, const EventBonusGrid::Lookup& lookup, bool isHelper) {
    if (!rowTemplate || !grid) {
        return;
    }
    Engine::SceneObject* made = rowTemplate->Instantiate(grid->GetTransform(), true);
    if (auto* row = made->GetComponent<UIEventBonusRow>()) {
        // An empty lookup counts as no effect found; the row is made all the same.
        row->SetUI(bonus.memberMstId, lookup ? lookup(bonus.memberMstId) : std::nullopt, isHelper);
    }
}

}  // namespace

// Rows are added and none removed, so a second call on the same grid appends to the rows of the
// first.
bool EventBonusGrid::SetUIMember(const std::vector<Bonus>& members, const std::optional<Bonus>& helper,
                                 const Lookup& lookup) const {
    SetActiveIfPresent(transBonusGridTeam, !members.empty());
    for (const Bonus& member : members) {
        addBonusRow(objListBonusPreab, transBonusGridTeam, member, lookup, false);
    }
    SetActiveIfPresent(transBonusGridHelper, helper.has_value());
    // Two members and a helper give three rows with the plus between the parts; either side alone
    // leaves it hidden.
    SetActiveIfPresent(objMemberPlus, helper.has_value() && !members.empty());
    if (helper) {
        addBonusRow(objListBonusPreab, transBonusGridHelper, *helper, lookup, true);
    }
    const bool shown = !members.empty() || helper.has_value();
    SetActiveIfPresent(objBonusGrid, shown);
    return shown;
}

}  // namespace Brevant::Scenes::GameResult
