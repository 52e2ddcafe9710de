/*
 * Builds the card shop scene and moves the player between its three pages. Build puts the scene,
 * top page and draw page controllers on one root object and links them by Ref; init then wires
 * their callbacks, asks for the first page and requests the open draws. A page change runs from
 * OnClickChangePage through the changePage routine, which waits for the top controller to be
 * ready, to showPage. OnGoToGacha opens one draw, while going back or a changed date fetches the
 * list again before the top page returns. Callbacks test their Ref first, because an answer can
 * arrive after the scene is gone.
 */
#include "scenes/draws/card/SceneBrigthwingShopController.h"

#include <utility>

#include "assets/soundmanager/BGMManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "scenes/draws/card/CardGachaPreparer.h"
#include "scenes/draws/card/PageBrigthwingShopGachaTemplate.h"
#include "scenes/draws/shared/DrawSceneRoot.h"
#include "scenes/draws/shared/buttons/GachaButtonTemplate.h"
#include "services/calls/collection/CollectionBookService.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/header/UIHeaderController.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

using Level = Core::Scene::SceneSwitch::SceneLevel;
using P = UI::PopupTemplateParts;
using Localizer::LocalizeUtil;

constexpr Engine::Vec2 ReferenceSize{750.0f, 1334.0f};
constexpr Engine::Color BackgroundColor{0.93f, 0.90f, 0.98f, 1.0f};
constexpr Engine::Color MenuColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Engine::Color QuitColor{0.62f, 0.62f, 0.70f, 1.0f};
constexpr Engine::Vec2 MenuButtonSize{220.0f, 90.0f};

// A button of the screen under `parent` that runs `clicked` on the component while it lives.
template <class Owner>
UI::UIButton* menuButton(const char* name, Engine::Transform* parent, Engine::Vec2 at, Engine::Color color,
                         const char* label, Owner* owner, void (Owner::*clicked)()) {
    // `label` is a localization key, looked up once here. Owner is deduced from both `owner` and
    // `clicked`, so the method must be declared in the component's own class: an inherited one
    // would give two different types and not compile.
    UI::UIButton* made = UI::LabelledButton::Add(name, parent, at, MenuButtonSize, color,
                                                 LocalizeUtil::GetString(label), 28);
    made->Clicked.Connect([self = Engine::Ref<Owner>(owner), clicked] {
        if (self) {
            (self.Get()->*clicked)();
        }
    });
    return made;
}

// The controller `top` sits on the root and only its page object is made here, so hiding the page
// leaves the controller on an active object.
void buildTopPage(Engine::SceneObject& root, PageBrightwingTopController& top) {
    Engine::SceneObject* page = Engine::SceneObject::Create("PageBrightwingTop", root.GetTransform());
    Engine::LayoutRect::Ensure(page)->SetSizeDelta(ReferenceSize);
    top.page = Engine::Ref<Engine::SceneObject>(page);
    auto* view = page->AddComponent<PageBrightwingTopView>();
    view->bg = Engine::Ref<UI::UIImageRootObject>(P::Picture("Bg", page->GetTransform(), {}, ReferenceSize));
    view->imageMedal =
        Engine::Ref<UI::UIImageRootObject>(P::Picture("ImageMedal", page->GetTransform(), {-120.0f, 480.0f}, {64.0f, 64.0f}));
    view->textMedal = Engine::Ref<Engine::TextWidget>(
        P::Text("TextMedal", page->GetTransform(), {60.0f, 480.0f}, {260.0f, 64.0f}, 36));
    top.view = Engine::Ref<PageBrightwingTopView>(view);
    auto* banners = Engine::SceneObject::Create("BannerList", page->GetTransform());
    Engine::LayoutRect::Ensure(banners)->SetAnchoredPosition({0.0f, 320.0f});
    top.bannerManager = Engine::Ref<CardGachaBannerManager>(banners->AddComponent<CardGachaBannerManager>());
    Engine::Transform* at = page->GetTransform();
    // Two rows of three: the steps of 240 across and 110 down leave 20 between buttons of 220 by
    // 90. The outer edges lie at 350 either side of the middle, inside the 375 of half the
    // reference width.
    menuButton("CollectionButton", at, {-240.0f, -380.0f}, MenuColor, "BrightwingShop_Collection", &top,
               &PageBrightwingTopController::OnClickCollection);
    menuButton("TeamEditButton", at, {0.0f, -380.0f}, MenuColor, "BrightwingShop_TeamEdit", &top,
               &PageBrightwingTopController::OnClickTeamEdit);
    menuButton("CardSellButton", at, {240.0f, -380.0f}, MenuColor, "BrightwingShop_CardSell", &top,
               &PageBrightwingTopController::OnClickCardSell);
    menuButton("CardStrengthButton", at, {-240.0f, -490.0f}, MenuColor, "BrightwingShop_CardStrength", &top,
               &PageBrightwingTopController::OnClickCardStrength);
    menuButton("CardEvoButton", at, {0.0f, -490.0f}, MenuColor, "BrightwingShop_CardEvo", &top,
               &PageBrightwingTopController::OnClickCardEvo);
    menuButton("HelpButton", at, {240.0f, -490.0f}, MenuColor, "BrightwingShop_Help", &top,
               &PageBrightwingTopController::OnClickHelp);
}

