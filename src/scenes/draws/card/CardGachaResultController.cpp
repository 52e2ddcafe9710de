/*
 * Builds the result screen of a card play in code and runs it until it is closed. Open makes the
 * objects and then calls Initialize, which stores the play's data before filling the play-again
 * buttons and the card cells, since both are read from it. OnUpdate polls the cells each frame,
 * starts them together once the last one has loaded, and sets isEndControl. OnQuit reads that flag
 * to decide whether the screen may be destroyed, while a second flag, closed, keeps the close
 * action to one run.
 */
#include "scenes/draws/card/CardGachaResultController.h"

#include <algorithm>
#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/draws/card/PageBrightwingShopGachaModel.h"
#include "scenes/draws/shared/buttons/GachaButtonTemplate.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

using P = UI::PopupTemplateParts;

constexpr Engine::Vec2 ScreenSize{750.0f, 1334.0f};
constexpr Engine::Color ShadeColor{0.10f, 0.08f, 0.16f, 0.88f};
constexpr Engine::Color GlowSmallColor{1.0f, 0.92f, 0.55f, 0.35f};
constexpr Engine::Color GlowBigColor{1.0f, 0.85f, 0.40f, 0.45f};
constexpr Engine::Color CloseColor{0.62f, 0.62f, 0.70f, 1.0f};
// Over the card shop's page, under the popups.
constexpr int SortingOrder = 10;
constexpr int Columns = 4;
constexpr Engine::Vec2 CellPitch{160.0f, 200.0f};
constexpr float GridTop = 330.0f;
constexpr Engine::Vec2 SmallCell{128.0f, 160.0f};
constexpr Engine::Vec2 BigCell{256.0f, 320.0f};

// Where cell `index` of `count` stands: rows of four from the top, each row centred.
Engine::Vec2 cellAt(std::size_t index, std::size_t count) {
    // With 11 cards the last row holds three: index 8 gives row 2, inRow 3 and column 0 - 1 = -1,
    // so the cell stands at x = -160, y = 330 - 400 = -70. In a full row the columns run from -1.5
    // to 1.5.
    const std::size_t row = index / Columns;
    const std::size_t inRow = std::min<std::size_t>(Columns, count - row * Columns);
    const float column = static_cast<float>(index % Columns) - static_cast<float>(inRow - 1) / 2.0f;
    return {column * CellPitch.x, GridTop - static_cast<float>(row) * CellPitch.y};
}

CardGachaResultController* build() {
    Engine::SceneObject* root = Engine::SceneObject::Create("CardGachaResult");
    UI::ScreenCanvas::Add(*root)->SetSortingOrder(SortingOrder);
    root->AddComponent<Engine::CanvasHitTest>();
    P::Image("Shade", root->GetTransform(), {}, ScreenSize, ShadeColor);
    auto* result = root->AddComponent<CardGachaResultController>();
    result->gridRoot = Engine::Ref<Engine::Transform>(P::Rect("GridRoot", root->GetTransform(), {}, ScreenSize)->GetTransform());
    result->gachaButtons = Engine::Ref<Gacha::GachaButtons>(Gacha::GachaButtonTemplate::Build(*root, -380.0f));
    result->closeButton = Engine::Ref<UI::UIButton>(UI::LabelledButton::Add(
        "CloseButton", root->GetTransform(), {0.0f, -560.0f}, {260.0f, 90.0f}, CloseColor,
        Localizer::LocalizeUtil::GetString("CardGachaResult_Close"), 30));
    // The handler holds a Ref and tests it, so a click that arrives after the component is gone
    // does nothing.
    result->closeButton->Clicked.Connect([self = Engine::Ref<CardGachaResultController>(result)] {
        if (self) {
            self->OnQuit();
        }
    });
    return result;
}

