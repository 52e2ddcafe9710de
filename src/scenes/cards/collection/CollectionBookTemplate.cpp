#include "scenes/cards/collection/CollectionBookTemplate.h"

#include <string>
#include <vector>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/FitToContent.h"
#include "engine/layout/GridLayout.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/text/LocalizeUtil.h"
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
using Group = Define::GameDefine::Group;

constexpr Color PanelColor{1.0f, 1.0f, 1.0f, 0.92f};
constexpr Color SlotColor{0.86f, 0.86f, 0.88f, 1.0f};
constexpr Color ButtonColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color RivalColor{0.45f, 0.50f, 0.62f, 1.0f};
constexpr Color FilmColor{0.90f, 0.72f, 0.25f, 1.0f};
constexpr float Width = 680.0f;
constexpr float ListHeight = 1000.0f;
constexpr float BigHeight = 96.0f;
constexpr float MiniHeight = 76.0f;
constexpr float TitleRowHeight = 84.0f;
constexpr float CellSpacing = 16.0f;

std::shared_ptr<Engine::Sprite> plain(Color colour) {
    return Engine::Sprite::Whole(std::make_shared<Engine::Texture>(4, 4, Engine::Color32::From(colour)));
}

Color lighter(Color colour, float share) {
    return {colour.r + (1.0f - colour.r) * share, colour.g + (1.0f - colour.g) * share,
            colour.b + (1.0f - colour.b) * share, 1.0f};
}

Color groupColour(Group group) { return Define::GameDefine::GroupColor(group); }

// Background 0 for the Orbetta codes, 1 for the Selvarra codes, in a group's colour made lighter.
std::vector<std::shared_ptr<Engine::Sprite>> backgrounds(float share) {
    return {plain(lighter(groupColour(Group::Orbetta), share)), plain(lighter(groupColour(Group::Selvarra), share))};
}

Engine::TextWidget* label(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size, int fontSize,
                          Engine::TextAlignment alignment) {
    Engine::TextWidget* text = P::Text(name, parent, offset, size, fontSize);
    Engine::TextStyle style = text->Style();
    style.alignment = alignment;
    text->SetStyle(style);
    text->SetHitTarget(false);
    return text;
}

template <class Target, class Method>
void onTap(Engine::SceneObject& object, Target* target, Method method) {
    object.AddComponent<UI::UIButton>()->Clicked.Connect([owner = Engine::Ref<Target>(target), method] {
        if (owner) {
            (owner.Get()->*method)();
        }
    });
}

// A column that grows with its rows, scrolled up and down inside the rectangle; the rows go into it.
Engine::Transform* scrolledColumn(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size) {
    Engine::LayoutRect* list = P::Rect(name, parent, offset, size);
    auto* area = list->GetSceneObject()->AddComponent<Engine::ScrollArea>();
    list->GetSceneObject()->AddComponent<Engine::ClipRect>();
    area->SetAxes(false, true);
    Engine::LayoutRect* column = P::Rect("Grid", list->GetTransform(), {}, size);
    column->SetAnchorMin({0.5f, 1.0f});
    column->SetAnchorMax({0.5f, 1.0f});
    column->SetPivot({0.5f, 1.0f});
    auto* layout = column->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    layout->SetSpacing(8.0f);
    layout->SetForcesChildExpand(true, false);
    column->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::Unconstrained,
                                                                           Engine::FitMode::PreferredSize);
    area->SetContent(column);
    return column->GetTransform();
}

