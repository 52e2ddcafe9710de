#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/shop/gold/ScrollListItemGold.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::Scenes::Shop {

// The jewel product page: the products' recycling list, or the empty state when nothing is on sale.
// Hidden by scale or by canvas, so that its list keeps its rows and state.
class GoldView : public UI::UIDialogView {
public:
    using FillRow = std::function<void(int, ScrollListItemGold&)>;

    // Every row tells OnSelected its index; each row is filled through fill; the list starts empty.
    void InitializeScrollList(UI::CommonUIList& scroll, FillRow fill);
    void ResetList(int count);
    void EnableGoldObjects(bool isEnabled);
    void SetActiveNoItem(bool isActive);

    std::vector<Engine::Ref<Engine::Transform>> goldObjects;
    Engine::Ref<UI::CommonUIList> commonUIList;
    Engine::Ref<Engine::SceneObject> objNormal;
    Engine::Ref<Engine::SceneObject> objNoItem;
    std::function<void(int)> OnSelected;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::Scenes::Shop
