#include "scenes/home/shared/MenuController.h"

#include "engine/core/Session.h"

namespace Brevant::UI {

namespace {
namespace MenuState {

struct Openings {
    int count = 0;
};

Openings& openings() {
    return Engine::Session::Current().Get<Openings>();
}

}  // namespace MenuState
}  // namespace

void MenuController::Open() {
    ++MenuState::openings().count;
}

int MenuController::OpenCount() {
    return MenuState::openings().count;
}

}  // namespace Brevant::UI
