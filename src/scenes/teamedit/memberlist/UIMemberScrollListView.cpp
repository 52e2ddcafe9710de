/*
 * Draws the model's current page and switches the nodes around the cells to match. SetMembers
 * shows what the model holds at the moment of the call, so filter, sort and page index have to be
 * settled first. The other two setters work from their arguments alone. Widgets that are not set
 * are skipped.
 */
#include "scenes/teamedit/memberlist/UIMemberScrollListView.h"

#include "foundation/text/LocalizeUtil.h"
#include "scenes/teamedit/memberlist/UIMemberRoot.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListModel.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

using UI::SetActiveIfPresent;

void UIMemberScrollListView::SetMembers() {
    if (!model) {
        return;
    }
    // Built once and used for both the empty note and the cells, since each call to
    // CreateCurrentPage assembles the page again.
    const auto page = model->CreateCurrentPage();
    SetActiveIfPresent(nonMemberNode, page.empty());
    SetActiveIfPresent(nonMemberElementNode, !page.empty());
    if (memberRoot) {
        memberRoot->SetMembers(model->MemberSort, page, model->IsDispCostumeIcon());
    }
    // On the first of three pages only the right arrow shows; with one page or none, neither does.
    SetActiveIfPresent(leftMoveNode, model->IsScrollableLeft());
    SetActiveIfPresent(rightMoveNode, model->IsScrollableRight());
    SetActiveIfPresent(filteringNode, model->MemberFilter.IsFiltering());
}

void UIMemberScrollListView::SetFilterButtonText(App::PreGame::MemberSort::Sort sort) {
    if (!filterButtonText) {
        return;
    }
    using Sort = App::PreGame::MemberSort::Sort;
    // Sort kinds without a case below keep this key.
    const char* key = "UnitEdit_0005";
    switch (sort) {
        case Sort::Level:
            key = "UnitEdit_0006";
            break;
        case Sort::Score:
            key = "UnitEdit_0007";
            break;
        case Sort::ActiveSkillLevel:
            key = "UnitEdit_0008";
            break;
        default:
            break;
    }
    filterButtonText->SetText(Localizer::LocalizeUtil::GetString(key));
}

void UIMemberScrollListView::SetOnlyHadMemberSwitch(bool isAll, bool locked, bool tutorialRunning) {
    if (tutorialRunning) {
        if (allMemberLayer) {
            if (auto* button = allMemberLayer->GetComponent<UI::UIButton>()) {
                button->SetInteractable(false);
            }
        }
        // Leaves before the switch below, so layers and toggle button stay as they were.
        return;
    }
    SetActiveIfPresent(allMemberLayer, isAll);
    SetActiveIfPresent(hadMemberLayer, !isAll);
    if (toggleFilterButton) {
        toggleFilterButton->SetInteractable(!locked);
    }
}

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