// A looping grid of card tiles, scrolled inside the rectangle.
UI::ListScrollViewLoop* tileGrid(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size,
                                 Engine::GridLayout** layoutOut) {
    Engine::LayoutRect* view = P::Rect(name, parent, offset, size);
    auto* area = view->GetSceneObject()->AddComponent<Engine::ScrollArea>();
    view->GetSceneObject()->AddComponent<Engine::ClipRect>();
    area->SetAxes(false, true);
    Engine::LayoutRect* grid = P::Rect("Grid", view->GetTransform(), {}, size);
    grid->SetAnchorMin({0.5f, 1.0f});
    grid->SetAnchorMax({0.5f, 1.0f});
    grid->SetPivot({0.5f, 1.0f});
    auto* layout = grid->GetSceneObject()->AddComponent<Engine::GridLayout>();
    layout->SetCellSize({UI::CardFaceTemplate::Width, UI::CardFaceTemplate::Height});
    layout->SetSpacing({CellSpacing, CellSpacing});
    layout->SetConstraint(Engine::GridConstraint::FixedColumnCount, CollectionBookTemplate::Columns);
    layout->SetChildAlignment(Engine::LayoutAlignment::UpperCenter);
    area->SetContent(grid);
    auto* loop = grid->GetSceneObject()->AddComponent<UI::ListScrollViewLoop>();
    loop->rectGrid = grid;
    loop->rectScroll = view;
    if (layoutOut) {
        *layoutOut = layout;
    }
    return loop;
}

template <class Target, class Method>
UI::UIButton* button(const char* name, Engine::Transform* parent, Vec2 offset, const char* key, Target* target,
                     Method method) {
    UI::UIButton* made = UI::LabelledButton::Add(name, parent, offset, {300.0f, 84.0f}, ButtonColor,
                                                 Localizer::LocalizeUtil::GetString(key), 30);
    made->Clicked.Connect([owner = Engine::Ref<Target>(target), method] {
        if (owner) {
            (owner.Get()->*method)();
        }
    });
    return made;
}

PageCollectionBookView* categoryView(Engine::Transform* parent, PageCollectionBookBase& page) {
    Engine::SceneObject* block = P::Rect("CategoryView", parent, {}, {Width, ListHeight + 120.0f})->GetSceneObject();
    auto* view = block->AddComponent<PageCollectionBookView>();
    view->objBlock = block;
    view->page = &page;
    view->objListPrefabBig = CollectionBookTemplate::BigRow();
    Engine::SceneObject* big = P::Rect("CategoryBig", block->GetTransform(), {}, {Width, ListHeight})->GetSceneObject();
    view->objCategoryBig = big;
    view->transGridBig = scrolledColumn("BigList", big->GetTransform(), {0.0f, -20.0f}, {Width, ListHeight});
    // The mini category's grid panel: the card list view fills it.
    Engine::SceneObject* small = P::Rect("CategorySmall", block->GetTransform(), {}, {Width, ListHeight})->GetSceneObject();
    small->SetActive(false);
    view->objCategorySmall = small;
    return view;
}

PageCollectionBookCardListView* cardListView(Engine::Transform* parent, Engine::Transform* smallPanel,
                                             PageCollectionBookBase& page) {
    auto* owner = P::Rect("CardListView", parent, {}, {Width, 10.0f})->GetSceneObject();
    auto* view = owner->AddComponent<PageCollectionBookCardListView>();
    view->page = &page;
    view->objListPrefab = CollectionBookTemplate::Tile();
    // The title row of a mini category's grid, which takes no tap.
    Engine::SceneObject* title = CollectionBookTemplate::MiniRow()->Instantiate(smallPanel);
    Engine::LayoutRect::Ensure(title)->SetAnchoredPosition({0.0f, ListHeight / 2.0f - TitleRowHeight / 2.0f});
    view->miniCategoryPrefab = title->GetComponent<CollectionMiniCategoryListPrefab>();
    const float gridHeight = ListHeight - TitleRowHeight - 20.0f;
    view->scrollLoop = tileGrid("CategoryGrid", smallPanel, {0.0f, -(TitleRowHeight + 20.0f) / 2.0f},
                                {Width, gridHeight}, nullptr);

    Engine::SceneObject* block = P::Rect("AllCards", parent, {0.0f, -20.0f}, {Width, ListHeight})->GetSceneObject();
    block->SetActive(false);
    view->objBlock = block;
    Engine::GridLayout* allLayout = nullptr;
    view->scrollLoopAllCard = tileGrid("AllCardGrid", block->GetTransform(), {}, {Width, ListHeight}, &allLayout);
    view->gridLayoutGroupAll = allLayout;
    Engine::TextWidget* none = label("NoCard", block->GetTransform(), {}, {Width, 80.0f}, 30,
                                     Engine::TextAlignment::MiddleCenter);
    none->SetText(Localizer::LocalizeUtil::GetString(CollectionBookTemplate::NoCardLabel));
    none->GetSceneObject()->SetActive(false);
    view->notCardTextObj = none->GetSceneObject();
    return view;
}

}  // namespace