void buildGachaPage(Engine::SceneObject& root, PageBrigthwingShopGachaController& gacha) {
    Engine::SceneObject* page = Engine::SceneObject::Create("PageBrigthwingShopGacha", root.GetTransform());
    Engine::LayoutRect::Ensure(page)->SetSizeDelta(ReferenceSize);
    gacha.page = Engine::Ref<Engine::SceneObject>(page);
    gacha.view = Engine::Ref<PageBrigthwingShopGachaView>(PageBrigthwingShopGachaTemplate::Build(*page));
    gacha.gachaButtons = Engine::Ref<Gacha::GachaButtons>(Gacha::GachaButtonTemplate::Build(*page, -260.0f));
    // At -490 with a height of 90 this button ends at -535, which leaves 20 above the quit button,
    // whose top edge is at -555.
    gacha.backButton = Engine::Ref<UI::UIButton>(menuButton("BackButton", page->GetTransform(), {0.0f, -490.0f}, QuitColor,
                                                            "BrightwingShop_Back", &gacha,
                                                            &PageBrigthwingShopGachaController::OnClickBack));
    // The page stays hidden until showPage picks it.
    page->SetActive(false);
}

}  // namespace

// Static, since no controller exists yet: it makes the root and adds the controller to it. The
// references set here are what init and showPage later work on.
void SceneBrigthwingShopController::Build() {
    Engine::SceneObject* root = Gacha::MakeDrawSceneRoot(SceneName, ReferenceSize, BackgroundColor);
    auto* controller = root->AddComponent<SceneBrigthwingShopController>();
    auto* top = root->AddComponent<PageBrightwingTopController>();
    buildTopPage(*root, *top);
    controller->topController = Engine::Ref<PageBrightwingTopController>(top);
    auto* gacha = root->AddComponent<PageBrigthwingShopGachaController>();
    buildGachaPage(*root, *gacha);
    controller->gachaController = Engine::Ref<PageBrigthwingShopGachaController>(gacha);
    // The collection page is an empty object here; showPage only switches it on and off.
    Engine::SceneObject* collection = Engine::SceneObject::Create("PageCollectionBook", root->GetTransform());
    collection->SetActive(false);
    controller->collectionPage = Engine::Ref<Engine::SceneObject>(collection);
    // The button hangs on the root and not on a page, so it stays while showPage swaps pages.
    controller->quitButton = Engine::Ref<UI::UIButton>(menuButton("QuitButton", root->GetTransform(), {0.0f, -600.0f}, QuitColor,
                                                                  "Gacha_Quit", controller,
                                                                  &SceneBrigthwingShopController::onQuit));
    // The top page is hidden too, so no page shows before changePage has seen the top controller
    // ready.
    top->page->SetActive(false);
}

// The header is created before any page is asked for, because showPage switches it along with the
// pages.
void SceneBrigthwingShopController::init(int /*pageIndex*/, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    scene = std::make_shared<SceneBrigthwingShopLogic>();
    header = Engine::Ref<UI::UIHeaderController>(UI::UIHeaderController::Create(false));
    if (Engine::Ref<Core::Manager::BGMManager> music = Core::Manager::BGMManager::Instance()) {
        music->PlayMenuBGM(Core::Manager::BGMManager::HomeSelectorLabel::Gacha);
    }
    const Engine::Ref<SceneBrigthwingShopController> self(this);
    if (gachaController) {
        // The draw page gets its way back and its date check as callbacks, so it needs no pointer
        // to this controller.
        gachaController->Init([self] { if (self) self->onBackToTop(); }, [self] { if (self) self->checkGachaTime(); });
    }
    // The cast gives null both for missing arguments and for arguments of another type; either way
    // the shop opens on its top page.
    const auto* args = dynamic_cast<const Args*>(sceneArgs.get());
    // Asking for the page before the list is requested is fine: the routine it starts yields until
    // the top controller reports IsInit.
    OnClickChangePage(args ? args->pageType : PageType::Top);
    CardGachaPreparer::TransmitGachaPrepare(
        0,
        [self](const CardGachaPreparer::OpenListRes& answer) {
            if (!self) {
                return;
            }
            if (self->topController) {
                self->topController->Inittialize(self.Get(), answer.getCardGachaOpenList);
            }
            // Comes after the top page has received its draws, so the curtain does not lift on a
            // page without them.
            UI::SceneChange::SetEnable(false, [] {});
        },
        // Without the draws there is nothing to show: the error has been shown, and the player goes home
        // rather than waiting under the curtain.
        [self] {
            if (self) {
                self->onQuit();
            }
        });
}

