#pragma once

namespace Brevant::Core::Scene {

// Base of the arguments a page hands on when it ends.
class PageArgs {
public:
    virtual ~PageArgs() = default;
};

}  // namespace Brevant::Core::Scene
