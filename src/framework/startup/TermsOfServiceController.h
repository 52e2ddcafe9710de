#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Core::Scene {

// The terms dialog of a login that found new terms, with links to the legal pages and the notice of
// the change: agreeing lets the login go on, declining ends it.
class TermsOfServiceController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Top/PopUpTOS";
    static constexpr const char* TextKey = "Title_TermsUpdated";
    static constexpr const char* AgreeKey = "PrefabTop_0012";
    static constexpr const char* DisagreeKey = "PrefabTop_0013";
    // The notice that tells what changed in the terms.
    static constexpr std::int64_t NewTermsNoticeId = 2018121499;

    // Yes runs onAgree; No, the back key and every other close run onDisagree. Without its contents the
    // dialog cannot ask, and the login ends as declined.
    static void Open(std::function<void()> onAgree, std::function<void()> onDisagree);
    // The contents as the title's "Top" asset set holds them.
    static void Build(Engine::SceneObject& root);

    void OnTermsClicked();
    void OnPrivacyPolicyClicked();
    void OnJewelTermsButtonCliked();
    void OnClickNewTerms();
};

}  // namespace Brevant::Core::Scene
