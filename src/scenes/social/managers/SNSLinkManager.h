#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/locator/BaseSingleton.h"
#include "scenes/social/link/TwitterLinkManager.h"
#include "scenes/social/managers/ShareSheetManager.h"

namespace Brevant::Scenes::Social {

// The social links of the run: the social-network account (its link manager) and the device's share
// sheet. Started once by the start-up, which loads the stored link.
class SNSLinkManager : public Core::Manager::BaseSingleton<SNSLinkManager> {
public:
    // Loads the stored link; the root object is not used.
    static void Startup(Engine::SceneObject* rootObject);
    // Forgets the link in memory; the device keeps it.
    static void Delete();

    static TwitterLinkManager& Twitter() { return Instance().twitter; }
    static ShareSheetManager& ShareSheet() { return Instance().shareSheet; }

private:
    friend class Solvane::Common::SolvaneSingleton<SNSLinkManager>;
    SNSLinkManager() = default;

    TwitterLinkManager twitter;
    ShareSheetManager shareSheet;
};

}  // namespace Brevant::Scenes::Social
