/*
 * Builds the collection book page and the templates of its rows and tiles in code. Build lays out
 * the page for a controller and puts the two views and the buttons on it; the category view takes
 * BigRow, whose rows in turn hold MiniRow, and the card list view takes CardTile. The parts reach
 * one another through the fields assigned here, so a new part has to be wired up where it is made.
 * Clicks and the end of a fold go back to their owner through references that are checked at the
 * time of the call.
 */
#include "scenes/cards/collection/CollectionBookTemplate.h"

#include <string>
#include <vector>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/FitToContent.h"
#include "engine/layout/GridLayout.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/cards/collection/CollectionBigCategoryListPrefab.h"
#include "scenes/cards/collection/CollectionMiniCategoryListPrefab.h"
#include "scenes/cards/collection/PageCollectionBookBase.h"
#include "scenes/cards/collection/PageCollectionBookCardListView.h"
#include "scenes/cards/collection/PageCollectionBookView.h"
#include "scenes/cards/collection/PageCollectionCardListPrefab.h"
#include "ui/common/CardFaceTemplate.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/ListScrollViewLoop.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

using Engine::Color;
using Engine::Vec2;
using P = UI::PopupTemplateParts;
using Define::GameDefine;
using T = CollectionBookTemplate;

constexpr Color BackgroundColor{0.96f, 0.95f, 0.92f, 1.0f};
constexpr Color ButtonColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color SwitchColor{0.93f, 0.55f, 0.30f, 1.0f};
constexpr Color TemplateGround{0.78f, 0.78f, 0.78f, 1.0f};
constexpr Color SlotColor{0.86f, 0.84f, 0.80f, 1.0f};
constexpr Color StageColor{0.95f, 0.78f, 0.25f, 1.0f};
constexpr Color MovieColor{0.55f, 0.35f, 0.75f, 1.0f};
constexpr float RowWidth = 700.0f;
constexpr float BigRowHeight = 100.0f;
constexpr float MiniRowHeight = 76.0f;
constexpr float ListTop = 560.0f;
constexpr Vec2 CellSpacing{10.0f, 12.0f};
constexpr float FoldSeconds = 0.25f;

// The two groups' grounds, lighter by `share`.
std::vector<std::shared_ptr<Engine::Sprite>> grounds(float share) {
    // The order is that of CollectionBigCategoryListPrefab::GroupOf: index 0 is Orbetta, index 1
    // Selvarra. A share of 0.45 takes a colour 45 percent of the way to white for the big rows;
    // 0.72 makes the mini rows paler still.
    return {P::Plain(Color::Lerp(GameDefine::GroupColor(GameDefine::Group::Orbetta), Color::White(), share)),
            P::Plain(Color::Lerp(GameDefine::GroupColor(GameDefine::Group::Selvarra), Color::White(), share))};
}

Engine::TextWidget* text(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size, int fontSize,
                         Engine::TextAlignment alignment = Engine::TextAlignment::MiddleLeft) {
    return P::Label(name, parent, offset, size, fontSize, alignment);
}

template <class Target, class Method>
void onClick(Engine::SceneObject& object, Target* target, Method method) {
    // The target is held as a Ref and tested at each click, not kept as a bare pointer, so a click
    // without a target does nothing.
    object.AddComponent<UI::UIButton>()->Clicked.Connect([owner = Engine::Ref<Target>(target), method] {
        if (owner) {
            (owner.Get()->*method)();
        }
    });
}

template <class Method>
UI::UIButton* button(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size, Color colour,
                     const char* label, PageCollectionBookBase* page, Method method) {
    UI::UIButton* made = UI::LabelledButton::Add(name, parent, offset, size, colour, label, 28);
    // Same guard as in onClick, here bound to a method of the page's controller.
    made->Clicked.Connect([owner = Engine::Ref<PageCollectionBookBase>(page), method] {
        if (owner) {
            (owner.Get()->*method)();
        }
    });
    return made;
}