void CollectionBookTemplate::Build(Engine::Transform* parent, PageCollectionBookBase& page) {
    P::Image("Background", parent, {}, {750.0f, 1334.0f}, lighter(groupColour(Group::Orbetta), 0.85f))
        ->SetHitTarget(false);
    Engine::ImageWidget* bar = P::Image("TitleBar", parent, {0.0f, 610.0f}, {750.0f, 90.0f}, PanelColor);
    bar->SetHitTarget(false);
    label("Title", bar->GetSceneObject()->GetTransform(), {}, {700.0f, 80.0f}, 36,
          Engine::TextAlignment::MiddleCenter)
        ->SetText(Localizer::LocalizeUtil::GetString(TitleLabel));

    Engine::Transform* body = P::Rect("Body", parent, {0.0f, 0.0f}, {Width, ListHeight + 120.0f})->GetTransform();
    PageCollectionBookView* category = categoryView(body, page);
    page.viewCategoryList = category;
    page.viewCardList = cardListView(body, category->objCategorySmall->GetTransform(), page);

    button(BackButtonName, parent, {-180.0f, -600.0f}, BackLabel, &page, &PageCollectionBookBase::OnClickBack);
    UI::UIButton* change = button(SwitchButtonName, parent, {180.0f, -600.0f}, SwitchLabel, &page,
                                  &PageCollectionBookBase::OnClickSwitchButton);
    // The mark on the switch while the all-cards view is in: the switch then leads back to the categories.
    Engine::ImageWidget* mark = P::Image("AllCardsIcon", change->GetSceneObject()->GetTransform(), {130.0f, 30.0f},
                                         {24.0f, 24.0f}, FilmColor);
    mark->SetHitTarget(false);
    mark->GetSceneObject()->SetActive(false);
    page.viewCardList->objButtonIcon = mark->GetSceneObject();
}

