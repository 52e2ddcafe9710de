#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "services/carddraw/CardGachaMessages.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::BrightwingShop {

// One card of a play on the result screen: its face, hidden until the screen starts every cell at
// once, with the glow of a small or a big cell, and a tap that opens the card's information once its
// face is displayed.
class ResultCardContent : public Engine::Component {
public:
    using CardRecord = Data::Record::CardGacha::ResultCardRecord;

    // The face of a drawn card; a card the masters do not know shows at rarity 0 without its row.
    static UI::CardBasePrefab::ClassData CardData(const CardRecord& record, bool isBig);

    void SetUI(const CardRecord& record, bool isBig);
    // Whether its face has been made and shows its picture.
    bool IsLoaded() const { return card && card->IsDisplayed(); }
    // Shows the cell; from then on a tap opens the card's information.
    void Play();
    void OnTap() const;

    Engine::Ref<Engine::SceneObject> objParticleSmall;
    Engine::Ref<Engine::SceneObject> objParticleBig;
    Engine::Ref<UI::CardBasePrefab> card;
    std::int64_t cardMstId = 0;
    UI::CardBasePrefab::ClassData cardData;
};

}  // namespace Brevant::Scenes::BrightwingShop
