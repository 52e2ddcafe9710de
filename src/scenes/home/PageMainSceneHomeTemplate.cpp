/*
 * Builds the home page's widget tree in code and hands each widget the page must change later to a
 * field of PageMainSceneHomeView. Build adds the view to the page object, then runs one function
 * per block, and the view fills in the data afterwards through those fields. Each block is also
 * appended to objViewAnimBlockScale, and its position there picks its entry in entranceTiming, so
 * the calls in Build and the names in that list must keep the same order. Buttons hold a
 * weak-style Ref to the view that is tested at each click. Parts whose state depends on player
 * data mostly start hidden.
 */
#include "scenes/home/PageMainSceneHomeTemplate.h"

#include <string>
#include <vector>

#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/PageHomeBannerListPrefab.h"
#include "scenes/home/PageMainSceneHomeBannerView.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "scenes/home/PageMainSceneHomeView.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/TemplateText.h"
#include "ui/widgets/CenterOnChild.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {
namespace HomePageParts {

using Engine::Color;
using Engine::Vec2;
using P = UI::PopupTemplateParts;
using View = PageMainSceneHomeView;

constexpr Color ShortcutColor{0.36f, 0.42f, 0.66f, 1.0f};
constexpr Color BadgeColor{0.92f, 0.22f, 0.30f, 1.0f};
constexpr Color PanelColor{0.99f, 0.97f, 0.92f, 0.92f};
constexpr Color ScoreColor{0.30f, 0.62f, 0.86f, 1.0f};
constexpr Color EventColor{0.62f, 0.40f, 0.84f, 1.0f};
// At 0.72 alpha the panel still shows dimly through the cover.
constexpr Color LockColor{0.15f, 0.12f, 0.18f, 0.72f};
constexpr Color OpenColor{0.98f, 0.84f, 0.24f, 1.0f};
constexpr Color BoostColor{0.98f, 0.55f, 0.20f, 1.0f};
constexpr Color TrackColor{0.30f, 0.26f, 0.34f, 0.8f};
constexpr Color GaugeColor{0.40f, 0.85f, 0.55f, 1.0f};
constexpr Color Ink{0.30f, 0.22f, 0.28f, 1.0f};
constexpr Color DotColor{1.0f, 1.0f, 1.0f, 0.55f};
constexpr Color DotOnColor{0.95f, 0.40f, 0.55f, 1.0f};
// Offsets for badges and marks are worked out from this size as well, so changing it moves them
// too.
constexpr Vec2 RoundButton{110.0f, 96.0f};
constexpr float DotSide = 18.0f;

std::string text(const char* key) {
    return Localizer::LocalizeUtil::GetString(key);
}

// Makes a bare rectangle with nothing to draw. Callers use it as a parent, or add their own
// component to it.
Engine::SceneObject* box(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size) {
    return P::Rect(name, parent, offset, size)->GetSceneObject();
}

// What only shows lets the touch through to what lies under it.
Engine::ImageWidget* shape(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size, Color color) {
    auto* image = P::Image(name, parent, offset, size, color);
    // Without this, a decoration laid over a button, such as a badge, would take the touch meant
    // for the button.
    image->SetHitTarget(false);
    return image;
}

// Makes a centred label on a rectangle of its own. No text is set here: the caller writes it, or
// the view does once its data has come.
Engine::TextWidget* words(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size, int fontSize,
                          Color color = Color::White()) {
    auto* label = UI::TemplateText::Add(*box(name, parent, offset, size), fontSize, Engine::TextAlignment::MiddleCenter,
                                        color);
    label->SetHitTarget(false);
    return label;
}

// A picture slot that stays empty until its picture has come.
UI::UIImageRootObject* picture(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size) {
    auto* shown = shape(name, parent, offset, size, Color::White());
    // The image component is switched off, not the object, so the slot on the same object stays
    // active while nothing is drawn.
    shown->SetEnabled(false);
    auto* slot = shown->GetSceneObject()->AddComponent<UI::UIImageRootObject>();
    slot->templateImage = shown;
    // The slot is given the image made above as its own, with instantiating turned off, so the
    // size and the hit setting chosen here belong to the picture that shows.
    slot->isInstantiate = false;
    return slot;
}

// Makes a labelled button that calls a member function of the view. Handler is a pointer to a
// member that takes no arguments, such as &View::OnClickNews. The label key is looked up once,
// while the button is being built.
template <class Handler>
UI::UIButton* button(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size, Color color,
                     const char* labelKey, int fontSize, View* view, Handler handler) {
    UI::UIButton* made = UI::LabelledButton::Add(name, parent, offset, size, color, text(labelKey), fontSize);
    // The lambda outlives this call, so it keeps a Ref and tests it at every click instead of
    // trusting the raw pointer to be still valid.
    made->Clicked.Connect([view = Engine::Ref<View>(view), handler] {
        if (view) {
            ((*view).*handler)();
        }
    });
    return made;
}

// A count or a mark in a red circle at the button's upper right corner.
Engine::SceneObject* badge(const char* name, Engine::Transform* button, Engine::TextWidget** label = nullptr) {
    // The offset comes from RoundButton: 110 / 2 - 8 = 47 to the right and 96 / 2 - 8 = 40 up,
    // which sets the centre of the 46-wide mark just inside the corner.
    Engine::SceneObject* mark =
        shape(name, button, {RoundButton.x / 2 - 8, RoundButton.y / 2 - 8}, {46, 46}, BadgeColor)->GetSceneObject();
    Engine::TextWidget* count = words("Count", mark->GetTransform(), {}, {46, 46}, 22);
    // Stays as the text for badges that mark something without counting it. The present badge asks
    // for the label through the last parameter, and the view overwrites the mark with a number.
    count->SetText("!");
    if (label) {
        *label = count;
    }
    // Until the page knows what it marks.
    mark->SetActive(false);
    return mark;
}

// A row of children at their own sizes, `spacing` apart.
Engine::RowLayout* row(Engine::SceneObject& on, float spacing) {
    auto* across = on.AddComponent<Engine::RowLayout>();
    across->SetSpacing(spacing);
    // Neither sizes nor leftover space are handed out by the row, so a child that should take part
    // needs a size of its own. The templates below set both the rectangle and the preferred size
    // for that.
    across->SetControlsChildSize(false, false);
    across->SetForcesChildExpand(false, false);
    across->SetChildAlignment(Engine::TextAlignment::MiddleCenter);
    return across;
}

// Makes one block that grows in when the page opens. The view sets these to zero scale in SetUI
// and animates them in StartViewAnim, where the index in this list selects the timing. A new block
// therefore needs an entry at the same place in entranceTiming.
Engine::SceneObject* block(const char* name, Engine::Transform* page, Vec2 offset, Vec2 size, View& view) {
    Engine::SceneObject* made = box(name, page, offset, size);
    view.objViewAnimBlockScale.emplace_back(made);
    return made;
}

void badgeRow(Engine::Transform* page, View& view) {
    Engine::Transform* row = block("BadgeBlock", page, {0, 500}, {PageMainSceneHomeTemplate::Width, 120}, view)->GetTransform();
    // Six places 120 apart, from -300 for the first to 300 for the last. With buttons 110 wide
    // this leaves 10 between neighbours, and the row spans 710 of the page's 750.
    auto at = [](int i) { return Vec2{-300.0f + 120.0f * static_cast<float>(i), 0.0f}; };
    UI::UIButton* present =
        button("PresentButton", row, at(0), RoundButton, ShortcutColor, "Home_Present", 22, &view, &View::OnClickPresent);
    // Receives the badge's label, because SetUIPresent writes the number of presents into it.
    Engine::TextWidget* count = nullptr;
    view.objPresentBadge = badge("PresentBadge", present->GetTransform(), &count);
    view.textPresentBadge = count;
    button("NewsButton", row, at(1), RoundButton, ShortcutColor, "Home_News", 22, &view, &View::OnClickNews);
    UI::UIButton* schedule =
        button("ScheduleButton", row, at(2), RoundButton, ShortcutColor, "Home_Schedule", 22, &view, &View::OnClickSchedule);
    view.objScheduleButton = schedule->GetSceneObject();
    view.objScheduleBadge = badge("ScheduleBadge", schedule->GetTransform());
    UI::UIButton* ranking =
        button("RankingButton", row, at(3), RoundButton, ShortcutColor, "Home_Ranking", 20, &view, &View::OnClickRanking);
    // The heart mark draws on a canvas of its own, which the page switches on and off.
    Engine::SceneObject* heart = badge("SendableHeartBadge", ranking->GetTransform());
    // Undoes the hiding done by badge: the object has to be active for the canvas alone to decide
    // whether the heart shows.
    heart->SetActive(true);
    view.sendableHeartBadgeCanvas = heart->AddComponent<Engine::Canvas>();
    // Off until ChangeSendableHeartFollowUser is told that a heart can be sent.
    view.sendableHeartBadgeCanvas->SetEnabled(false);
    // The daily missions have no handler of the view's: the page opens them itself.
    UI::UIButton* daily = UI::LabelledButton::Add("DailyMissionButton", row, at(4), RoundButton, ShortcutColor,
                                                  text("Home_Daily"), 22);
    // The controller is looked up at the click, not captured here, since Build does not set it on
    // the view.
    daily->Clicked.Connect([view = Engine::Ref<View>(&view)] {
        if (view && view->controller) {
            view->controller->OnClickDailyMissino();
        }
    });
    // The two marks sit at opposite upper corners, at (47, 40) and (-45, 40), so both can show at
    // once.
    view.imageDailyAttension = shape("DailyAttention", daily->GetTransform(), {RoundButton.x / 2 - 8, RoundButton.y / 2 - 8},
                                     {30, 30}, BadgeColor);
    view.imageDaolyCampaign = shape("DailyCampaign", daily->GetTransform(), {-RoundButton.x / 2 + 10, RoundButton.y / 2 - 8},
                                    {30, 30}, OpenColor);
    // The view switches these two through their image component, so they must be hidden the same
    // way here. An inactive object would stay hidden whatever SetEnabled says.
    view.imageDailyAttension->SetEnabled(false);
    view.imageDaolyCampaign->SetEnabled(false);
    UI::UIButton* boost =
        button("ExpBoostButton", row, at(5), RoundButton, BoostColor, "Home_Boost", 22, &view, &View::OnClickExpBoost);
    Engine::Transform* on = boost->GetTransform();
    // The two icons share one place on the button. SetUIExpBoost shows one and hides the other,
    // depending on whether a boost is running.
    view.objIconSupport = shape("IconSupport", on, {0, 30}, {40, 20}, Color::White())->GetSceneObject();
    view.objIconSupporting = shape("IconSupporting", on, {0, 30}, {40, 20}, OpenColor)->GetSceneObject();
    // Ten larger than the button each way, so the translucent glow stands out 5 beyond every edge.
    view.objSupportEffect = shape("SupportEffect", on, {}, {RoundButton.x + 10, RoundButton.y + 10}, {1, 0.9f, 0.4f, 0.35f})
                                ->GetSceneObject();
    // Hangs directly under the button: its centre is at -66 and it is 36 high, so its top edge is
    // at -48, the button's lower edge.
    Engine::SceneObject* boostBg = shape("ExpBoostBg", on, {0, -66}, {150, 36}, Ink)->GetSceneObject();
    view.objExpBoostBg = boostBg;
    view.textExpBoost = words("ExpBoostText", boostBg->GetTransform(), {}, {150, 36}, 22);
    // Leaves the state SetUIExpBoost gives for no boost. The plain support icon is not in the list
    // because it is the one that shows then.
    for (Engine::SceneObject* boosted : {boostBg, view.objIconSupporting.Get(), view.objSupportEffect.Get()}) {
        boosted->SetActive(false);
    }
}

void shortcutRow(Engine::Transform* page, View& view) {
    Engine::Transform* row = block("ShortcutBlock", page, {0, 380}, {PageMainSceneHomeTemplate::Width, 90}, view)->GetTransform();
    // Centres are 180 apart, so buttons 160 wide leave gaps of 20. The row runs from -340 to 360,
    // inside the page's half width of 375.
    const Vec2 size{160, 70};
    button("EditButton", row, {-260, 0}, size, ShortcutColor, "Home_Edit", 26, &view, &View::OnClickEdit);
    UI::UIButton* chara =
        button("TumbleonButton", row, {-80, 0}, size, ShortcutColor, "Home_Tumbleon", 26, &view, &View::OnClickTumbleon);
    // Hidden until CheckTicketChange finds that the tutorial is over and the ticket change has not
    // been reported yet.
    view.objTicketChangeIcon = badge("TicketChangeIcon", chara->GetTransform());
    UI::UIButton* pass =
        button("JewelPassButton", row, {100, 0}, size, ShortcutColor, "Home_JewelPass", 26, &view, &View::OnClickJewelPass);
    view.objBadgeJewelPass = badge("JewelPassBadge", pass->GetTransform());
    button("BrightwingShopButton", row, {280, 0}, size, ShortcutColor, "Home_BrightwingShop", 26, &view,
           &View::OnClickBrightwingShop);
}

void beginnerBlock(Engine::Transform* page, View& view) {
    Engine::SceneObject* comment = block("BeginnerBlock", page, {0, 280}, {680, 84}, view);
    shape("Ground", comment->GetTransform(), {}, {680, 84}, PanelColor);
    // The whole block is the switch, so the comment, its ground and the help button go away
    // together once GetBeginnerComment has nothing to say.
    view.objBeginnerBlock = comment;
    // The text spans -330 to 170 and the help button beside it 175 to 335, both within the
    // ground's 340 to either side. Widening one means moving the other.
    view.textBeginner = words("BeginnerText", comment->GetTransform(), {-80, 0}, {500, 80}, 24, Ink);
    button("BeginnerHelpButton", comment->GetTransform(), {255, 0}, {160, 64}, ScoreColor, "Home_Help", 18, &view,
           &View::OnClickBeginnerHelp);
}

void teamBlock(Engine::Transform* page, View& view) {
    Engine::Transform* team = block("TeamBlock", page, {0, -10}, {PageMainSceneHomeTemplate::Width, 120}, view)->GetTransform();
    // Member i goes to index i in textMemberLv, sliderMemberScore and textMemberScore alike. The
    // view pairs these lists with the character data by index, so all three must be filled in the
    // same pass.
    for (int i = 0; i < 3; ++i) {
        // Gives -230, 0 and 230, which leaves 30 between boxes 200 wide.
        const float x = -230.0f + 230.0f * static_cast<float>(i);
        Engine::Transform* member = box("Member" + std::to_string(i), team, {x, 0}, {200, 110})->GetTransform();
        shape("Ground", member, {}, {200, 110}, {0.2f, 0.16f, 0.24f, 0.55f});
        view.textMemberLv.emplace_back(words("Lv", member, {0, 32}, {190, 40}, 28));
        Engine::SceneObject* track = shape("Gauge", member, {0, -2}, {176, 18}, TrackColor)->GetSceneObject();
        // Zero size with anchors from corner to corner makes the bar cover its whole track,
        // whatever the track's size. The slider then takes this rectangle as the part that shows
        // its value.
        Engine::LayoutRect* fill = P::Rect("Fill", track->GetTransform(), {}, {0, 0});
        fill->SetAnchorMin({0, 0});
        fill->SetAnchorMax({1, 1});
        fill->GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(GaugeColor);
        auto* slider = track->AddComponent<Engine::SliderWidget>();
        // The bar only displays progress, so the player must not be able to drag it.
        slider->SetInteractable(false);
        slider->SetFillRect(fill);
        // Progress is given as a fraction of one, so 0.25 is a quarter of the bar. It starts empty
        // because the view fills it step by step during the entrance.
        slider->SetRange(0.0f, 1.0f);
        slider->SetValue(0.0f);
        view.sliderMemberScore.emplace_back(slider);
        view.textMemberScore.emplace_back(words("Exp", member, {0, -34}, {190, 34}, 20));
    }
}

// Lays a dark cover with a star label over a panel and stores both in the view's fields passed by
// reference. The label is a child of the cover and hides with it. The cover lets touches through,
// so it does not block the button below: the view does that with SetInteractable.
void lockCover(Engine::Transform* panel, Vec2 size, Engine::Ref<Engine::SceneObject>& cover,
               Engine::Ref<Engine::TextWidget>& label) {
    Engine::SceneObject* made = shape("Lock", panel, {}, size, LockColor)->GetSceneObject();
    cover = made;
    label = words("OpenStar", made->GetTransform(), {}, size, 24);
    made->SetActive(false);
}

void scorePanel(Engine::Transform* page, View& view) {
    const Vec2 size{170, 140};
    Engine::Transform* panel = block("ScoreBlock", page, {-285, -200}, size, view)->GetTransform();
    UI::UIButton* press =
        button("ScoreAttackButton", panel, {}, size, ScoreColor, "Home_ScoreAttack", 26, &view, &View::OnClickFree);
    view.buttonMission = press;
    // The button's own image and the stripe go into one list, which setScoreLock recolours in a
    // single loop when the panel locks or unlocks.
    view.imageScoreButtonText.emplace_back(press->GetSceneObject()->GetComponent<Engine::ImageWidget>());
    view.imageScoreButtonText.emplace_back(shape("Stripe", press->GetTransform(), {0, -54}, {150, 10}, Color::White()));
    view.objNoBeginnerMission = shape("Open", panel, {0, 58}, {60, 16}, OpenColor)->GetSceneObject();
    // Made last so that the cover comes after the button and the open mark among the panel's
    // children.
    lockCover(panel, size, view.objBeginnerMission, view.textOpenStarScore);
}

// Builds the event button with all its states stacked on the same spot. SetUIStageImage later
// chooses among the open mark, the grey shade, the closed text, the star cover and the chance-time
// label. Until then all of these stay hidden.
void eventPanel(Engine::Transform* page, View& view) {
    const Vec2 size{170, 140};
    Engine::Transform* panel = block("EventBlock", page, {285, -200}, size, view)->GetTransform();
    UI::UIButton* press = button("EventButton", panel, {}, size, EventColor, "Home_Event", 28, &view, &View::OnClickEvent);
    view.buttonEvent = press;
    view.imageStageEvent = picture("EventImage", press->GetTransform(), {}, size);
    // Sits below the panel: the panel ends at -70 and the label's top edge is at -88 + 16 = -72.
    view.textEventLimit = words("EventLimit", panel, {0, -88}, {220, 32}, 20, Ink);
    view.objNoBeginnerEvent = shape("Open", panel, {0, 58}, {60, 16}, OpenColor)->GetSceneObject();
    view.objNoBeginnerEvent->SetActive(false);
    Engine::SceneObject* off = shape("EventOff", panel, {}, size, {0.4f, 0.4f, 0.45f, 0.6f})->GetSceneObject();
    view.objButtonEventOff = off;
    off->SetActive(false);
    // A child of the shade, so it shows only while the shade does. The view uses the shade alone
    // for an event that is open but still locked, and the shade with this text for a closed one.
    Engine::TextWidget* closed = words("Closed", off->GetTransform(), {0, -40}, {170, 40}, 22);
    closed->SetText(text("Home_EventClosed"));
    view.objCloseEvent = closed->GetSceneObject();
    lockCover(panel, size, view.objBeginnerEvent, view.textOpenStarEvent);
    // Spans 65 to 99 in height, across the panel's upper edge at 70, so it reads as a tag on top.
    Engine::SceneObject* chance = shape("ChanceTime", panel, {0, 82}, {190, 34}, BadgeColor)->GetSceneObject();
    words("Label", chance->GetTransform(), {}, {190, 34}, 20)->SetText(text("Home_ChanceTime"));
    view.objChanseTime = chance;
    chance->SetActive(false);
}

void lowerBlock(Engine::Transform* page, View& view) {
    Engine::Transform* lower = block("LowerBlock", page, {0, -360}, {PageMainSceneHomeTemplate::Width, 150}, view)->GetTransform();
    // The treasure box and the arrow below have the same place and size.
    // SetActiveBeginnerArrowMission never shows both, so a change to one rule or position has to
    // take the other into account.
    Engine::SceneObject* treasure = shape("MissionTresureBox", lower, {-285, 0}, {130, 110}, OpenColor)->GetSceneObject();
    words("Label", treasure->GetTransform(), {0, 24}, {130, 40}, 24, Ink)->SetText(text("Home_Treasure"));
    view.textMissionTresureNum = words("Num", treasure->GetTransform(), {0, -22}, {130, 44}, 30, Ink);
    view.objMissionTresureBox = treasure;
    treasure->SetActive(false);
    Engine::TextWidget* arrow = words("BeginnerMissionArrow", lower, {-285, 0}, {130, 110}, 72, BadgeColor);
    arrow->SetText("▶");
    view.objBeginnerMissionArrow = arrow->GetSceneObject();
    arrow->GetSceneObject()->SetActive(false);
    // Two mini event buttons fill this width exactly: 80 + 10 + 80 = 170. The buttons themselves
    // are added by SetUIMiniEvent.
    Engine::SceneObject* events = box("MiniEventRoot", lower, {285, 0}, {170, 120});
    row(*events, 10.0f);
    view.miniEventRoot = events->GetTransform();
    // The same object as miniEventRoot: hiding it hides every button placed in the row.
    view.objMiniEventBtn = events;
}

// Builds the banner carousel: a sideways scroll area with a row of banners, and a row of dots
// beneath it. The banners and the plain dots are given to the carousel as templates, since their
// number depends on data that comes later.
Engine::SceneObject* bannerStrip(Engine::Transform* page, View& view) {
    Engine::SceneObject* strip = block("BannerBlock", page, {0, -540}, {PageMainSceneHomeTemplate::Width, PageMainSceneHomeTemplate::BannerHeight + 70}, view);
    auto* carousel = strip->AddComponent<PageMainSceneHomeBannerView>();
    carousel->view = &view;
    carousel->fBannerChangeTimeSpan = PageMainSceneHomeTemplate::BannerChangeTimeSpan;
    view.bannerView = carousel;
    using T = PageMainSceneHomeTemplate;
    Engine::SceneObject* area = box("BannerArea", strip->GetTransform(), {0, 20}, {T::BannerWidth, T::BannerHeight});
    auto* scroll = area->AddComponent<Engine::ScrollArea>();
    scroll->SetAxes(true, false);
    // The row starts at the middle, so that an offset of minus half a banner centres the first one.
    Engine::SceneObject* grid = Engine::SceneObject::Create("GridBanner", area->GetTransform());
    Engine::LayoutRect* content = Engine::LayoutRect::Ensure(grid);
    // With the pivot on the left edge, banner n has its centre at 300 + 760 * n from the row's
    // start, 760 being width plus spacing. Offsets of -300 and -1060 therefore centre the first
    // and the second.
    content->SetPivot({0.0f, 0.5f});
    content->SetSize(T::BannerWidth, T::BannerHeight);
    scroll->SetContent(content);
    // Replaces the centring that row sets, so that the first banner begins at the row's left edge
    // and the offsets do not depend on how many banners there are.
    row(*grid, T::BannerSpacing)->SetChildAlignment(Engine::TextAlignment::MiddleLeft);
    carousel->transGridBanner = grid->GetTransform();
    carousel->centerBanner = area->AddComponent<UI::CenterOnChild>();
    carousel->centerBanner->scrollRect = scroll;
    // The lambda runs on a cell object handed to it by the template, not here. It therefore uses
    // constants and what it makes itself, and captures nothing from this function.
    carousel->objListPrefabBanner = std::make_shared<Engine::Template>("PageHomeBannerListPrefab", [](Engine::SceneObject& cell) {
        Engine::LayoutRect::Ensure(&cell)->SetSize(T::BannerWidth, T::BannerHeight);
        cell.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(T::BannerWidth, T::BannerHeight);
        // Fully transparent, but its hit setting is left alone. The picture laid over it has its
        // own hit target turned off, so this image is what gives the cell's button a surface to
        // touch.
        cell.AddComponent<Engine::ImageWidget>()->SetColor({1, 1, 1, 0});
        auto* banner = cell.AddComponent<PageHomeBannerListPrefab>();
        banner->imageBanner = picture("ImageBanner", cell.GetTransform(), {}, {T::BannerWidth, T::BannerHeight});
        // The Ref lets a click do nothing if the banner component is gone by then.
        cell.AddComponent<UI::UIButton>()->Clicked.Connect([banner = Engine::Ref<PageHomeBannerListPrefab>(banner)] {
            if (banner) {
                banner->OnClick();
            }
        });
    });
    Engine::SceneObject* dots = box("GridIcon", strip->GetTransform(), {0, -88}, {T::BannerWidth, DotSide});
    row(*dots, 12.0f);
    carousel->transGridIcon = dots->GetTransform();
    // Shared by the lit dot and the plain ones, so both have the same size and the row keeps an
    // even pitch of 18 + 12 = 30.
    auto dot = [](Engine::SceneObject& made, Color color) {
        Engine::LayoutRect::Ensure(&made)->SetSize(DotSide, DotSide);
        made.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(DotSide, DotSide);
        made.AddComponent<Engine::ImageWidget>()->SetColor(color);
    };
    // Unlike the plain dots, the lit one is a real child of the row from the start, and there is a
    // single one of it.
    Engine::SceneObject* on = Engine::SceneObject::Create("IconOn", dots->GetTransform());
    dot(*on, DotOnColor);
    carousel->transIconOn = on->GetTransform();
    carousel->objIconPrefab =
        std::make_shared<Engine::Template>("Icon", [dot](Engine::SceneObject& made) { dot(made, DotColor); });
    return strip;
}

// Times the entrance. Entries are matched to blocks by index, not by name, so this order must be
// the one in which Build makes the blocks.
std::shared_ptr<const PageHomeViewAnimData> entranceTiming() {
    auto timing = std::make_shared<PageHomeViewAnimData>();
    const char* names[] = {"BadgeBlock", "ShortcutBlock", "BeginnerBlock", "TeamBlock",
                           "ScoreBlock", "EventBlock",    "LowerBlock",    "BannerBlock"};
    float delay = 0.0f;
    for (const char* name : names) {
        timing->viewAnimDataScale.push_back({name, delay, 0.3f});
        // Each block starts 0.04 s after the one before. The eighth starts at 0.28 s and ends at
        // 0.58 s, just before the 0.6 s the gauges take.
        delay += 0.04f;
    }
    timing->viewAnimDataSlider = {"Gauge", 0.0f, 0.6f};
    return timing;
}

}  // namespace HomePageParts

