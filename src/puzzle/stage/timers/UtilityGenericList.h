#pragma once

#include "assets/loaders/GenericListExtension.h"

namespace Brevant::Scenes::Puzzle {

// The puzzle's name for a list used as a first-in first-out queue.
class UtilityGenericList : public Extensions::GenericListExtension {};

}  // namespace Brevant::Scenes::Puzzle
