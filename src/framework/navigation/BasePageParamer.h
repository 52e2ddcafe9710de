#pragma once

namespace Brevant::Core::Scene {

// Marks the parameter object that a scene controller hands to its pages.
class BasePageParamer {
public:
    virtual ~BasePageParamer() = default;
};

}  // namespace Brevant::Core::Scene
