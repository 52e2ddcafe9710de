/*
 * Lays out the web popup's contents as a white page rectangle with a margin round it and a text at
 * its top, which ShowPage fills with the page's path.
 */
#include "ui/popup/UIPopupWebviewView.h"

#include "ui/common/PopupTemplateParts.h"

namespace Brevant::UI {
namespace {

constexpr float Margin = 16.0f;
constexpr float NameHeight = 120.0f;
constexpr int NameFontSize = 22;
constexpr Engine::Color PageColor{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

UIPopupWebviewView* UIPopupWebviewView::Build(Engine::SceneObject& contents) {
    using Parts = PopupTemplateParts;
    Engine::LayoutRect::Ensure(&contents)->SetSizeDelta({PageWidth + 2 * Margin, PageHeight + 2 * Margin});
    auto* view = contents.AddComponent<UIPopupWebviewView>();
    Engine::ImageWidget* page = Parts::Image("Webview", contents.GetTransform(), {0.0f, 0.0f}, {PageWidth, PageHeight},
                                             PageColor);
    view->webviewRect = Engine::LayoutRect::Ensure(page->GetSceneObject());
    // The text's centre lies the margin plus half its height below the page's top: for a
    // PageHeight of 800, 400 - 16 - 60 = 324, and its upper edge is at 384.
    Engine::TextWidget* pageName =
        Parts::Text("PageName", page->GetTransform(), {0.0f, PageHeight / 2 - Margin - NameHeight / 2},
                    {PageWidth - 2 * Margin, NameHeight}, NameFontSize);
    // Starting from the text's own style keeps its size and colour; just the alignment changes.
    Engine::TextStyle style = pageName->Style();
    style.alignment = Engine::TextAlignment::UpperLeft;
    pageName->SetStyle(style);
    view->pageText = pageName;
    return view;
}

void UIPopupWebviewView::ShowPage(const std::string& path) {
    if (pageText) {
        pageText->SetText(path);
    }
}

std::string UIPopupWebviewView::PageText() const {
    return pageText ? pageText->Text() : std::string{};
}

}  // namespace Brevant::UI