Engine::LayoutRect* fixedRow(Engine::LayoutRect* rect, Vec2 size) {
    // Gives the rectangle a preferred size, which is what a column layout controlling its
    // children's heights goes by.
    rect->GetSceneObject()->AddComponent<Engine::LayoutSizes>()->SetPreferredSize(size.x, size.y);
    return rect;
}

// A rectangle hung from the top of its parent, growing downwards.
Engine::LayoutRect* fromTop(Engine::LayoutRect* rect) {
    // Anchors and pivot all sit at the top centre, so a later change of height moves only the
    // lower edge and the first row stays in place.
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// A scrolled, clipped view whose content, hung from its top, is returned.
Engine::LayoutRect* scrolled(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size,
                             Engine::LayoutRect** view = nullptr) {
    Engine::LayoutRect* area = P::Rect(name, parent, offset, size);
    auto* scroll = area->GetSceneObject()->AddComponent<Engine::ScrollArea>();
    area->GetSceneObject()->AddComponent<Engine::ClipRect>();
    // Vertical scrolling only: the content is made as wide as the view and grows downwards.
    scroll->SetAxes(false, true);
    Engine::LayoutRect* content = fromTop(P::Rect("Content", area->GetSceneObject()->GetTransform(), {}, size));
    scroll->SetContent(content);
    if (view) {
        *view = area;
    }
    return content;
}

// The mini row's parts on an object already sized.
CollectionMiniCategoryListPrefab* miniRowOn(Engine::SceneObject& root) {
    auto* bg = root.AddComponent<Engine::ImageWidget>();
    // White leaves the colour to the sprite; the grey ground shows until a group's ground replaces
    // it.
    bg->SetColor(Color::White());
    bg->SetSprite(P::Plain(TemplateGround));
    auto* row = root.AddComponent<CollectionMiniCategoryListPrefab>();
    row->imageBg = bg;
    row->spriteBg = grounds(0.72f);
    Engine::Transform* at = root.GetTransform();
    row->textTitle = text("Title", at, {-90.0f, 0.0f}, {460, 60}, 26);
    // The count is 80 wide around 220 and ends at 260, where the maximum around 300 begins.
    // Right-aligned against left-aligned, the two read as one figure.
    row->textNum = text("Num", at, {220.0f, 0.0f}, {80, 60}, 26, Engine::TextAlignment::MiddleRight);
    row->textNumMax = text("NumMax", at, {300.0f, 0.0f}, {80, 60}, 26);
    return row;
}

// A grid of card tiles in a scrolled view, recycled by the looping grid.
UI::ListScrollViewLoop* tileGrid(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size,
                                 Engine::GridLayout** layoutOut) {
    Engine::LayoutRect* view = nullptr;
    Engine::LayoutRect* content = scrolled(name, parent, offset, size, &view);
    auto* layout = content->GetSceneObject()->AddComponent<Engine::GridLayout>();
    layout->SetCellSize({UI::CardFaceTemplate::Width, UI::CardFaceTemplate::Height});
    layout->SetSpacing(CellSpacing);
    // A fixed column count lets the grid grow in height only, which fits the vertical scroll.
    layout->SetConstraint(Engine::GridConstraint::FixedColumnCount, T::Columns);
    layout->SetChildAlignment(Engine::LayoutAlignment::UpperCenter);
    layout->SetPadding({0.0f, 0.0f, 10.0f, 10.0f});
    auto* grid = content->GetSceneObject()->AddComponent<UI::ListScrollViewLoop>();
    // The loop needs both rectangles: the content that holds the tiles and the view they are seen
    // through.
    grid->rectGrid = content;
    grid->rectScroll = view;
    if (layoutOut) {
        *layoutOut = layout;
    }
    return grid;
}

// Takes the card list view as well, because the title row and tile grid of an opened mini category
// lie under this view but belong to that one's fields.
PageCollectionBookView* categoryView(Engine::Transform* page, PageCollectionBookBase& controller,
                                     PageCollectionBookCardListView& cards) {
    Engine::SceneObject* object = P::Rect("CategoryView", page, {}, {T::Width, T::Height})->GetSceneObject();
    auto* view = object->AddComponent<PageCollectionBookView>();
    view->objBlock = object;
    view->controller = &controller;
    view->objListPrefabBig = T::BigRow();
    Engine::Transform* at = object->GetTransform();
    const Vec2 listSize{RowWidth + 20.0f, 1100.0f};
    Engine::SceneObject* big = P::Rect("CategoryBig", at, {0.0f, -40.0f}, listSize)->GetSceneObject();
    view->objCategoryBig = big;
    Engine::LayoutRect* column = scrolled("BigList", big->GetTransform(), {}, listSize);
    auto* layout = column->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    // Heights are controlled so that a row whose mask folds open pushes the rows below it down;
    // widths stay the rows' own.
    layout->SetControlsChildSize(false, true);
    layout->SetForcesChildExpand(false, false);
    layout->SetSpacing(8.0f);
    layout->SetChildAlignment(Engine::LayoutAlignment::UpperCenter);
    // The content's height follows the rows, so the scroll range grows and shrinks with each fold.
    column->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::Unconstrained,
                                                                           Engine::FitMode::PreferredSize);
    view->transGridBig = column->GetSceneObject()->GetTransform();

    Engine::SceneObject* small = P::Rect("CategorySmall", at, {0.0f, -40.0f}, listSize)->GetSceneObject();
    view->objCategorySmall = small;
    // With offsets taken from the centre, the title spans 548 down to 472 and the grid below it
    // 455 down to -545, both inside the area's 550 to -550.
    Engine::LayoutRect* title = P::Rect("MiniTitle", small->GetTransform(), {0.0f, 510.0f}, {RowWidth, MiniRowHeight});
    // Shares the mini row's look but gets no click handler, so it serves as a heading, and no
    // preferred size, as no layout places it.
    cards.miniCategoryPrefab = miniRowOn(*title->GetSceneObject());
    cards.scrollLoop = tileGrid("MiniGrid", small->GetTransform(), {0.0f, -45.0f}, {RowWidth, 1000.0f}, nullptr);
    // The view starts on the big list, matching CollectionBookNavigation, which begins with no
    // mini category open.
    small->SetActive(false);
    return view;
}

