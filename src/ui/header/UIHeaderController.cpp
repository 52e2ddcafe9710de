/*
 * Runs the header: it is instantiated from a template, registered as the session's current one and
 * filled from the user's record. Values reach the view either directly or through counting
 * routines that the logic supplies and this component runs. Record events update jewels and
 * hearts, and clicks open the menu or a shop, whose results come back through OnJewelChanged and
 * OnHeartPurchased. The view and the logic may each be missing, and the work that needs them is
 * then skipped.
 */
#include "ui/header/UIHeaderController.h"

#include <memory>
#include <utility>

#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/presentation/RootObject.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "framework/navigation/ISceneCtrl.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "scenes/home/shared/MenuController.h"
#include "scenes/shop/shared/HeartShopController.h"
#include "scenes/shop/ShopController.h"
#include "services/calls/heartshop/HeartShopService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/header/HeartUseAnimationController.h"
#include "ui/header/UIHeaderLogic.h"
#include "ui/header/UIHeaderView.h"

namespace Brevant::UI {

namespace {
namespace HeaderState {

// Held by the current session: the loaded template, reused by later headers, and the header
// GetInstance returns.
struct Live {
    std::shared_ptr<Engine::Template> headerTemplate;
    Engine::Ref<UIHeaderController> instance;
};

Live& live() {
    return Engine::Session::Current().Get<Live>();
}

App::ClientData::User& user() {
    return Core::Manager::DataManager::Instance().User();
}

}  // namespace HeaderState
}  // namespace

UIHeaderController* UIHeaderController::Create(bool isCache) {
    HeaderState::Live& state = HeaderState::live();
    // Only a successful load is kept, so after a failure the next call tries again.
    if (!state.headerTemplate) {
        state.headerTemplate = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(TemplatePath);
    }
    if (!state.headerTemplate) {
        return nullptr;
    }
    // Null when the template's object carries no controller; Init is then skipped and the caller
    // gets null.
    auto* header = state.headerTemplate->Instantiate()->GetComponent<UIHeaderController>();
    if (header) {
        header->Init(isCache);
    }
    return header;
}

UIHeaderController* UIHeaderController::GetInstance() {
    return HeaderState::live().instance.Get();
}

void UIHeaderController::OnCreate() {
    // Listeners are registered as an object and method pair, and OnDestroy has to name the same
    // pair to remove them.
    HeaderState::user().OnUpdateJewel().AddListener({this, &UIHeaderController::UpdateDisplayingJewelValue});
    IsSyncDisplaiedJewel = true;
    // The newest header takes the place, even while an older one still exists.
    HeaderState::live().instance = this;
}

void UIHeaderController::OnDestroy() {
    OnHeartPurchased = nullptr;
    OnJewelChanged = nullptr;
    App::ClientData::User& record = HeaderState::user();
    // The heart listener belongs to the logic and is there only if Init got as far as adding it.
    if (heartSubscribed && logic) {
        record.OnUpdateHeart().RemoveListener({logic.Get(), &UIHeaderLogic::CalculateHeart});
    }
    record.OnUpdateJewel().RemoveListener({this, &UIHeaderController::UpdateDisplayingJewelValue});
    // If a second header was created before this one is destroyed, the instance is already the
    // second, and clearing it would lose the live header.
    if (HeaderState::live().instance.Get() == this) {
        HeaderState::live().instance = nullptr;
    }
}

void UIHeaderController::Init(bool isCache) {
    UpdateDisplayingUserData(isCache);
    if (logic && view) {
        // Captures the view alone and tests it on each call, so the logic can go on reporting
        // after the view is gone.
        logic->OnUpdateText = [view = view](int stamina, int recoverTime) {
            if (view) {
                view->SetHeartText(stamina, recoverTime);
            }
        };
        // Init may run more than once, but the listener must be added once only, or a heart update
        // would be handled twice.
        if (!heartSubscribed) {
            HeaderState::user().OnUpdateHeart().AddListener({logic.Get(), &UIHeaderLogic::CalculateHeart});
            heartSubscribed = true;
        }
    }
    // Handed to SolvaneCoroutine instead of StartRoutine, as UpdateDisplayingUserData stops this
    // component's own routines. Stopped between its two steps, this one would leave the canvas
    // disabled.
    Solvane::Common::SolvaneCoroutine::Process(attachToSceneCamera(Engine::Ref<UIHeaderController>(this)),
                                               nullptr);
    Common::Utility::RootObject::ResizeiPhoneX(resizeIOSX);
}

void UIHeaderController::UpdateDisplayingUserData(bool isCache) {
    // A count still running would write its next value over the ones shown below. The handles are
    // cleared too, since their routines have ended.
    StopAllRoutines();
    goldCount = {};
    jewelCount = {};
    if (!view) {
        return;
    }
    auto& data = Core::Manager::DataManager::Instance();
    // With isCache set but no cached record, the live record is shown.
    const App::ClientData::User& shown = (isCache && data.UserCache) ? *data.UserCache : data.User();
    view->UpdateDisplayingUserData(shown);
    std::int32_t hearts = 0;
    std::int32_t seconds = 0;
    // Hearts and their recovery time are read from the live record in either case.
    data.User().GetHeartAndRecoverLeftTime(hearts, seconds);
    view->SetHeartText(hearts, seconds);
}

void UIHeaderController::DispEnable(bool enable) {
    GetSceneObject()->SetActive(enable);
}

void UIHeaderController::UndispButtons() {
    if (view) {
        view->UndispButtons();
    }
}

void UIHeaderController::UpdateDisplayingGoldValueDirectly(std::uint64_t gold) {
    if (view) {
        view->UpdateDisplayingGoldValue(gold);
    }
}

void UIHeaderController::UpdateDisplayingStarValueDirectly(int star) {
    if (view) {
        view->UpdateDisplayingStarValue(star);
    }
}

void UIHeaderController::UpdateDisplayingJewelValue(std::uint64_t jewel) {
    // With IsSyncDisplaiedJewel off, the record's jewel events leave the label alone, so it can
    // keep an older number until a count or a direct refresh changes it.
    if (IsSyncDisplaiedJewel && view) {
        view->UpdateDisplayingJewelValue(jewel);
    }
}

void UIHeaderController::UpdateDisplayingGoldValueWithCountUp(std::uint64_t gold,
                                                              std::function<void()> onFinish) {
    if (logic) {
        // Counts from no given base and does not go through replace, so goldCount is left as it
        // is.
        StartRoutine(logic->GoldValueCountUp(gold, goldLabel(), std::move(onFinish)));
    }
}

void UIHeaderController::UpdateDisplayingGoldValueWithCountUp(std::uint64_t goldBase,
                                                              std::uint64_t goldTarget,
                                                              std::function<void()> onFinish) {
    // Without the logic nothing is counted and onFinish is not called; the same holds for the
    // other counts.
    if (logic) {
        replace(goldCount, logic->GoldValueCountUp(goldBase, goldTarget, goldLabel(), std::move(onFinish)));
    }
}

void UIHeaderController::UpdateDisplayingGoldValueWithCountDown(std::uint64_t goldBase,
                                                                std::uint64_t goldTarget,
                                                                std::function<void()> onFinish) {
    if (logic) {
        // Counting down shares goldCount with counting up, so a new count in either direction ends
        // the one before it and two never write the label in turn.
        replace(goldCount, logic->CoinValueCountDown(goldBase, goldTarget, goldLabel(), std::move(onFinish)));
    }
}

void UIHeaderController::UpdateDisplayingJewelValueWithCountUp(std::uint64_t jewelBase,
                                                               std::uint64_t jewelTarget,
                                                               std::function<void()> onFinish) {
    if (logic) {
        replace(jewelCount,
                logic->JewelValueCountUp(jewelBase, jewelTarget, jewelLabel(), std::move(onFinish)));
    }
}

void UIHeaderController::UpdateDisplayingJewelValueWithCountDown(std::uint64_t jewelBase,
                                                                 std::uint64_t jewelTarget,
                                                                 std::function<void()> onFinish) {
    if (logic) {
        replace(jewelCount,
                logic->JewelValueCountDown(jewelBase, jewelTarget, jewelLabel(), std::move(onFinish)));
    }
}

void UIHeaderController::OnClickMenu() {
    MenuController::Open();
}

void UIHeaderController::OnClickCoinShop() {
    // The total is noted before the shop opens and compared with the one it hands back: 500 and
    // 500 calls nothing, 500 and 560 calls OnJewelChanged.
    const std::uint64_t before = HeaderState::user().JewelTotal();
    Engine::Ref<UIHeaderController> self(this);
    ShopController::OpenShop([self, before](std::uint64_t after) {
        if (self && after != before && self->OnJewelChanged) {
            self->OnJewelChanged();
        }
    });
}

void UIHeaderController::OnClickHeartShop() {
    using Data::Service::HeartShop::HeartShopService;
    using Response = Data::TypeMap::HeartShop::GetHeartShopRes;
    // The answer and the purchase come later, perhaps after this header is gone, so the callbacks
    // hold a Ref and not this.
    Engine::Ref<UIHeaderController> self(this);
    // The shop opens only once its item list has arrived. An error shows its reason in a dialog,
    // and an answer without content opens nothing.
    HeartShopService::GetHeartShop(
        HeartShopService::ShopType::Heart,
        [self](const std::optional<Response>& answer) {
            if (!answer) {
                return;
            }
            HeartShopController::Open(
                answer->selectShopItemList,
                [self] {
                    if (self && self->OnHeartPurchased) {
                        self->OnHeartPurchased();
                    }
                },
                [] {});
        },
        [](const Solvane::Http::DorroResError& error, const std::optional<Response>&) {
            UIDialogOk::Open(error.reason, nullptr);
        });
}

void UIHeaderController::PlayUseHeartAnimation(std::function<void()> OnSubtract,
                                               std::function<void()> OnEnd) {
    // With no animation component below this object neither callback runs, so a caller can't count
    // on OnEnd.
    if (auto* animation = GetSceneObject()->GetComponentInChildren<HeartUseAnimationController>()) {
        animation->Play(std::move(OnSubtract), std::move(OnEnd));
    }
}

std::function<void(std::uint64_t)> UIHeaderController::goldLabel() {
    // Holds its own reference to the view, tested at each step of a count, and needs nothing from
    // the controller.
    return [view = view](std::uint64_t gold) {
        if (view) {
            view->UpdateDisplayingGoldValue(gold);
        }
    };
}

// The counted jewels are written whatever the record's jewel events may do meanwhile.
std::function<void(std::uint64_t)> UIHeaderController::jewelLabel() {
    // Goes straight to the view, past the IsSyncDisplaiedJewel test in this class's own
    // UpdateDisplayingJewelValue.
    return [view = view](std::uint64_t jewel) {
        if (view) {
            view->UpdateDisplayingJewelValue(jewel);
        }
    };
}

void UIHeaderController::replace(Engine::RoutineHandle& running, Engine::Routine count) {
    // The old routine is stopped first, because overwriting its handle would leave no way to stop
    // it alone. An empty handle is passed here on the first count.
    StopRoutine(running);
    running = StartRoutine(count);
}

Engine::Routine UIHeaderController::attachToSceneCamera(Engine::Ref<UIHeaderController> header) {
    Engine::Ref<Engine::Canvas> canvas =
        header ? header->GetSceneObject()->GetComponentInChildren<Engine::Canvas>() : nullptr;
    if (!canvas) {
        co_return;
    }
    // Kept from drawing for one frame, until the scene's camera can be looked up.
    canvas->SetEnabled(false);
    co_yield nullptr;
    // The canvas may have been destroyed during the yield.
    if (!canvas) {
        co_return;
    }
    // Enabled before the lookup, so the header appears even when no scene controller is found; it
    // then keeps the camera setting it had.
    canvas->SetEnabled(true);
    if (Core::Scene::ISceneCtrl* scene = Core::Scene::ISceneCtrl::FindInLoadedScenes()) {
        canvas->SetWorldCamera(scene->SceneCamera());
    }
}

}  // namespace Brevant::UI
