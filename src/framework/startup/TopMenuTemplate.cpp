#include "framework/startup/TopMenuTemplate.h"

#include <functional>
#include <utility>

#include "engine/core/Color.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/startup/TopMenuController.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Core::Scene {
namespace {

constexpr float kEntryWidth = 520.0f;
constexpr float kEntryHeight = 88.0f;
constexpr float kEntryGap = 24.0f;
constexpr Engine::Color kEntryColor{0.93f, 0.89f, 0.80f, 1.0f};

struct Entry {
    const char* key;
    void (*onClick)();
};

// In the order the menu lists them.
constexpr Entry kEntries[] = {
    {"TopMenu_0000", TopMenuController::OnMigrationMenuClicked},
    {"TopMenu_0001", TopMenuController::OnTermsMenuClicked},
    {"TopMenu_0002", TopMenuController::OnGoldTermsMenuClicked},
    {"TopMenu_0003", TopMenuController::OnCacheClearMenuClicked},
};

void addEntry(Engine::Transform* column, const Entry& entry, float top) {
    Engine::SceneObject* object = Engine::SceneObject::Create(entry.key, column);
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(object);
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSize(kEntryWidth, kEntryHeight);
    rect->SetAnchoredPosition({0.0f, -top});
    object->AddComponent<Engine::ImageWidget>()->SetColor(kEntryColor);
    object->AddComponent<UI::UIButton>()->Clicked.Connect(entry.onClick);
    Engine::SceneObject* label = Engine::SceneObject::Create("Label", object->GetTransform());
    Engine::LayoutRect* labelRect = Engine::LayoutRect::Ensure(label);
    labelRect->SetAnchorMin({0.0f, 0.0f});
    labelRect->SetAnchorMax({1.0f, 1.0f});
    labelRect->SetSizeDelta({0.0f, 0.0f});
    label->AddComponent<Engine::TextWidget>()->SetText(Localizer::LocalizeUtil::GetString(entry.key));
}

}  // namespace

std::shared_ptr<Engine::Template> TopMenuTemplate::Make() {
    return std::make_shared<Engine::Template>(Name, Build);
}

void TopMenuTemplate::Build(Engine::SceneObject& root) {
    root.AddComponent<UI::UIPopupInner>();
    float top = kEntryGap;
    for (const Entry& entry : kEntries) {
        addEntry(root.GetTransform(), entry, top);
        top += kEntryHeight + kEntryGap;
    }
    Engine::LayoutRect::Ensure(&root)->SetSize(kEntryWidth + 2 * kEntryGap, top);
}

}  // namespace Brevant::Core::Scene
