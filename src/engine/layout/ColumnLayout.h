#pragma once

#include "engine/layout/LinearLayout.h"

namespace Engine {

// Children in a column, top to bottom.
class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

}  // namespace Engine
