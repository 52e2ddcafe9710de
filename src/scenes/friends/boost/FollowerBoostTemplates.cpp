#include "scenes/friends/boost/FollowerBoostTemplates.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/friends/boost/ScrollListItemFollowerBoost.h"
#include "scenes/friends/shared/FollowerBoostListController.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Friends {
namespace {

using P = UI::PopupTemplateParts;
using Align = Engine::TextAlignment;

constexpr float kBoostWidth = FollowerBoostTemplates::Width;
constexpr float kBoostHeaderHeight = 190.0f;
constexpr float kBoostRowHeight = 120.0f;
constexpr int kBoostVisibleRows = 5;
constexpr float kBoostListHeight = kBoostRowHeight * 4.0f;
constexpr Engine::Color kBoostHeaderColor{0.99f, 0.95f, 0.88f, 1.0f};
constexpr Engine::Color kBoostOnColor{0.90f, 0.35f, 0.45f, 1.0f};
constexpr Engine::Color kBoostOffColor{0.45f, 0.42f, 0.40f, 1.0f};
constexpr Engine::Color kBoostJewelColor{0.40f, 0.75f, 0.95f, 1.0f};
constexpr Engine::Color kBoostTicketColor{0.95f, 0.70f, 0.30f, 1.0f};
constexpr Engine::Color kBoostStarColor{0.95f, 0.78f, 0.20f, 1.0f};
constexpr Engine::Color kBoostRateColor{0.95f, 0.55f, 0.25f, 1.0f};

void buildBoostRow(Engine::SceneObject& root) {
    const Engine::Vec2 size{kBoostWidth - 20.0f, kBoostRowHeight - 10.0f};
    UI::RecyclingListTemplate::RowRoot(root, size);
    root.AddComponent<Engine::ImageWidget>()->SetColor(P::RowColor);
    auto* row = root.AddComponent<ScrollListItemFollowerBoost>();
    Engine::Transform* at = root.GetTransform();
    const float left = -size.x / 2;
    Engine::LayoutRect* player = P::Rect("NormalUserInfo", at, {left + 170.0f, 0.0f}, {320.0f, size.y});
    row->normalUserInfoCanvas = player->GetSceneObject();
    row->nameOtherText = P::Label("NameOther", player->GetTransform(), {0.0f, 20.0f}, {300.0f, 40.0f}, 26, Align::MiddleLeft);
    P::Image("Star", player->GetTransform(), {-138.0f, -24.0f}, {24.0f, 24.0f}, kBoostStarColor);
    row->rankOtherText = P::Label("RankOther", player->GetTransform(), {20.0f, -24.0f}, {260.0f, 34.0f}, 22, Align::MiddleLeft);
    row->formalUserName = P::Label("FormalUserName", at, {left + 170.0f, 0.0f}, {300.0f, 40.0f}, 26, Align::MiddleLeft);
    Engine::ImageWidget* effect = P::Image("EffectRoot", at, {-left - 120.0f, 20.0f}, {200.0f, 40.0f}, kBoostRateColor);
    row->EffectRoot = effect->GetSceneObject();
    row->effectText = P::Label("Effect", effect->GetTransform(), {}, {200.0f, 40.0f}, 22, Align::MiddleCenter);
    row->lastBoostText = P::Label("LastBoost", at, {-left - 120.0f, -26.0f}, {200.0f, 34.0f}, 20, Align::MiddleCenter);
    const Engine::Ref<ScrollListItemFollowerBoost> self(row);
    row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
        if (self && self->OnUpdateNumber) {
            self->OnUpdateNumber(number, *self);
        }
    });
}

Engine::SceneObject* boostBlock(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Color colour,
                                const char* label, Engine::Ref<Engine::TextWidget>& count) {
    Engine::ImageWidget* block = P::Image(name, at, offset, {260.0f, 50.0f}, colour);
    P::Label("Label", block->GetTransform(), {-50.0f, 0.0f}, {150.0f, 46.0f}, 22, Align::MiddleCenter)
        ->SetText(label);
    count = P::Label("Count", block->GetTransform(), {80.0f, 0.0f}, {90.0f, 46.0f}, 24, Align::MiddleCenter);
    return block->GetSceneObject();
}

