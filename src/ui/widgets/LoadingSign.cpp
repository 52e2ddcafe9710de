#include "ui/widgets/LoadingSign.h"

namespace Brevant::UI {

void LoadingSign::SetEnable(bool enable) {
    if (Engine::Ref<LoadingSign> sign = Instance()) {
        sign->shown = enable;
    }
}

bool LoadingSign::IsEnabled() {
    Engine::Ref<LoadingSign> sign = Instance();
    return sign && sign->shown;
}

}  // namespace Brevant::UI