PageCollectionBookCardListView* cardListView(Engine::Transform* page, PageCollectionBookBase& controller) {
    Engine::SceneObject* object = P::Rect("CardListView", page, {}, {T::Width, T::Height})->GetSceneObject();
    auto* view = object->AddComponent<PageCollectionBookCardListView>();
    view->controller = &controller;
    view->objListPrefab = T::CardTile();
    // The all-cards part is a child of its own, so it can be hidden while the object carrying the
    // view, which also holds the mini category's grid, stays active.
    Engine::SceneObject* block = P::Rect("AllCards", object->GetTransform(), {0.0f, -40.0f}, {RowWidth, 1100.0f})
                                     ->GetSceneObject();
    view->objBlock = block;
    Engine::GridLayout* layout = nullptr;
    // Unlike the mini category's grid, this one also hands out its layout, which the view keeps
    // beside the loop.
    view->scrollLoopAllCard = tileGrid("AllCardGrid", block->GetTransform(), {}, {RowWidth, 1100.0f}, &layout);
    view->gridLayoutGroupAll = layout;
    Engine::TextWidget* none = text("NoCardText", block->GetTransform(), {0.0f, 200.0f}, {600, 80}, 30,
                                    Engine::TextAlignment::MiddleCenter);
    none->SetText(T::NoCardText);
    view->notCardTextObj = none->GetSceneObject();
    // Hidden by itself as well as with the block, so switching the block on does not bring the
    // notice up.
    none->GetSceneObject()->SetActive(false);
    block->SetActive(false);
    return view;
}

}  // namespace

