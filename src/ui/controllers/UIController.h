#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"
#include "ui/controllers/UIControllerBase.h"

namespace Brevant::UI {

// A controller over its context and its view: what other code creates, opens, closes and talks to.
// The context starts as a fresh one of its own; the view is set on the template.
template <class TContext, class TView>
class UIController : public UIControllerBase {
    static_assert(std::is_base_of_v<UITouchCheck::Context, TContext> &&
                  std::is_default_constructible_v<TContext>);
    static_assert(std::is_base_of_v<UIBaseView, TView> && std::is_base_of_v<IInitializeView, TView>);

public:
    TContext& context() const { return *_context; }
    // Another context is kept and the view follows it; the same one changes nothing.
    void SetContext(std::shared_ptr<TContext> next) {
        if (!next || next == _context) {
            return;
        }
        _context = std::move(next);
        bindView();
    }

    Engine::Ref<TView> view;

protected:
    UIBaseView* baseView() const override { return view.Get(); }
    IInitializeView* initializeView() const override { return view.Get(); }
    UITouchCheck::Context& baseContext() override { return *_context; }

private:
    std::shared_ptr<TContext> _context = std::make_shared<TContext>();
};

}  // namespace Brevant::UI
