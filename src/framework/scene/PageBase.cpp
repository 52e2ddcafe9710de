/*
 * Runs the installed end callback through SafeCall, without touching the End flag itself.
 */
#include "framework/scene/PageBase.h"

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Core::Scene {

void PageBase::OnEnd() {
    Extensions::ActionExtension::SafeCall(OnEndCallBack);
}

}  // namespace Brevant::Core::Scene
