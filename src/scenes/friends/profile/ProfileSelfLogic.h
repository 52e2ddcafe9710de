#pragma once

#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Profile::ProfileSelf {

// The own profile's touch switch.
class ProfileSelfLogic : public UI::UITouchCheck::Context {};

}  // namespace Brevant::Scenes::Profile::ProfileSelf
