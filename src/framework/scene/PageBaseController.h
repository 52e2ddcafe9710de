#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/presentation/RootObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/input/BackkeyRouting.h"
#include "framework/input/QuitDialog.h"
#include "framework/navigation/IPageCtrl.h"
#include "framework/navigation/ISceneCtrl.h"
#include "framework/navigation/PageArgs.h"
#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseView.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Core::Scene {

// The controller of one page of a scene, over its model (a PageBase, made with the controller) and its
// view (a PageBaseView). An override of OnDestroy calls this class's first.
template <class Page, class PageView>
class PageBaseController : public Engine::Component, public IPageCtrl {
public:
    Engine::SceneObject* sceneObject() override { return GetSceneObject(); }
    void SetActive(bool isActive) override { GetSceneObject()->SetActive(isActive); }

    int32_t NowPage() const { return pageGroupNo; }
    void SetNowPage(int32_t n) { pageGroupNo = n; }
    void SetPage(int32_t n) { pageGroupNo = n; }

    const std::function<void()>& OnEnd() const { return onEnd; }
    void SetOnEnd(std::function<void()> callback) { onEnd = std::move(callback); }

    bool HasPageArgs() const { return pageArgs != nullptr; }
    // The arguments End(args) stored, handed out once.
    std::shared_ptr<Scene::PageArgs> PageArgs() {
        Debug::Assert(HasPageArgs(), "PageArgs has not been set");
        return std::exchange(pageArgs, nullptr);
    }
    bool IsEnd() const { return page->End; }

    // Shows this page and initialises it.
    void StartPage() { StartPage(nullptr); }
    void StartPage(std::shared_ptr<Scene::PageArgs> args) {
        Manager::ScreenTransitionManager::SwitchStart(NowPage());
        InitWithArgs(std::move(args));
    }

    // Hands the scene's page parameter to the model, initialises it and then the view.
    virtual void Init() {
        if (page) {
            if (Engine::Transform* parent = GetTransform()->Parent()) {
                if (auto* owner = parent->GetSceneObject()->GetComponent<ISceneCtrl>()) {
                    page->SetParameter(owner->pageParameter());
                }
            }
            page->Init();
            page->OnEndCallBack = [self = Engine::Ref<PageBaseController>(this)] {
                if (self) {
                    self->End();
                }
            };
        }
        if (pageView) {
            pageView->Init(page);
        }
    }
    virtual void InitWithArgs(std::shared_ptr<Scene::PageArgs> /*args*/) { Init(); }

    // Ends the page and keeps the arguments for whoever reads PageArgs; OnEnd does not run.
    void End(std::shared_ptr<Scene::PageArgs> args) {
        page->End = true;
        pageArgs = std::move(args);
    }
    void End() {
        page->End = true;
        Extensions::ActionExtension::SafeCall(onEnd);
    }

    // The page's back-key routine; the base does not call it, subclasses do.
    void invokeBackkey() {
        std::string owner = Engine::TypeName(typeid(*this));
        if (BackkeyRouting::IsHeldByPopupAnimation(owner)) {
            return;
        }
        Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
        if (popups && popups->GetIsPopupViewing()) {
            popups->ClosePopupFlont();
            return;
        }
        BackkeyRouting::OfferToButtons(owner, [this] { onBackKey(); });
    }

    // Asks whether to quit; Yes ends the application, closing the dialog otherwise runs OnCanceled.
    void displayGameQuitDialog(std::function<void()> OnCanceled) { QuitDialog::Open(std::move(OnCanceled)); }

    std::shared_ptr<Page> page = std::make_shared<Page>();
    Engine::Ref<PageView> pageView;
    // The page's rectangles to fit to a notched display, set by its template.
    std::vector<Engine::LayoutRect*> resizeIOSX;

protected:
    virtual void onBackKey() {}

    void OnCreate() override { Common::Utility::RootObject::ResizeiPhoneX(resizeIOSX); }

    void OnDestroy() override {
        if (page) {
            page->Destroy();
        }
        if (pageView) {
            pageView->Destroy();
        }
        onEnd = nullptr;
    }

private:
    std::function<void()> onEnd;
    int32_t pageGroupNo = 0;
    std::shared_ptr<Scene::PageArgs> pageArgs;
};

}  // namespace Brevant::Core::Scene