// Adds the view and fills the page under it. The controller is not set here, and until it is,
// presses on the buttons do nothing.
PageMainSceneHomeView* PageMainSceneHomeTemplate::Build(Engine::SceneObject& page) {
    using namespace HomePageParts;
    auto* view = page.AddComponent<PageMainSceneHomeView>();
    Engine::Transform* at = page.GetTransform();
    // Added ahead of the blocks, so it is the first of the page's children. It is not a block
    // itself and takes no part in the growing entrance.
    view->homeBG = picture("HomeBG", at, {}, {Width, Height});
    // From here on the order is fixed by entranceTiming: swapping two calls would swap the delays
    // of their blocks.
    badgeRow(at, *view);
    shortcutRow(at, *view);
    beginnerBlock(at, *view);
    teamBlock(at, *view);
    scorePanel(at, *view);
    eventPanel(at, *view);
    lowerBlock(at, *view);
    bannerStrip(at, *view);
    view->viewAnimData = entranceTiming();
    return view;
}

std::shared_ptr<Engine::Template> PageMainSceneHomeTemplate::MiniEventButton() {
    using namespace HomePageParts;
    // SetUIMiniEvent relies on this shape: it looks for the picture slot among the root and its
    // children, and for the button on the root itself. The click is connected there, because it
    // needs the view.
    return std::make_shared<Engine::Template>("MiniEventButton", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSize(80, 110);
        root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(80, 110);
        root.AddComponent<Engine::ImageWidget>()->SetColor(EventColor);
        picture("Image", root.GetTransform(), {}, {80, 110});
        root.AddComponent<UI::UIButton>();
    });
}

}  // namespace Brevant::Scenes::Home