// The collection book is fetched before its page is shown, and an empty answer leaves the player
// on the present page. The other pages go straight to the routine. currentPage does not change
// here but in showPage, once the switch happens.
void SceneBrigthwingShopController::OnClickChangePage(PageType pageType) {
    if (pageType != PageType::Collection) {
        StartRoutine(changePage(Engine::Ref<SceneBrigthwingShopController>(this), pageType));
        return;
    }
    Data::Service::CollectionBook::CollectionBookService::GetCollectionBook(
        [self = Engine::Ref<SceneBrigthwingShopController>(this)](const auto& answer) {
            if (self && answer) {
                self->StartRoutine(changePage(self, PageType::Collection));
            }
        },
        nullptr);
}

// Static and given its Ref by value, so the coroutine keeps its own copy across yields; a
// reference parameter could point at a caller's variable that is gone by then. The Ref is tested
// again after each yield, and the routine ends quietly when the scene has been destroyed
// meanwhile.
Engine::Routine SceneBrigthwingShopController::changePage(Engine::Ref<SceneBrigthwingShopController> self,
                                                          PageType pageType) {
    while (self && !(self->topController && self->topController->IsInit())) {
        co_yield nullptr;
    }
    if (self) {
        self->showPage(pageType);
    }
}

// Compares each page with the one asked for, so at most one is on. For Gacha the top page and the
// collection go off while the draw page and the header go on; for Collection the header goes off
// as well.
void SceneBrigthwingShopController::showPage(PageType pageType) {
    if (topController) {
        topController->SetActive(pageType == PageType::Top);
    }
    if (gachaController) {
        gachaController->SetActive(pageType == PageType::Gacha);
    }
    if (collectionPage) {
        collectionPage->SetActive(pageType == PageType::Collection);
    }
    if (header) {
        header->GetSceneObject()->SetActive(pageType != PageType::Collection);
    }
    currentPage = pageType;
}

// Opens the draw page on one draw. `record` comes from the top page's list and `getListTime` is
// passed along with it to the draw page.
void SceneBrigthwingShopController::OnGoToGacha(const ListRecord& record, std::int32_t getListTime) {
    if (currentPage == PageType::Gacha || !gachaController) {
        return;
    }
    // Set before the page really shows, so that a second press is dropped by the test above while
    // SetView is still at work. The next showPage(Top) sets it back and lets draws be opened
    // again.
    currentPage = PageType::Gacha;
    PageBrigthwingShopGachaController::DataGacha dataGacha;
    dataGacha.GachaImageId = record.cardGachaId;
    dataGacha.DateLimit = record.endTime;
    dataGacha.Group = 2;
    dataGacha.GachaRecord = record;
    dataGacha.MedalCount = Core::Manager::DataManager::Instance().User().Medal;
    // One free cost among several is enough; an empty cost list gives false, here and for isTicket
    // below.
    dataGacha.HasFreeGacha = std::any_of(record.costList.begin(), record.costList.end(),
                                         [](const auto& cost) { return cost.isFree; });
    dataGacha.isDisplayTime = record.displayTime;
    // A ticket id of 0 means the cost takes no ticket: ids 0, 0 and 31 make this a ticket draw, 0
    // and 0 do not.
    dataGacha.isTicket = std::any_of(record.costList.begin(), record.costList.end(),
                                     [](const auto& cost) { return cost.gachaTicketId != 0; });
    // The page change waits for SetView's callback, so the present page stays up until the draw
    // page calls back.
    gachaController->SetView({record, getListTime}, dataGacha, [self = Engine::Ref<SceneBrigthwingShopController>(this)] {
        if (self) {
            self->OnClickChangePage(PageType::Gacha);
        }
    });
}

// The present page stays until the answer arrives. The banners are then updated first and the page
// changed second, so the top page comes back with the new list.
void SceneBrigthwingShopController::reloadTop() {
    CardGachaPreparer::TransmitGachaPrepare([self = Engine::Ref<SceneBrigthwingShopController>(this)](
                                                const CardGachaPreparer::OpenListRes& answer) {
        if (!self) {
            return;
        }
        if (self->topController) {
            self->topController->UpdateView(answer.getCardGachaOpenList);
        }
        self->OnClickChangePage(PageType::Top);
    });
}

void SceneBrigthwingShopController::onBackToTop() {
    reloadTop();
}

// A changed date takes the player back to the top page even from an open draw, since reloadTop
// ends by showing Top.
void SceneBrigthwingShopController::checkGachaTime() {
    if (topController && topController->IsDateChanged()) {
        reloadTop();
    }
}

// Shared by the quit button, the back key and a failed first request. The back key therefore
// leaves for home from whichever page is open, rather than going back one page.
void SceneBrigthwingShopController::onQuit() {
    Core::Manager::ScreenTransitionManager::SwitchStart(Level::Home, 0, true, nullptr);
}

}  // namespace Brevant::Scenes::BrightwingShop
