#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/time/DateTime.h"
#include "scenes/draws/GachaFeaturedItemModel.h"
#include "scenes/draws/PageGachaMainModel.h"
#include "scenes/draws/shared/buttons/GachaButtons.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::Gacha {

// The member draw screen's page of one draw: its banner, its end date, its cost buttons played through
// the page's model, its rates (past the tutorial) and the way back to the top page. The scene initialises it once and shows a draw on
// it each time one is opened.
class PageGachaMainController : public Engine::Component {
public:
    using ListRecord = PageGachaMainModel::ListRecord;
    using OpenList = PageGachaMainModel::OpenList;

    // What the page shows of a draw besides its play.
    struct DataGacha {
        std::int32_t GachaId = 0;
        Solvane::DateTime DateLimit;
        ListRecord GachaRecord;
    };

    // Once: the way back and the test of a fresh list against the one the screen opened on.
    void Init(std::function<void()> back, PageGachaMainModel::IsGachaUpdatedEvent isGachaUpdated);
    void SetView(const PageGachaMainModel::ModelData& data, const DataGacha& view);
    // Refreshes the banner and the end date.
    void UpdateView(const ListRecord& record);
    // Back to the top page (the back button and the back key).
    void OnQuit();
    // The rates popups of the draw on show, of its members or of a point draw's grades; a second press
    // while one is open does nothing.
    void OnAppearClick();
    void OnAppearPintGachaClick();
    // The rates button: the popup of the draw's kind.
    void OnClickAppearButton();

    // The end date as the page shows it; none when the draw hides it.
    static std::string LimitText(const ListRecord& record);

    const std::shared_ptr<PageGachaMainModel>& Model() const { return gachaModel; }
    const DataGacha& Shown() const { return gachaViewData; }

    Engine::Ref<UI::UIImageRootObject> titleImage;
    Engine::Ref<Engine::SceneObject> limitDispObj;
    Engine::Ref<Engine::TextWidget> limitDispValue;
    Engine::Ref<GachaButtons> gachaButtons;
    Engine::Ref<UI::UIButton> backButton;
    Engine::Ref<Engine::SceneObject> objGachaAppearButton;

protected:
    void OnDestroy() override;

private:
    // Locks the page while the popup `open` makes is up; nothing when it is locked already.
    void openLocked(const std::function<bool(std::function<void()> unlock)>& open);

    std::function<void()> onBack;
    std::shared_ptr<PageGachaMainModel> gachaModel = std::make_shared<PageGachaMainModel>();
    std::shared_ptr<GachaFeaturedItemModel> featuredItemModel = std::make_shared<GachaFeaturedItemModel>();
    // Set while a popup of the page is open.
    bool isLock = false;
    DataGacha gachaViewData;
};

}  // namespace Brevant::Scenes::Gacha
