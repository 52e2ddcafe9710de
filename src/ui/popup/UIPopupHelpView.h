#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/popup/UIPopupHelpContent.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/CenterOnChild.h"

namespace Brevant::UI {

// The pages of the paged help on a carousel. The pages are made and their pictures asked for first;
// the view tells its opener once every content page has its picture, and only then starts paging, so
// the player never sees a page without its picture. With force look the frame's close button waits
// until the last page has been centred once.
class UIPopupHelpView : public UIDialogView {
public:
    using PageData = UIPopupHelpContent::PageData;

    // Nothing for no pages. didLoad runs once every content page's picture is in, at once when there is
    // none to wait for.
    void Init(const std::vector<PageData>& pageDataList, bool forceLook, std::function<void()> didLoad);
    void OnClickNext();
    void OnClickBack();
    void SetTitle(const std::string& title);
    bool IsLoadTexture() const { return isLoadTexture; }
    const std::vector<Engine::Ref<UIPopupHelpContent>>& HelpPageList() const { return helpPageList; }

    Engine::Ref<UIPopupInner> popupInner;
    Engine::Transform* transGrid = nullptr;
    std::shared_ptr<Engine::Template> contentPrefab;
    std::shared_ptr<Engine::Template> subjectPrefab;
    Engine::Ref<CenterOnChild> center;
    std::function<void(int)> OnChangePage;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static Engine::Routine startPaging(Engine::Ref<UIPopupHelpView> self);
    void OnFinishedScroll();
    void changePage(int index);

    std::vector<Engine::Ref<UIPopupHelpContent>> helpPageList;
    bool isForceLook = false;
    bool isLoadTexture = true;
    Engine::Ref<Engine::SceneObject> lastPage;
};

}  // namespace Brevant::UI
