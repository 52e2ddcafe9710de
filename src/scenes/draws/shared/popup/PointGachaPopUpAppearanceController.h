#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/draws/shared/popup/PointGachaPopUpAppearanceView.h"
#include "scenes/draws/shared/popup/ScrollListItemPointGachaAppear.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Gacha::Popup {

// A point draw's rates: its grades with their items and rates, the rare grades first; the tabs between
// the rare and the normal grades show only when both are listed.
class PointGachaPopUpAppearanceController
    : public UI::UIController<UI::UITouchCheck::Context, PointGachaPopUpAppearanceView> {
public:
    static constexpr const char* PrefabPath = "Gacha/PopUpPointGachaAppearance";
    using Action = std::function<void()>;
    using Grades = std::vector<ScrollListItemPointGachaAppear::ClassData>;

    struct AppearData {
        std::string GachaName;
        Grades appearListRare;
        Grades appearListNormal;
    };

    // None when the template cannot be used; onClose runs once the popup is closed.
    static PointGachaPopUpAppearanceController* Open(Action onClose, AppearData data);

    void RecreateAppearanceListRare();
    void RecreateAppearanceListNormal();
    // The frame's close: the popup takes no more touches and the caller's action runs, once.
    void OnCloseClick();
    const Grades& Shown() const { return viewListData; }

protected:
    void OnDestroy() override;

private:
    void init(Action close, AppearData data);
    void show(const Grades& grades);

    Action onClose;
    AppearData appearData;
    Grades viewListData;
};

}  // namespace Brevant::Scenes::Gacha::Popup
