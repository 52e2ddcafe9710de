#pragma once

#include "engine/input/InputSource.h"

namespace Engine {

// No device at all: the only input is what tests and tools inject. The default source.
class HeadlessInputSource final : public InputSource {
public:
    void Poll() override {}
};

}  // namespace Engine
