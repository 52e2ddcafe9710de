#pragma once

#include "scenes/teamedit/SceneTeamEditArgs.h"

namespace Brevant::Scenes::Cards {

// The arguments of a card scene: the screen it returns to, the card shop hub or Home.
class CardSceneArgs : public Core::Scene::SceneArgs {
public:
    using EPageTarget = TeamEdit::SceneTeamEditArgs::EPageTarget;

    explicit CardSceneArgs(EPageTarget pageTarget = EPageTarget::Home) : PageTarget(pageTarget) {}
    EPageTarget PageTarget;
};

// The card scenes, so far the least their openers rely on.
class SceneCardStrengthController {
public:
    using Args = CardSceneArgs;
};
class SceneCardEvoController {
public:
    using Args = CardSceneArgs;
};
class SceneCardSellController {
public:
    using Args = CardSceneArgs;
};

}  // namespace Brevant::Scenes::Cards