ResultCardContent* makeCell(Engine::Transform* parent, Engine::Vec2 at, bool isBig) {
    Engine::LayoutRect* cell = P::Rect("ResultCardContent", parent, at, isBig ? BigCell : SmallCell);
    auto* content = cell->GetSceneObject()->AddComponent<ResultCardContent>();
    // A quarter larger than the cell: 160 by 200 for a small one, which equals CellPitch, so
    // neighbouring glows meet without overlapping.
    const Engine::Vec2 glow = (isBig ? BigCell : SmallCell) * 1.25f;
    content->objParticleSmall = Engine::Ref<Engine::SceneObject>(
        P::Image("ParticleSmall", cell->GetTransform(), {}, glow, GlowSmallColor)->GetSceneObject());
    content->objParticleBig = Engine::Ref<Engine::SceneObject>(
        P::Image("ParticleBig", cell->GetTransform(), {}, glow, GlowBigColor)->GetSceneObject());
    return content;
}

}  // namespace

CardGachaResultController* CardGachaResultController::Open(ClassData data, std::function<void()> onClosed) {
    CardGachaResultController* result = build();
    result->Initialize(std::move(data), std::move(onClosed));
    return result;
}

std::vector<CardGachaResultController::Cost> CardGachaResultController::PlayAgainCosts(const std::vector<Cost>& costs,
                                                                                     GachaType clicked) {
    std::vector<Cost> copies;
    // The first entry decides for the whole list, and the empty test has to come before front().
    if (costs.empty() || !costs.front().IsContinuedPurchasable()) {
        return copies;
    }
    for (const Cost& cost : costs) {
        Cost copy = cost.Clone();
        // Prices are cleared in copies, so the caller's entries keep theirs. An entry with
        // useJewel 50 and useMedal 10 becomes 50 and 0 after a jewel play, 0 and 10 after a medal
        // one.
        if (clicked == GachaType::Jewel) {
            copy.useMedal = 0;
        } else {
            copy.useJewel = 0;
            copy.stepupUseJewel = 0;
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

void CardGachaResultController::Initialize(ClassData data, std::function<void()> onClosed) {
    classData = std::move(data);
    onClosedEvent = std::move(onClosed);
    createGachaButtons();
    createContent();
}

void CardGachaResultController::createGachaButtons() {
    if (!gachaButtons) {
        return;
    }
    // listed holds pointers into shownCosts, so the entries live in a member that outlasts this
    // call, and the vector must be complete before their addresses are taken.
    shownCosts = PlayAgainCosts(classData.costRecord, PageBrightwingShopGachaModel::ClickedGachaType);
    std::vector<const Data::Record::Gacha::Interface::IGachaCost*> listed;
    for (const Cost& cost : shownCosts) {
        listed.push_back(&cost);
    }
    gachaButtons->Init(listed, classData.OnClicked);
}

void CardGachaResultController::createContent() {
    const auto& cards = classData.record.resultCardList;
    const bool isBig = cards.size() == 1;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ResultCardContent* cell = makeCell(gridRoot ? gridRoot.Get() : GetTransform(),
                                           isBig ? Engine::Vec2{0.0f, 120.0f} : cellAt(i, cards.size()), isBig);
        cell->SetUI(cards[i], isBig);
        cardContentList.emplace_back(cell);
    }
}

void CardGachaResultController::OnUpdate() {
    if (isEndControl || cardContentList.empty()) {
        return;
    }
    // A cell that has been destroyed counts as not loaded, which also lets the loop below call
    // Play without testing each Ref.
    const bool loaded = std::all_of(cardContentList.begin(), cardContentList.end(),
                                    [](const Engine::Ref<ResultCardContent>& cell) { return cell && cell->IsLoaded(); });
    if (!loaded) {
        return;
    }
    for (const Engine::Ref<ResultCardContent>& cell : cardContentList) {
        cell->Play();
    }
    isEndControl = true;
}

void CardGachaResultController::OnQuit() {
    if (!closed) {
        // The flag is set and the action moved out before the call, so an action that calls OnQuit
        // again finds nothing left to run. A moved-from std::function has no specified content,
        // hence the explicit nullptr.
        closed = true;
        auto close = std::move(onClosedEvent);
        onClosedEvent = nullptr;
        Extensions::ActionExtension::SafeCall(close);
    }
    // A screen whose cells have not started stays until it is closed again.
    if (isEndControl) {
        Engine::Destroy(GetSceneObject());
    }
}

}  // namespace Brevant::Scenes::BrightwingShop
