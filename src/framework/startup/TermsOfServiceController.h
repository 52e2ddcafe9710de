#pragma once

#include <functional>

namespace Brevant::Core::Scene {

// The terms dialog of a login that found new terms: agreeing lets the login go on, declining ends it.
class TermsOfServiceController {
public:
    static constexpr const char* TextKey = "Title_TermsUpdated";
    static constexpr const char* AgreeKey = "PrefabTop_0012";
    static constexpr const char* DisagreeKey = "PrefabTop_0013";

    // Yes runs onAgree; No, the back key and every other close run onDisagree.
    static void Open(std::function<void()> onAgree, std::function<void()> onDisagree);
};

}  // namespace Brevant::Core::Scene
