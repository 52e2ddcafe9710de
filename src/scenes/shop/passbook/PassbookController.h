#pragma once

#include "engine/routine/Routine.h"
#include "scenes/shop/passbook/PassbookLogic.h"
#include "scenes/shop/passbook/PassbookView.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::Shop {

// The jewel history page of the shop popup: it loads the first page, sets up the rows once both the list
// and that page are there, and pages on with the previous and next buttons; reload starts again at page 1.
class PassbookController : public UI::UIController<PassbookLogic, PassbookView>,
                           public UI::IScrollInitializedListener {
public:
    void Init();
    void LoadFirstPage();
    // Shows the page in the variant that leads back to the jewel products or to the pass; hides it when
    // neither is asked.
    void SetActive(bool isActiveToGold, bool isActiveJewelPass);
    // Waits on the global task host for the first page; the wait ends with the page.
    void OnInitializedScroll(UI::CommonUIList& scroll) override;

    void OnUpdateButtonClicked();
    void OnNextButtonClicked();
    void OnPrevButtonClicked();
    void OnContactButtonClicked();

    // The first page has arrived and the rows are set up.
    bool isInitialized = false;

protected:
    void OnDestroy() override;

private:
    static Engine::Routine setUpWhenLoaded(Engine::Ref<PassbookController> self, Engine::Ref<UI::CommonUIList> scroll);
    void setUpList(UI::CommonUIList& scroll);
    void onLogReceived(int page);
};

}  // namespace Brevant::Scenes::Shop
