#include "scenes/home/whatsstarlume/PageMainWhatsStarlumeView.h"

#include "assets/soundmanager/BGMManager.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/presentation/RootObject.h"

namespace Brevant::Scenes::Home {

void PageMainWhatsStarlumeView::Initialize(const MemberScrollView::OnSelected& onSelected) {
    Common::Utility::RootObject::ResizeiPhoneX(resizeIOSX);
    if (Engine::Ref<Core::Manager::BGMManager> music = Core::Manager::BGMManager::Instance()) {
        music->PlayMenuBGM(Core::Manager::BGMManager::HomeSelectorLabel::Default);
    }
    using Group = Define::GameDefine::Group;
    if (orbettaScrollView) {
        orbettaScrollView->Initialize(static_cast<std::int32_t>(Group::Orbetta), onSelected);
    }
    if (selvarraScrollView) {
        selvarraScrollView->Initialize(static_cast<std::int32_t>(Group::Selvarra), onSelected);
    }
}

}  // namespace Brevant::Scenes::Home
