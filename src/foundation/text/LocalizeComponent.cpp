#include "foundation/text/LocalizeComponent.h"

#include "engine/ui/TextWidget.h"
#include "foundation/log/Debug.h"
#include "foundation/text/T.h"

namespace Brevant::Localizer {

void LocalizeComponent::OnCreate() {
    ConvertLocalizeLabel(LocalizeLabel);
    SetEnabled(false);
}

// The engine's one text component sets plain and tagged text alike, so it serves both kinds of label.
void LocalizeComponent::ConvertLocalizeLabel(const std::string& label) {
    if (label.empty()) {
        return;
    }
    auto* text = GetComponent<Engine::TextWidget>();
    if (!text) {
        ::Debug::LogError(GetSceneObject()->Name() + " has no text component", GetSceneObject());
        return;
    }
    text->SetText(Solvane::Localize::T::Get()->GetString(label));
}

}  // namespace Brevant::Localizer
