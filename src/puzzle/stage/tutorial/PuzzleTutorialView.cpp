/*
 * Keeps a pool of markers and matches it by index to the groups or pieces passed in. SetUI and
 * SetUIBom first grow the pool, then walk all of it, so markers beyond the current count get
 * hidden as well. Both work afresh from the list they are given, so calling them every frame keeps
 * the markers up to date.
 */
#include "puzzle/stage/tutorial/PuzzleTutorialView.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "puzzle/stage/board/BlockGroupContainer.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/tutorial/PuzzleTutorialIcon.h"

namespace Brevant::Scenes::Puzzle {

void PuzzleTutorialView::InitList() {
    for (PuzzleTutorialIcon* icon : listPrefab_) {
        icon->SetActive(false);
        Engine::Destroy(icon->GetSceneObject());
    }
    // Emptied before growTo, which counts this list and would otherwise find enough icons and make
    // none.
    listPrefab_.clear();
    growTo(ICON_POOL_NUM);
}

// A template without an icon is an error naming it, and the pool stays as it is.
void PuzzleTutorialView::growTo(size_t count) {
    while (listPrefab_.size() < count) {
        Engine::SceneObject* made = objPrefab ? objPrefab->Instantiate(transParent) : nullptr;
        PuzzleTutorialIcon* icon = made ? made->GetComponent<PuzzleTutorialIcon>() : nullptr;
        if (!icon) {
            Debug::LogError("the tutorial view's icon template holds no icon: " +
                            (objPrefab ? objPrefab->Name() : std::string("none")));
            Engine::Destroy(made);
            // Leaves fewer icons than asked for, which is why the callers loop over the list's
            // size and not over their own count.
            return;
        }
        icon->SetActive(false);
        listPrefab_.push_back(icon);
    }
}

void PuzzleTutorialView::SetActive(bool /*isActive*/) {
    for (PuzzleTutorialIcon* icon : listPrefab_) {
        icon->SetActive(false);
    }
}

void PuzzleTutorialView::SetUI(const BlockGroupContainer& groups) {
    const auto count = static_cast<size_t>(groups.Count());
    growTo(count);
    for (size_t i = 0; i < listPrefab_.size(); ++i) {
        PuzzleTutorialIcon* icon = listPrefab_[i];
        // With 10 icons and 6 groups, icons 6 to 9 get no group and are hidden.
        const BlockGroup* group = i < count ? groups.Item(static_cast<int32_t>(i)).get() : nullptr;
        if (!group || group->IsDeleting()) {
            icon->SetActive(false);
            continue;
        }
        // Shown first, because the icon's SetUI may hide it again, as for a group of one piece. In
        // the other order such an icon would stay visible.
        icon->SetActive(true);
        icon->SetUI(group->Blocks);
        icon->UpdatePos();
    }
}

void PuzzleTutorialView::SetUIBom(const std::vector<BlockItem*>& pieces) {
    growTo(pieces.size());
    for (size_t i = 0; i < listPrefab_.size(); ++i) {
        PuzzleTutorialIcon* icon = listPrefab_[i];
        BlockItem* piece = i < pieces.size() ? pieces[i] : nullptr;
        // Null entries are allowed and hide their icon, like a piece that is no bomb.
        const bool shown = piece && piece->IsBomb();
        icon->SetActive(shown);
        if (shown) {
            icon->SetUIBom(*piece);
            icon->UpdatePos();
        }
    }
}

}  // namespace Brevant::Scenes::Puzzle
