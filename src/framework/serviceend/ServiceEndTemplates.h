#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"

namespace Brevant::Core::Scene {

// The contents of the service-end notice, the three refund steps and the title's contact chooser, as
// the title's "Top" asset set holds them.
class ServiceEndTemplates {
public:
    static std::vector<std::shared_ptr<Engine::Asset>> TopSet();

    static void BuildAppClose(Engine::SceneObject& root);
    static void BuildRepaymentAttention(Engine::SceneObject& root);
    static void BuildRepaymentForm(Engine::SceneObject& root);
    static void BuildRepaymentEnd(Engine::SceneObject& root);
    static void BuildTitleContact(Engine::SceneObject& root);
};

}  // namespace Brevant::Core::Scene
