#include "ui/popup/UIPopupWebviewView.h"

#include "ui/common/PopupTemplateParts.h"

namespace Brevant::UI {
namespace {

constexpr float Margin = 16.0f;
constexpr float AddressHeight = 120.0f;
constexpr int AddressFontSize = 22;
constexpr Engine::Color PageColor{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

UIPopupWebviewView* UIPopupWebviewView::Build(Engine::SceneObject& contents) {
    using Parts = PopupTemplateParts;
    Engine::LayoutRect::Ensure(&contents)->SetSizeDelta({PageWidth + 2 * Margin, PageHeight + 2 * Margin});
    auto* view = contents.AddComponent<UIPopupWebviewView>();
    Engine::ImageWidget* page = Parts::Image("Webview", contents.GetTransform(), {0.0f, 0.0f}, {PageWidth, PageHeight},
                                             PageColor);
    view->webviewRect = Engine::LayoutRect::Ensure(page->GetSceneObject());
    Engine::TextWidget* address =
        Parts::Text("Address", page->GetTransform(), {0.0f, PageHeight / 2 - Margin - AddressHeight / 2},
                    {PageWidth - 2 * Margin, AddressHeight}, AddressFontSize);
    Engine::TextStyle style = address->Style();
    style.alignment = Engine::TextAlignment::UpperLeft;
    address->SetStyle(style);
    view->addressText = address;
    return view;
}

void UIPopupWebviewView::ShowAddress(const std::string& url) {
    if (addressText) {
        addressText->SetText(url);
    }
}

std::string UIPopupWebviewView::AddressText() const {
    return addressText ? addressText->Text() : std::string{};
}

}  // namespace Brevant::UI
