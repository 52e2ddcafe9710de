/*
 * Shares one factory component per session and passes its collected templates, with the current
 * language code, to an overridable hook that does nothing here. Templates added after OnStart has
 * run need an explicit LocalizeTemplates call.
 */
#include "foundation/text/LocalizedTemplateFactory.h"

#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizedManager.h"

namespace Brevant::Localizer {
namespace {

constexpr const char* kFactoryObjectName = "LocalizedTemplateFactory";

struct SharedTemplateFactory {
    Engine::Ref<LocalizedTemplateFactory> instance;
};

}  // namespace

Engine::Ref<LocalizedTemplateFactory> LocalizedTemplateFactory::Instance() {
    // Bound by reference so that the assignment below reaches the session and the next call finds
    // it.
    Engine::Ref<LocalizedTemplateFactory>& shared =
        Engine::Session::Current().Get<SharedTemplateFactory>().instance;
    if (shared) {
        return shared;
    }
    Engine::SceneObject* holder = Engine::SceneObject::Find(kFactoryObjectName);
    if (!holder) {
        holder = Engine::SceneObject::Create(kFactoryObjectName);
    }
    auto* factory = holder->GetComponent<LocalizedTemplateFactory>();
    // A component already on the object is reused, keeping the templates and the flag it was set
    // up with.
    shared = factory ? factory : holder->AddComponent<LocalizedTemplateFactory>();
    return shared;
}

void LocalizedTemplateFactory::AddTemplate(std::shared_ptr<const Engine::Template> target) {
    if (target) {
        TargetTemplates.push_back(std::move(target));
    }
}

void LocalizedTemplateFactory::LocalizeTemplates() {
    LocalizeReplaceSprite(Solvane::Localize::LocalizedManager::GetCurrentLanguageIdentificationCode(),
                          TargetTemplates);
}

void LocalizedTemplateFactory::LocalizeReplaceSprite(
    const std::string& /*languageCode*/,
    const std::vector<std::shared_ptr<const Engine::Template>>& /*targetObjects*/) {}

void LocalizedTemplateFactory::OnStart() {
    // The flag is read here alone, so turning it off later has no effect.
    if (IsAutoLocalize) {
        LocalizeTemplates();
    }
}

}  // namespace Brevant::Localizer
