#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/scene/PageBase.h"

namespace Brevant::Core::Scene {

// The view of a page.
class PageBaseView : public Engine::Component {
public:
    virtual void Init(std::shared_ptr<PageBase> /*page*/) {}
    virtual void UpdateMain() {}
    virtual void Destroy() {}
};

}  // namespace Brevant::Core::Scene