std::shared_ptr<Engine::Template> CollectionBookTemplate::MiniRow() {
    return std::make_shared<Engine::Template>("CollectionMiniCategoryListPrefab", [](Engine::SceneObject& root) {
        // Sets 680 by 76 both as the preferred size and as the rectangle's own. The column inside
        // a big row controls neither width nor height, so there the rectangle's own size counts.
        fixedRow(Engine::LayoutRect::Ensure(&root), {RowWidth - 20.0f, MiniRowHeight})
            ->SetSizeDelta({RowWidth - 20.0f, MiniRowHeight});
        CollectionMiniCategoryListPrefab* row = miniRowOn(root);
        onClick(root, row, &CollectionMiniCategoryListPrefab::OnClick);
    });
}

std::shared_ptr<Engine::Template> CollectionBookTemplate::BigRow() {
    return std::make_shared<Engine::Template>("CollectionBigCategoryListPrefab", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({RowWidth, BigRowHeight});
        auto* layout = root.AddComponent<Engine::ColumnLayout>();
        // The column stacks the header and the mask and takes their heights from their preferred
        // sizes, so changing the mask's preferred height is enough to fold the row.
        layout->SetControlsChildSize(false, true);
        layout->SetForcesChildExpand(false, false);
        layout->SetChildAlignment(Engine::LayoutAlignment::UpperCenter);
        auto* row = root.AddComponent<CollectionBigCategoryListPrefab>();
        Engine::Transform* at = root.GetTransform();

        Engine::SceneObject* head = fixedRow(P::Rect("Header", at, {}, {RowWidth, BigRowHeight}), {RowWidth, BigRowHeight})
                                        ->GetSceneObject();
        auto* bg = head->AddComponent<Engine::ImageWidget>();
        bg->SetSprite(P::Plain(TemplateGround));
        row->imageBg = bg;
        row->spriteBg = grounds(0.45f);
        // The click sits on the header and not on the whole row, which keeps the fold apart from
        // the clicks of the mini rows below.
        onClick(*head, row, &CollectionBigCategoryListPrefab::OnClick);
        Engine::Transform* headAt = head->GetTransform();
        row->imageIcon = P::Image("Icon", headAt, {-300.0f, 0.0f}, {64, 64}, Color::White());
        row->imageIcon->SetSprite(P::Plain(TemplateGround));
        // Lets a tap on the icon through to the header behind it.
        row->imageIcon->SetHitTarget(false);
        // Indices 0 and 1 are the groups' icons; 2 is the one checkGqoup picks for the two Tolvar
        // codes and 3 the one for the movie code, so the order must not change.
        row->spriteIcon = {P::Plain(GameDefine::GroupColor(GameDefine::Group::Orbetta)),
                           P::Plain(GameDefine::GroupColor(GameDefine::Group::Selvarra)), P::Plain(StageColor),
                           P::Plain(MovieColor)};
        row->textTitle = text("Title", headAt, {-40.0f, 0.0f}, {420, 70}, 30);
        row->textNum = text("Num", headAt, {220.0f, 0.0f}, {80, 70}, 30, Engine::TextAlignment::MiddleRight);
        row->textMax = text("Max", headAt, {300.0f, 0.0f}, {80, 70}, 30);

        Engine::LayoutRect* mask = P::Rect("Mask", at, {}, {RowWidth, 0.0f});
        auto* maskSizes = mask->GetSceneObject()->AddComponent<Engine::LayoutSizes>();
        // A height of 0 is the shut state and agrees with isToOpenMiniCategory being false at
        // first.
        maskSizes->SetPreferredSize(RowWidth, 0.0f);
        mask->GetSceneObject()->AddComponent<Engine::ClipRect>();
        row->layoutMask = maskSizes;
        // The grid keeps its full height inside the shut mask, so gridHeight can name the target
        // before anything shows. Hung from the top, it is uncovered from the first mini row
        // downwards.
        Engine::LayoutRect* grid = fromTop(P::Rect("Grid", mask->GetSceneObject()->GetTransform(), {}, {RowWidth, 0.0f}));
        auto* column = grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
        column->SetControlsChildSize(false, false);
        column->SetForcesChildExpand(false, false);
        column->SetSpacing(4.0f);
        column->SetChildAlignment(Engine::LayoutAlignment::UpperCenter);
        // Makes the grid as high as its rows and gaps; gridHeight reads that size, and without it
        // the fold would open to the initial 0.
        grid->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::Unconstrained,
                                                                             Engine::FitMode::PreferredSize);
        row->transGrid = grid;
        row->objListPrefab = MiniRow();

        Engine::LayoutRect* marker = P::Rect("FoldMarker", at, {}, {0.0f, 0.0f});
        // Keeps the marker out of the column, which would otherwise place it as a third child and
        // interfere with the position the tween gives it.
        marker->GetSceneObject()->AddComponent<Engine::LayoutSizes>()->SetIgnoreLayout(true);
        auto* tween = marker->GetSceneObject()->AddComponent<Engine::TweenPlayer>();
        tween->SetDuration(FoldSeconds);
        tween->SetEase(Engine::Ease::OutQuad);
        // The fold ends only through this signal: without it isOpenAnim would stay true, and
        // OnUpdate would go on copying the marker's position into the mask.
        tween->Finished.Connect([owner = Engine::Ref<CollectionBigCategoryListPrefab>(row)] {
            if (owner) {
                owner->EndAnim();
            }
        });
        row->tweenPosition = tween;
        row->rectTweenPosition = marker;
    });
}

