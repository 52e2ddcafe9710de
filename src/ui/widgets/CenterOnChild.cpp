#include "ui/widgets/CenterOnChild.h"

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

void CenterOnChild::Initialize() {
    centeredIndex = 0;
}

int CenterOnChild::Count() const {
    return grid ? grid->ChildCount() : 0;
}

void CenterOnChild::CenterOn(int index) {
    if (index < 0 || index >= Count()) {
        return;
    }
    centeredIndex = index;
    if (content) {
        Engine::Vec3 place = content->LocalPosition();
        place.x = -grid->GetChild(index)->LocalPosition().x;
        content->SetLocalPosition(place);
    }
    Extensions::ActionExtension::SafeCall(onFinished);
}

}  // namespace Brevant::UI
