#pragma once

namespace Brevant::UI {

// The main menu popup. The menu's screens are still to come: until then an opening is only counted, so
// that the buttons that open it can be followed.
class MenuController {
public:
    static void Open();
    static int OpenCount();
};

}  // namespace Brevant::UI
