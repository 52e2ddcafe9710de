#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "scenes/draws/shared/buttons/GachaButton.h"
#include "services/carddraw/CardGachaMessages.h"

namespace Brevant::Scenes::BrightwingShop {

// The result screen of a card play: the cards drawn and the buttons to play again. So far it closes
// on its first frame; its cards and buttons come with the result screen itself.
class CardGachaResultController : public Engine::Component {
public:
    struct ClassData {
        Data::Record::CardGacha::CardGachaPlayGachaDataRecord record;
        Gacha::GachaButton::OnClicked OnClicked;  // the play-again buttons play through the draw's model
        std::int32_t playedCardCount = 0;
        std::vector<Data::Record::CardGacha::CostRecord> costRecord;  // the play-again buttons
    };

    static CardGachaResultController* Open(ClassData data, std::function<void()> onClosed);

    // Closes it: the close action runs once.
    void OnQuit();
    const ClassData& Data() const { return data; }

protected:
    void OnUpdate() override;

private:
    ClassData data;
    std::function<void()> onClosed;
    bool closed = false;
};

}  // namespace Brevant::Scenes::BrightwingShop
