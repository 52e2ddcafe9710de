#pragma once

#include <functional>
#include <memory>

#include "framework/navigation/BasePageParamer.h"

namespace Brevant::Core::Scene {

// The model of a page.
class PageBase {
public:
    virtual ~PageBase() = default;

    virtual void Init() {}
    virtual void UpdateMain() {}
    virtual void Destroy() {}

    void SetParameter(std::shared_ptr<BasePageParamer> p) { parameter = std::move(p); }
    // Ends the page through the callback its controller installs when it initialises the page.
    void OnEnd();

    bool End = false;
    std::shared_ptr<BasePageParamer> parameter;
    std::function<void()> OnEndCallBack;
};

}  // namespace Brevant::Core::Scene
