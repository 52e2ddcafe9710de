/*
 * Builds the object trees of the result pages and the new-voice popup in code and wraps each
 * builder in a named template. The small helpers at the top make sized parts, texts and coloured
 * blocks; the builders combine them, add a view and a controller to the root, and store the made
 * objects in the view's fields. Buttons reach their controller or element through an Engine::Ref
 * that is checked at the click. Pages that are tapped to go on place a hidden touch area under the
 * panel and then limit the panel's hit targets to its buttons, so the order of those last steps
 * matters.
 */
#include "scenes/result/ResultPageTemplates.h"

#include <string>
#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/ColumnLayout.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/cards/shared/UIInfomationMainTemplate.h"
#include "scenes/pregame/shared/UIPopupScoreRewardTemplate.h"
#include "scenes/result/events/EventResultTemplates.h"
#include "scenes/result/expgain/UIExpGainMemberController.h"
#include "scenes/result/follow/UIFollowController.h"
#include "scenes/result/itemandscore/UIItemAndScoreController.h"
#include "scenes/result/missions/MissionsPageTemplates.h"
#include "scenes/result/shared/UIPopupMemberNewVoiceController.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/LongPressEventTrigger.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::GameResult {
namespace {

constexpr float PageWidth = 690.0f;
constexpr float RowHeight = 44.0f;
constexpr Engine::Color PanelColor{0.12f, 0.14f, 0.28f, 0.92f};
constexpr Engine::Color AccentColor{1.0f, 0.78f, 0.25f, 1.0f};
constexpr Engine::Color BarColor{0.35f, 0.8f, 0.45f, 1.0f};
// Almost fully transparent: the touch area has an image that can be hit, yet the page behind it
// keeps its look.
constexpr Engine::Color ShadeColor{0.0f, 0.0f, 0.0f, 0.01f};

// The base of the other helpers. It gives the object a layout rectangle and a size but no graphic,
// so a bare part draws nothing itself.
Engine::SceneObject* part(const std::string& name, Engine::Transform* parent, float width, float height) {
    Engine::SceneObject* made = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect::Ensure(made)->SetSize(width, height);
    return made;
}

// A text row; with a catalog label, it shows that label's text.
Engine::TextWidget* label(const std::string& name, Engine::Transform* parent, float width = PageWidth,
                          const std::string& key = {}) {
    auto* widget = part(name, parent, width, RowHeight)->AddComponent<Engine::TextWidget>();
    // Without a key the text is left unset, for the caller or the view's owner to fill in.
    if (!key.empty()) {
        widget->SetText(Localizer::LocalizeUtil::GetString(key));
    }
    return widget;
}

Engine::SceneObject* block(const std::string& name, Engine::Transform* parent, float width, float height,
                           Engine::Color color) {
    Engine::SceneObject* made = part(name, parent, width, height);
    made->AddComponent<Engine::ImageWidget>()->SetColor(color);
    return made;
}

// A result page: a full-screen canvas that takes touches, its touch checker and a column panel.
Engine::Transform* pageRoot(Engine::SceneObject& root) {
    UI::ScreenCanvas::Add(root);
    root.AddComponent<Engine::CanvasHitTest>();
    root.AddComponent<UI::UITouchCheck>();
    // The returned transform is the panel's, not the root's. Builders hang their rows on it, while
    // the touch area goes on the root as the panel's sibling.
    Engine::SceneObject* panel = block("Panel", root.GetTransform(), PageWidth, 1000.0f, PanelColor);
    panel->AddComponent<Engine::ColumnLayout>();
    return panel->GetTransform();
}

// Lets every touch on the part but those on its buttons through to the touch area under the page.
void letTouchesThrough(Engine::SceneObject& part) {
    for (Engine::Graphic* graphic : part.GetComponentsInChildren<Engine::Graphic>(true)) {
        // A graphic stays a hit target only if its own object has the UIButton; a label inside a
        // button is switched off and the button's own image takes the touch. Buttons must
        // therefore be added before this runs, and parts made afterwards are not covered.
        graphic->SetHitTarget(graphic->GetSceneObject()->GetComponent<UI::UIButton>() != nullptr);
    }
}

// A full-screen touch area that starts hidden. It lies under the page, so that the page's buttons stay
// reachable once it shows; the page lets the other touches through to it (letTouchesThrough).
template <class Controller>
Engine::SceneObject* touchArea(Engine::SceneObject& root, Controller* controller,
                               void (Controller::*onTouch)()) {
    Engine::SceneObject* area = block("TouchArea", root.GetTransform(), 750.0f, 1334.0f, ShadeColor);
    // The button's handler holds this reference rather than the bare pointer, so a click that
    // comes after the controller is gone does nothing.
    const Engine::Ref<Controller> owner(controller);
    area->AddComponent<UI::UIButton>()->Clicked.Connect([owner, onTouch] {
        if (owner) {
            (owner.Get()->*onTouch)();
        }
    });
    area->SetActive(false);
    // The area is created after the panel, so it has to be moved to the front of the sibling list
    // to lie beneath it. Left in place it would cover the page's buttons.
    area->GetTransform()->SetAsFirstSibling();
    return area;
}

void buildItemAndScore(Engine::SceneObject& root) {
    using namespace ItemAndScore;
    Engine::Transform* panel = pageRoot(root);
    auto* view = root.AddComponent<UIItemAndScoreView>();
    auto* controller = root.AddComponent<UIItemAndScoreController>();
    // The controller works through this link, so it is set by hand here; the view's fields are
    // filled in the lines that follow.
    controller->view = view;
    view->titleTop = label("Title", panel, PageWidth, "GameResult_Title")->GetSceneObject();
    view->highScore = label("HighScore", panel, PageWidth, "GameResult_NewRecord")->GetSceneObject();
    view->textScore = label("Score", panel);
    // The caption and the value share one row of 300 + 390 = 690, the page width. The view keeps
    // the whole row besides the value text, so the caption can be hidden together with the number.
    Engine::SceneObject* week = part("WeekHighScore", panel, PageWidth, RowHeight);
    week->AddComponent<Engine::RowLayout>();
    label("WeekLabel", week->GetTransform(), 300.0f, "GameResult_WeekBest");
    view->textWeekHighScore = label("WeekValue", week->GetTransform(), 390.0f);
    view->objWeekHighScoreBlock = week;
    Engine::SceneObject* bonus = part("ItemBonus", panel, PageWidth, RowHeight);
    bonus->AddComponent<Engine::RowLayout>();
    label("BonusLabel", bonus->GetTransform(), 300.0f, "GameResult_ItemBonus");
    view->textItemBounus = label("BonusValue", bonus->GetTransform(), 390.0f);
    Engine::SceneObject* coin = part("Coin", panel, PageWidth, RowHeight);
    coin->AddComponent<Engine::RowLayout>();
    Engine::SceneObject* portal =
        block("CoinPortal", coin->GetTransform(), RowHeight, RowHeight, AccentColor);
    view->coinPortal = portal->AddComponent<UI::UICoinPortal>();
    view->coinPortal->IsEmit = true;
    view->textCoin = label("CoinValue", coin->GetTransform(), 300.0f);
    Engine::SceneObject* friendBonus = part("FriendBonus", coin->GetTransform(), 300.0f, RowHeight);
    view->textFriendBonusCoin = label("FriendBonusValue", friendBonus->GetTransform(), 300.0f);
    // The friend bonus starts hidden and is stored as an object of its own, apart from its text,
    // so that it can be shown without touching the coin count beside it.
    friendBonus->SetActive(false);
    view->coinFriendBonus = friendBonus;
    Engine::SceneObject* items = part("Items", panel, PageWidth, 90.0f);
    items->AddComponent<Engine::RowLayout>();
    // The reward row starts empty and hidden; its entries come from makeRow below.
    items->SetActive(false);
    view->nodeItems = items;
    // Makes one reward entry under the given parent when called, not while the page is built. The
    // lambda captures nothing, so the view can keep it for as long as it lives. An ordinary entry
    // gets no helper label and its nodeHelper is left as the element set it; code that uses
    // nodeHelper has to allow for that.
    view->makeRow = [](Engine::Transform* parent, bool helperRow) {
        Engine::SceneObject* row = part(helperRow ? "HelperReward" : "Reward", parent, 120.0f, 90.0f);
        auto* element = row->AddComponent<UIRewardElement>();
        element->imageItem = block("Image", row->GetTransform(), 60.0f, 60.0f, AccentColor);
        element->textCount = label("Count", row->GetTransform(), 120.0f);
        element->nodeEffect = part("Effect", row->GetTransform(), 60.0f, 60.0f);
        if (helperRow) {
            element->nodeHelper = label("Helper", row->GetTransform(), 120.0f, "GameResult_Helper")->GetSceneObject();
        }
        return element;
    };
    // The image and the UIButton sit on the same object, which is what keeps this button touchable
    // after letTouchesThrough at the end of the builder.
    Engine::SceneObject* share = block("Share", panel, 200.0f, RowHeight, AccentColor);
    const Engine::Ref<UIItemAndScoreController> owner(controller);
    share->AddComponent<UI::UIButton>()->Clicked.Connect([owner] {
        if (owner) {
            owner->OnClickShareTwitter();
        }
    });
    view->objTwitterButton = share;
    view->nodeHide = touchArea(root, controller, &UIItemAndScoreController::OnClickClose);
    // Run last, when the share button exists. It is given the panel and not the root, so the touch
    // area's own image remains a hit target.
    letTouchesThrough(*panel->GetSceneObject());
}

void buildExpGainMember(Engine::SceneObject& root) {
    using namespace ExpGainMember;
    Engine::Transform* panel = pageRoot(root);
    auto* view = root.AddComponent<UIExpGainMemberView>();
    auto* controller = root.AddComponent<UIExpGainMemberController>();
    controller->view = view;
    // Two rows high, 2 x 44 = 88: one for the blade line and one for the heart line. Each line is
    // also stored by itself, so either can be hidden while the other stays.
    Engine::SceneObject* boost = part("Boost", panel, PageWidth, RowHeight * 2);
    boost->AddComponent<Engine::ColumnLayout>();
    view->nodeExpFollowerBoost = boost;
    Engine::SceneObject* blade = part("Blade", boost->GetTransform(), PageWidth, RowHeight);
    view->textExpBoostBlade = label("BladeValue", blade->GetTransform());
    view->nodeExpBoostBlade = blade;
    Engine::SceneObject* heart = part("Heart", boost->GetTransform(), PageWidth, RowHeight);
    heart->AddComponent<Engine::RowLayout>();
    view->textExpHeartCount = label("HeartCount", heart->GetTransform(), 300.0f);
    view->textExpBoostHeart = label("HeartValue", heart->GetTransform(), 390.0f);
    view->nodeExpBoostHeart = heart;
    Engine::SceneObject* grid = part("Members", panel, PageWidth, 800.0f);
    grid->AddComponent<Engine::ColumnLayout>();
    view->gridMember = grid;
    // Makes one member's row on demand. The grid is empty when the template has been built, and
    // the row's parts are reached through the UIMemberElement returned.
    view->makeElement = [](Engine::Transform* parent) {
        Engine::SceneObject* row = part("Member", parent, PageWidth, 120.0f);
        row->AddComponent<Engine::RowLayout>();
        auto* element = row->AddComponent<UIMemberElement>();
        Engine::Transform* at = row->GetTransform();
        element->imagePieceLvNormal = block("Face", at, 100.0f, 100.0f, AccentColor);
        element->textExpGain = label("ExpGain", at, 90.0f);
        // The placeholder for a member not owned and the block for an owned one are separate
        // objects, so each can be switched by itself. With face and gain, the owned block takes
        // 100 + 90 + 400 = 590 of the 690 wide row.
        Engine::TextWidget* noHave = label("NoHave", at, 200.0f);
        noHave->SetText("-");
        element->levelNoHave = noHave->GetSceneObject();
        Engine::SceneObject* have = part("Have", at, 400.0f, 120.0f);
        have->AddComponent<Engine::ColumnLayout>();
        element->haveView = have;
        Engine::Transform* owned = have->GetTransform();
        element->textLevel = label("Level", owned, 400.0f);
        element->textLevelUp = label("LevelUp", owned, 400.0f);
        Engine::SceneObject* slider = block("Slider", owned, 400.0f, 12.0f, PanelColor);
        // The fill is made at the slider's full 400 width, so it stands for a full bar until its
        // owner changes it.
        element->sliderFill = block("Fill", slider->GetTransform(), 400.0f, 12.0f, BarColor);
        element->nodeSlider = slider;
        element->textScore = label("Score", owned, 400.0f);
        Engine::SceneObject* scoreUp = part("ScoreUp", owned, 400.0f, RowHeight);
        element->textScoreLvup = label("ScoreUpValue", scoreUp->GetTransform(), 400.0f);
        element->nodeScoreLvup = scoreUp;
        element->nodeLvup = label("LvUp", owned, 400.0f, "GameResult_LevelUp")->GetSceneObject();
        element->nodeMaxLevel = label("Max", owned, 400.0f, "GameResult_MaxLevel")->GetSceneObject();
        element->imageBreakLimit = block("BreakLimit", owned, 160.0f, RowHeight, AccentColor);
        // The click goes to the row's own element, not to the page controller, so each row answers
        // for its own member.
        element->imageBreakLimit->AddComponent<UI::UIButton>()->Clicked.Connect(
            [self = Engine::Ref<UIMemberElement>(element)] {
                if (self) {
                    self->OnClickBreakLimit();
                }
            });
        Engine::SceneObject* card = part("CardScore", owned, 400.0f, RowHeight);
        element->textCardScore = label("CardScoreValue", card->GetTransform(), 400.0f);
        element->objCardScore = card;
        // Rows are made after the panel had its pass, so each needs its own. Without it the row's
        // images and texts would catch the taps meant for the touch area; the break-limit button
        // is already there and stays touchable.
        letTouchesThrough(*row);
        return element;
    };
    // Shown by the controller's side when the page waits for a tap; the tap then arrives at
    // OnTouchScreen.
    view->nodeWaitTouching = touchArea(root, controller, &UIExpGainMemberController::OnTouchScreen);
    letTouchesThrough(*panel->GetSceneObject());
}

// This page has a close button instead of a touch area, and it does not call letTouchesThrough.
// The owner row's button and the picture's press trigger sit on objects without a graphic of their
// own, so that call would switch off the images and texts beneath them as hit targets.
void buildFollow(Engine::SceneObject& root) {
    using namespace Follow;
    Engine::Transform* panel = pageRoot(root);
    auto* view = root.AddComponent<UIFollowView>();
    auto* controller = root.AddComponent<UIFollowController>();
    controller->view = view;
    const Engine::Ref<UIFollowController> self(controller);
    Engine::SceneObject* owner = part("Owner", panel, PageWidth, RowHeight);
    owner->AddComponent<Engine::RowLayout>();
    // The button is on the row itself, so the title, name and star count belong to one clickable
    // owner entry.
    owner->AddComponent<UI::UIButton>()->Clicked.Connect([self] {
        if (self) {
            self->OnClickUser();
        }
    });
    view->imageTitle = block("Title", owner->GetTransform(), 120.0f, RowHeight, AccentColor);
    view->textName = label("Name", owner->GetTransform(), 380.0f);
    view->textStar = label("Star", owner->GetTransform(), 190.0f);
    Engine::SceneObject* picture = part("Helper", panel, 300.0f, 300.0f);
    auto* element = picture->AddComponent<UIFollowElement>();
    element->image = block("Image", picture->GetTransform(), 300.0f, 300.0f, AccentColor)
                         ->GetComponent<Engine::ImageWidget>();
    element->clothesImage = block("Clothes", picture->GetTransform(), 80.0f, 80.0f, BarColor)
                                ->GetComponent<Engine::ImageWidget>();
    view->helperIcon = element;
    // A tap and a press held long open the lent member's information alike; the release that ends a
    // long press is no tap.
    auto* touch = picture->AddComponent<UI::LongPressEventTrigger>();
    // Click and long press are connected separately because they call different controller
    // methods.
    touch->On(Engine::PointerEventKind::Click, [self](Engine::PointerEventData&) {
        if (self) {
            self->OnClickCharaIcon();
        }
    });
    touch->onLongPress.Connect([self] {
        if (self) {
            self->OnLongPressCharaIcon();
        }
    });
    view->helperLevel = label("Level", panel);
    view->textSkilLevel = label("SkillLevel", panel);
    view->textSkilDescription = label("SkillName", panel);
    Engine::SceneObject* follow = block("Follow", panel, 300.0f, 64.0f, AccentColor);
    label("FollowLabel", follow->GetTransform(), 300.0f, "GameResult_Follow");
    // The view keeps the button component and not just its object, so the button's own state can
    // be changed from outside.
    view->followBtn = follow->AddComponent<UI::UIButton>();
    view->followBtn->Clicked.Connect([self] {
        if (self) {
            self->OnClickFollow();
        }
    });
    Engine::TextWidget* arrow = label("Arrow", panel, 100.0f);
    arrow->SetText("▼");
    view->objTutorialArrow = arrow->GetSceneObject();
    // Hidden at first; it sits right below the follow button in the column, since it is added
    // next.
    view->objTutorialArrow->SetActive(false);
    Engine::SceneObject* close = block("Close", panel, 300.0f, 64.0f, PanelColor);
    label("CloseLabel", close->GetTransform(), 300.0f, "GameResult_Close");
    view->btnClose = close->AddComponent<UI::UIButton>();
    view->btnClose->Clicked.Connect([self] {
        if (self) {
            self->OnClickClose();
        }
    });
}

// Builds into the root it is given, without a page canvas or panel. The row is 520 wide: 80 for
// the icon and 440 for the text.
void buildNewVoiceRow(Engine::SceneObject& root) {
    using namespace ExpGainMember;
    Engine::LayoutRect::Ensure(&root)->SetSize(520.0f, 80.0f);
    root.AddComponent<Engine::RowLayout>();
    auto* row = root.AddComponent<UIPopupMemberNewVoiceListPrefab>();
    row->imageIcon =
        block("Icon", root.GetTransform(), 80.0f, 80.0f, AccentColor)->GetComponent<Engine::ImageWidget>();
    row->textVoice = label("Voice", root.GetTransform(), 440.0f);
    // Comes last because it is handed the root and the row's text has to exist under it by then.
    UI::PopupTemplateParts::InkTexts(root);
}

// A popup and not a page: pageRoot is not used, so the size, the touch checker and the column
// layout are added here directly.
void buildNewVoice(Engine::SceneObject& root) {
    using namespace ExpGainMember;
    Engine::LayoutRect::Ensure(&root)->SetSize(560.0f, 300.0f);
    root.AddComponent<UI::UITouchCheck>();
    auto* inner = root.AddComponent<UI::UIPopupInner>();
    root.AddComponent<Engine::ColumnLayout>();
    auto* view = root.AddComponent<UIPopupMemberNewVoiceView>();
    auto* controller = root.AddComponent<UIPopupMemberNewVoiceController>();
    controller->view = view;
    view->popupInner = inner;
    // As wide as one voice row, and 240 high, which holds three rows of 80.
    Engine::SceneObject* grid = part("Grid", root.GetTransform(), 520.0f, 240.0f);
    grid->AddComponent<Engine::ColumnLayout>();
    view->transGrid = grid;
    // The rows are not built here. The view receives a template of its own, from which one row per
    // voice can be made under the grid.
    view->objListPrefab = std::make_shared<Engine::Template>("UIPopupMemberNewVoiceRow", buildNewVoiceRow);
}

}  // namespace

