#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/draws/card/ResultCardContent.h"
#include "scenes/draws/shared/buttons/GachaButton.h"
#include "services/carddraw/CardGachaMessages.h"

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::Gacha {
class GachaButtons;
}

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::BrightwingShop {

// The result screen of a card play: every card of the play in a grid, shown at once when every face
// shows its picture (one card alone in a big cell), each opening its card information on a tap, and
// for a normal draw the buttons to play again in the currency just used. It stays over the card shop
// until it is closed or the next play's result takes its place.
class CardGachaResultController : public Engine::Component {
public:
    using Cost = Data::Record::CardGacha::CostRecord;
    using GachaType = Define::GameDefine::GachaType;
    static constexpr const char* TemplatePath = "CardGacha/CardGachaResult";

    struct ClassData {
        Data::Record::CardGacha::CardGachaPlayGachaDataRecord record;
        Gacha::GachaButton::OnClicked OnClicked;  // the play-again buttons play through the draw's model
        std::int32_t playedCardCount = 0;
        std::vector<Cost> costRecord;  // the play-again buttons
    };

    static CardGachaResultController* Open(ClassData data, std::function<void()> onClosed);
    // The play-again entries: none unless the first is a normal draw's; after a jewel play they keep
    // only their jewel prices, after any other only their free, medal and ticket ones.
    static std::vector<Cost> PlayAgainCosts(const std::vector<Cost>& costs, GachaType clicked);

    void Initialize(ClassData data, std::function<void()> onClosed);
    // The close button, and the draw page when it leaves or replaces the screen: the close action runs
    // once; the screen goes once its cells have started their show.
    void OnQuit();
    const ClassData& Data() const { return classData; }
    const std::vector<Engine::Ref<ResultCardContent>>& Cells() const { return cardContentList; }
    bool IsEndControl() const { return isEndControl; }

    Engine::Ref<Engine::Transform> gridRoot;
    Engine::Ref<Engine::Transform> bigRoot;
    Engine::Ref<Gacha::GachaButtons> gachaButtons;
    Engine::Ref<UI::UIButton> closeButton;

protected:
    void OnUpdate() override;

private:
    void createGachaButtons();
    void createContent();

    ClassData classData;
    std::vector<Engine::Ref<ResultCardContent>> cardContentList;
    std::vector<Cost> shownCosts;
    bool isEndControl = false;
    bool closed = false;
    std::function<void()> onClosedEvent;
};

}  // namespace Brevant::Scenes::BrightwingShop
