#include "ui/popup/PopUpAnimeParameter.h"

#include "engine/core/Session.h"

namespace Brevant::UI {
namespace {

struct PopupAnimation {
    bool playing = false;
};

}  // namespace

bool PopUpAnimeParameter::IsProgress() {
    return Engine::Session::Current().Get<PopupAnimation>().playing;
}

void PopUpAnimeParameter::SetIsProgress(bool value) {
    Engine::Session::Current().Get<PopupAnimation>().playing = value;
}

}  // namespace Brevant::UI
