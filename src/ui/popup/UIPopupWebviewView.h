#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI {

// The web view popup's contents: the rectangle the page covers and, under the native view, the panel a
// desk-top build shows in its place, which names the page by its path on the game's site.
class UIPopupWebviewView : public Engine::Component {
public:
    // The page's rectangle in the popup's layout.
    static constexpr float PageWidth = 620.0f;
    static constexpr float PageHeight = 820.0f;

    // Lays the contents out on `contents` and returns their view.
    static UIPopupWebviewView* Build(Engine::SceneObject& contents);

    void ShowPage(const std::string& path);
    Engine::LayoutRect* WebviewRect() const { return webviewRect.Get(); }
    std::string PageText() const;

    Engine::Ref<Engine::LayoutRect> webviewRect;
    Engine::Ref<Engine::TextWidget> pageText;
};

}  // namespace Brevant::UI
