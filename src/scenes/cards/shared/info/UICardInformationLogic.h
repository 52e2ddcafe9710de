#pragma once

#include "engine/scene/Component.h"

namespace Brevant::Scenes::Card {

// The card information template's marker: it carries no behaviour of its own.
class UICardInformationLogic : public Engine::Component {};

}  // namespace Brevant::Scenes::Card
