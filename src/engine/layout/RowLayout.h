#pragma once

#include "engine/layout/LinearLayout.h"

namespace Engine {

// Children in a row, left to right.
class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

}  // namespace Engine
