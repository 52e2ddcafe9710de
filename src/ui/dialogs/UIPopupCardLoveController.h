#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "services/FavoriteCardData.h"
#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIPopupCardLoveView.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {

// The choice of a favourite-card slot in a yes/no frame: Yes waits until a slot has been tapped and
// then hands the slot to the caller; No closes with no answer.
class UIPopupCardLoveController : public UIController<UITouchCheck::Context, UIPopupCardLoveView> {
public:
    static constexpr const char* PrefabPath = "Card/UIPopupCardLove";
    using FavoriteCardData = Data::Record::Profile::FavoriteCardData;

    // None when the template cannot be used.
    static UIPopupCardLoveController* Create(const std::vector<FavoriteCardData>& favoriteCardDataList,
                                             std::function<void(int)> onYes);

    void init(const std::vector<FavoriteCardData>& favoriteCardDataList, std::function<void(int)> onYes);
    void OnClick(int num);
    void OnYes();
    int SelectNo() const { return selectNo; }

    Engine::Ref<UIPopupInner> popup;

private:
    std::function<void(int)> onYes;
    int selectNo = -1;
};

}  // namespace Brevant::UI