void buildBoostHeader(Engine::Transform* at, FollowerBoostListView& view, float top) {
    const float y = top - kBoostHeaderHeight / 2;
    Engine::ImageWidget* header = P::Image("Header", at, {0.0f, y}, {kBoostWidth - 20.0f, kBoostHeaderHeight - 10.0f},
                                           kBoostHeaderColor);
    Engine::Transform* in = header->GetTransform();
    view.effectText = P::Label("Effect", in, {0.0f, 60.0f}, {kBoostWidth - 60.0f, 40.0f}, 24, Align::MiddleCenter);
    view.boostTitlecolor = kBoostOnColor;
    view.noBoostTitlecolor = kBoostOffColor;
    Engine::LayoutRect* boosting = P::Rect("Boost", in, {0.0f, 10.0f}, {kBoostWidth - 60.0f, 40.0f});
    view.objBoostBlock = boosting->GetSceneObject();
    view.lastTimeText = P::Label("LastTime", boosting->GetTransform(), {}, {kBoostWidth - 60.0f, 40.0f}, 24,
                                 Align::MiddleCenter);
    view.objNoBoostBlock = P::Label("NoBoost", in, {0.0f, 10.0f}, {kBoostWidth - 60.0f, 40.0f}, 22, Align::MiddleCenter)
                               ->GetSceneObject();
    view.objNoBoostBlock->GetComponent<Engine::TextWidget>()->SetText("応援ブーストは使われていません");
    view.objJewelBlock = boostBlock("Jewel", in, {-150.0f, -55.0f}, kBoostJewelColor, "必要ジュエル", view.priceText);
    view.objTicketBlock = boostBlock("Ticket", in, {-150.0f, -55.0f}, kBoostTicketColor, "所持チケット",
                                     view.ticketText);
}

void buildBoostList(Engine::SceneObject& root) {
    const float height = kBoostHeaderHeight + kBoostListHeight + 20.0f;
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({kBoostWidth, height});
    root.AddComponent<UI::UIPopupInner>();
    root.AddComponent<UI::UITouchCheck>();
    auto* view = root.AddComponent<FollowerBoostListView>();
    root.AddComponent<FollowerBoostListController>()->view = view;
    Engine::Transform* at = root.GetTransform();
    const float top = height / 2;
    buildBoostHeader(at, *view, top);
    const float listY = top - kBoostHeaderHeight - kBoostListHeight / 2;
    view->commonUIList = UI::RecyclingListTemplate::List(
        at, {0.0f, listY}, {kBoostWidth, kBoostListHeight},
        std::make_shared<Engine::Template>("ScrollListItemFollowerBoost", buildBoostRow), kBoostVisibleRows);
    view->emptyAttention = P::Label("EmptyAttention", at, {0.0f, listY}, {kBoostWidth - 40.0f, 80.0f}, 24,
                                    Align::MiddleCenter)
                               ->GetSceneObject();
    view->emptyAttention->GetComponent<Engine::TextWidget>()->SetText("いま応援してくれている人はいません");
    view->emptyAttention->SetActive(false);
}

}  // namespace

std::vector<std::shared_ptr<Engine::Asset>> FollowerBoostTemplates::Set() {
    return {std::make_shared<Engine::Template>(ListName, buildBoostList)};
}

void FollowerBoostTemplates::AddTo(Engine::SceneObject& sceneRoot) {
    auto* set = Engine::SceneObject::Create("FollowerBoostAssets", sceneRoot.GetTransform())
                    ->AddComponent<Core::PellamMC::MCSceneAssets>();
    set->DirectoryName = Directory;
    set->Assets = Set();
}

}  // namespace Brevant::Scenes::Friends
