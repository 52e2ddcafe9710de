#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Brevant::Scenes::TeamEdit {

// The team edit page's card page, for one member slot's cards. So far only its way out: the close hands
// the page back to the team list.
class PageCardEditController : public Engine::Component {
public:
    using OnClose = std::function<void()>;

    void Init(OnClose onClose);
    void OnClickClose();

protected:
    void OnDestroy() override;

private:
    OnClose onClose;
};

}  // namespace Brevant::Scenes::TeamEdit