std::vector<std::shared_ptr<Engine::Asset>> ResultPageTemplates::Pages() {
    // The builders are handed over as functions and need a root to fill, so listing the pages
    // creates no scene objects. The score reward popup comes ready wrapped from its own Make.
    std::vector<std::shared_ptr<Engine::Asset>> pages{
        std::make_shared<Engine::Template>("UIItemAndScore", buildItemAndScore),
        std::make_shared<Engine::Template>("UIExpGainMember", buildExpGainMember),
        std::make_shared<Engine::Template>("UIFollow", buildFollow),
        App::PreGame::UIPopupScoreRewardTemplate::Make()};
    // The mission and event pages join the same list, so one asset directory serves the whole
    // chain of result pages.
    for (auto& page : Missions::MissionsPageTemplates::Pages()) {
        pages.push_back(std::move(page));
    }
    for (auto& page : EventResultTemplates::Pages()) {
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<std::shared_ptr<Engine::Asset>> ResultPageTemplates::MemberInfo() {
    // The set is held by value, so the popup is added to this list and the caller owns the result.
    auto set = UI::MemberInfomation::UIInfomationMainTemplate::Set();
    set.push_back(std::make_shared<Engine::Template>("UIPopupMemberNewVoice", buildNewVoice));
    return set;
}

}  // namespace Brevant::Scenes::GameResult
