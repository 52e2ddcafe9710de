/*
 * Builds the loading screen's profile cards once their portraits are present. Initialize prepares
 * the member list and starts a routine that waits first for the download manager and then for each
 * portrait in turn; buildCards then makes the cards, centres the row and reveals the title. From
 * there the arrow clicks move the row, and a finished scroll updates which arrows show.
 */
#include "scenes/loading/LoadingProfileController.h"

#include "assets/AssetManager.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "assets/loaders/catalog/SprawlPictTexture.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Scenes::Loading {
namespace {

void setActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(active);
    }
}

bool portraitExists(std::int32_t memberId) {
    Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    // Without an asset manager the answer is no, so the routine keeps waiting.
    return assets && assets->SprawlPict()->IsExist(memberId);
}

}  // namespace

void LoadingProfileController::Initialize() {
    context.Initialize();
    if (LoadingProfileView* description = view.Get()) {
        description->SetDescription(static_cast<std::int32_t>(LoadingProfileLogic::Personal::Sorvi));
    }
    // Zero scale hides the row while its objects stay active; buildCards sets it back to one.
    if (transScroll) {
        transScroll->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    UI::LoadingSign::SetEnableRaycaster(false);
    if (GetSceneObject()->ActiveInHierarchy()) {
        StartRoutine(waitForPortraits(Engine::Ref<LoadingProfileController>(this)));
    }
}

void LoadingProfileController::OnDestroy() {
    UI::LoadingSign::SetEnableRaycaster(true);
}

Engine::Routine LoadingProfileController::waitForPortraits(Engine::Ref<LoadingProfileController> self) {
    while (!Core::Manager::ResourceDownloadManager::Instance().IsReady()) {
        co_yield nullptr;
    }
    for (std::size_t index = 0; self && index < self->context.ListDisplayMember.size(); ++index) {
        // The controller may go away while the routine is suspended, so self is tested again after
        // each yield before its list is read.
        while (self && !portraitExists(self->context.ListDisplayMember[index].memberId)) {
            co_yield nullptr;
        }
    }
    if (self) {
        self->buildCards();
    }
}

void LoadingProfileController::buildCards() {
    if (transScroll) {
        transScroll->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    for (const auto& member : context.ListDisplayMember) {
        if (!objListPrefab) {
            break;
        }
        Engine::SceneObject* card = objListPrefab->Instantiate(transGrid, true);
        if (auto* cardView = card->GetComponent<LoadingProfileView>()) {
            cardView->Initialize(member);
        }
    }
    if (UI::CenterOnChild* scroller = center.Get()) {
        scroller->ReInit();
        // Set before the first centring, so that a finish it reports already reaches
        // OnScrollFinish.
        scroller->onFinished = [self = Engine::Ref<LoadingProfileController>(this)] {
            if (self) {
                self->OnScrollFinish();
            }
        };
        scroller->CenterOnNoAnim(context.GetPersonNo());
    }
    setActive(objListTemplate, false);
    setActive(objTitle, true);
}

void LoadingProfileController::OnScrollFinish() {
    const UI::CenterOnChild* scroller = center.Get();
    const int index = scroller ? scroller->GetCenterNo() : 0;
    // The signed count makes count - 1 equal -1 for an empty list, so at index 0 both arrows hide;
    // with five cards the left one hides at 0 and the right one at 4.
    const int count = static_cast<int>(context.ListDisplayMember.size());
    setActive(objArrowLeft, index != 0);
    setActive(objArrowRight, index < count - 1);
}

void LoadingProfileController::OnClickScrollLeft() {
    if (UI::CenterOnChild* scroller = center.Get()) {
        scroller->CenterOnBack();
    }
}

void LoadingProfileController::OnClickScrollRight() {
    if (UI::CenterOnChild* scroller = center.Get()) {
        scroller->CenterOnNext();
    }
}

}  // namespace Brevant::Scenes::Loading
