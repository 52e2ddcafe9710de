#pragma once

#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::Scenes::Social {

// The platform game service's sign-in, made on the root object by the start-up; its work starts on its
// own first frame.
class SocialManager : public Core::Manager::BaseSingletonComponent<SocialManager> {};

}  // namespace Brevant::Scenes::Social