std::shared_ptr<Engine::Template> CollectionBookTemplate::BigRow() {
    return std::make_shared<Engine::Template>(BigRowName, [](Engine::SceneObject& root) {
            Engine::LayoutRect::Ensure(&root)->SetSize(Width, BigHeight);
            auto* layout = root.AddComponent<Engine::ColumnLayout>();
            layout->SetForcesChildExpand(true, false);
            auto* row = root.AddComponent<CollectionBigCategoryListPrefab>();
            Engine::Transform* at = root.GetTransform();

            Engine::ImageWidget* head = P::Image("Head", at, {}, {Width, BigHeight}, Color::White());
            head->GetSceneObject()->AddComponent<Engine::LayoutSizes>()->SetPreferredSize(Width, BigHeight);
            onTap(*head->GetSceneObject(), row, &CollectionBigCategoryListPrefab::OnClick);
            row->imageBg = head;
            row->spriteBg = backgrounds(0.45f);
            Engine::Transform* headAt = head->GetSceneObject()->GetTransform();
            Engine::ImageWidget* icon = P::Image("Icon", headAt, {-Width / 2.0f + 50.0f, 0.0f}, {56.0f, 56.0f},
                                                 Color::White());
            icon->SetHitTarget(false);
            row->imageIcon = icon;
            row->spriteIcon = {plain(groupColour(Group::Orbetta)), plain(groupColour(Group::Selvarra)),
                               plain(RivalColor), plain(FilmColor)};
            row->textTitle = label("Title", headAt, {40.0f, 0.0f}, {440.0f, 60.0f}, 30,
                                   Engine::TextAlignment::MiddleLeft);
            row->textNum = label("Num", headAt, {Width / 2.0f - 150.0f, 0.0f}, {90.0f, 60.0f}, 30,
                                 Engine::TextAlignment::MiddleRight);
            row->textMax = label("Max", headAt, {Width / 2.0f - 60.0f, 0.0f}, {90.0f, 60.0f}, 30,
                                 Engine::TextAlignment::MiddleLeft);

            Engine::LayoutRect* mask = P::Rect("Mask", at, {}, {Width, 0.0f});
            mask->GetSceneObject()->AddComponent<Engine::ClipRect>();
            auto* maskSizes = mask->GetSceneObject()->AddComponent<Engine::LayoutSizes>();
            maskSizes->SetPreferredSize(Width, 0.0f);
            row->layoutMask = maskSizes;
            Engine::LayoutRect* grid = P::Rect("Grid", mask->GetTransform(), {}, {Width - 40.0f, 0.0f});
            grid->SetAnchorMin({0.5f, 1.0f});
            grid->SetAnchorMax({0.5f, 1.0f});
            grid->SetPivot({0.5f, 1.0f});
            auto* miniLayout = grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
            miniLayout->SetForcesChildExpand(true, false);
            miniLayout->SetSpacing(4.0f);
            grid->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::Unconstrained,
                                                                                 Engine::FitMode::PreferredSize);
            row->transGrid = grid;
            row->objListPrefab = MiniRow();

            // The point the fold moves: no rectangle, so no layout places it.
            Engine::SceneObject* point = Engine::SceneObject::Create("TweenPosition", at);
            auto* tween = point->AddComponent<Engine::TweenPlayer>();
            tween->SetDuration(FoldSeconds);
            tween->SetEase(Engine::Ease::OutQuad);
            row->tweenPosition = tween;
            row->rectTweenPosition = point->GetTransform();
        });
}

std::shared_ptr<Engine::Template> CollectionBookTemplate::MiniRow() {
    return std::make_shared<Engine::Template>(MiniRowName, [](Engine::SceneObject& root) {
            const float width = Width - 40.0f;
            Engine::LayoutRect::Ensure(&root)->SetSize(width, MiniHeight);
            root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(width, MiniHeight);
            auto* image = root.AddComponent<Engine::ImageWidget>();
            image->SetColor(Color::White());
            auto* row = root.AddComponent<CollectionMiniCategoryListPrefab>();
            onTap(root, row, &CollectionMiniCategoryListPrefab::OnClick);
            row->imageBg = image;
            row->spriteBg = backgrounds(0.7f);
            Engine::Transform* at = root.GetTransform();
            row->textTitle = label("Title", at, {-60.0f, 0.0f}, {480.0f, 60.0f}, 26, Engine::TextAlignment::MiddleLeft);
            row->textNum = label("Num", at, {width / 2.0f - 140.0f, 0.0f}, {80.0f, 60.0f}, 26,
                                 Engine::TextAlignment::MiddleRight);
            row->textNumMax = label("NumMax", at, {width / 2.0f - 55.0f, 0.0f}, {80.0f, 60.0f}, 26,
                                    Engine::TextAlignment::MiddleLeft);
        });
}

std::shared_ptr<Engine::Template> CollectionBookTemplate::Tile() {
    return std::make_shared<Engine::Template>(TileName, [](Engine::SceneObject& root) {
            Engine::LayoutRect::Ensure(&root)->SetSize(UI::CardFaceTemplate::Width, UI::CardFaceTemplate::Height);
            // The empty slot a card not collected leaves.
            root.AddComponent<Engine::ImageWidget>()->SetColor(SlotColor);
            auto* tile = root.AddComponent<PageCollectionCardListPrefab>();
            onTap(root, tile, &PageCollectionCardListPrefab::OnClick);
            tile->transCardParent = P::Rect("CardParent", root.GetTransform(), {},
                                            {UI::CardFaceTemplate::Width, UI::CardFaceTemplate::Height})
                                        ->GetTransform();
        });
}

}  // namespace Brevant::Scenes::BrightwingShop