std::shared_ptr<Engine::Template> CollectionBookTemplate::CardTile() {
    return std::make_shared<Engine::Template>("PageCollectionCardListPrefab", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({UI::CardFaceTemplate::Width, UI::CardFaceTemplate::Height});
        root.AddComponent<Engine::ImageWidget>()->SetColor(SlotColor);
        auto* tile = root.AddComponent<PageCollectionCardListPrefab>();
        // The card's parent is a child of the tile's own size, so the slot colour and the click
        // stay on the root, apart from whatever is put into it.
        tile->transCardParent =
            P::Rect("CardParent", root.GetTransform(), {}, {UI::CardFaceTemplate::Width, UI::CardFaceTemplate::Height})
                ->GetSceneObject()
                ->GetTransform();
        onClick(root, tile, &PageCollectionCardListPrefab::OnClick);
    });
}

void CollectionBookTemplate::Build(Engine::SceneObject& page, PageCollectionBookBase& controller) {
    Engine::Transform* at = page.GetTransform();
    // Made first so that it lies behind the rest, and no hit target, so it takes no taps.
    P::Image("Background", at, {}, {Width, Height}, BackgroundColor)->SetHitTarget(false);
    text("Title", at, {0.0f, 610.0f}, {360, 70}, 36, Engine::TextAlignment::MiddleCenter)
        ->SetText(TitleText);
    // The card list view has to exist first, because categoryView fills in its mini category title
    // and grid.
    auto* cards = cardListView(at, controller);
    controller.viewCategoryList = categoryView(at, controller, *cards);
    controller.viewCardList = cards;
    // Last, so that the buttons lie over the views.
    button(BackPath, at, {-285.0f, 610.0f}, {150, 70}, ButtonColor, BackText, &controller,
           &PageCollectionBookBase::OnClickBack);
    UI::UIButton* switchButton = button(SwitchPath, at, {265.0f, 610.0f}, {190, 70}, SwitchColor, SwitchText,
                                        &controller, &PageCollectionBookBase::OnClickSwitchButton);
    // With its centre at 80, 26 and a side of 18, the mark reaches 89 of the button's half width
    // of 95 and 35 of its half height of 35, which puts it in the top right corner.
    cards->objButtonIcon = P::Image("AllCardMark", switchButton->GetSceneObject()->GetTransform(), {80.0f, 26.0f},
                                    {18, 18}, Color::White())
                               ->GetSceneObject();
    // Off at first, like the all-cards block it goes with.
    cards->objButtonIcon->SetActive(false);
}

}  // namespace Brevant::Scenes::BrightwingShop
