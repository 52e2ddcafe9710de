#pragma once

#include <functional>
#include <memory>

#include "scenes/draws/shared/popup/GachaPopUpAppearView.h"
#include "scenes/draws/shared/popup/IGachaAppearance.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::Gacha::Popup {

class ScrollListItemGachaAppear;

// A member draw's rates: every member it lists, one row each, under the count of those that can still
// come out.
class GachaPopUpAppearController : public UI::UIController<UI::UITouchCheck::Context, GachaPopUpAppearView>,
                                   public UI::IScrollInitializedListener {
public:
    static constexpr const char* PrefabPath = "Gacha/PopUpAppear";
    using Action = std::function<void()>;

    // None when the template cannot be used; onClose runs once the popup is closed.
    static GachaPopUpAppearController* Open(Action onClose, std::shared_ptr<const IGachaAppearance> appearance);

    void OnInitializedScroll(UI::CommonUIList& scroll) override;
    // The frame's close: the popup takes no more touches and the caller's action runs, once.
    void OnCloseClick();

protected:
    void OnDestroy() override;

private:
    void bindRow(int number, ScrollListItemGachaAppear& row) const;

    std::shared_ptr<const IGachaAppearance> appearance;
    Action onClose;
};

}  // namespace Brevant::Scenes::Gacha::Popup
