#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Brevant::Localizer {

// Swaps the pictures of object templates for those of the current language. The base swaps nothing:
// a game that ships pictures per language derives from it and does the swap in LocalizeReplaceSprite.
// Once started, it localises its templates by itself unless IsAutoLocalize is off.
class LocalizedTemplateFactory : public Engine::Component {
public:
    // The shared instance: the one already shared, else the one on the object named
    // "LocalizedTemplateFactory", which is made, and given the component, when it is missing.
    static Engine::Ref<LocalizedTemplateFactory> Instance();

    // A missing template is ignored.
    void AddTemplate(std::shared_ptr<const Engine::Template> target);
    // Calls LocalizeReplaceSprite with the current language's code (such as "ja_JP").
    void LocalizeTemplates();

    std::vector<std::shared_ptr<const Engine::Template>> TargetTemplates;
    bool IsAutoLocalize = true;

protected:
    virtual void LocalizeReplaceSprite(
        const std::string& languageCode,
        const std::vector<std::shared_ptr<const Engine::Template>>& targetObjects);

    void OnStart() override;
};

}  // namespace Brevant::Localizer
