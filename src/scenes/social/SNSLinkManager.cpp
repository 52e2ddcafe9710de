/*
 * Hands out, by reference, the TwitterLinkManager that the current session holds.
 */
#include "scenes/social/SNSLinkManager.h"

#include "engine/core/Session.h"

namespace Brevant::Social::SNS {

SNSLinkManager::TwitterLinkManager& SNSLinkManager::Twitter() {
    return Engine::Session::Current().Get<TwitterLinkManager>();
}

}  // namespace Brevant::Social::SNS
