#pragma once

#include <functional>
#include <string>

namespace Brevant::Scenes::Home {

// Stands for one of Home's popups whose screen is still to come: it writes into the log what the popup
// would show, so that a run and a test can follow Home's chain, and closes at once.
class ClosingAtOnce {
public:
    static constexpr const char* LogPrefix = "Home shows ";

    static void Show(const std::string& what, const std::function<void()>& onClose);
};

}  // namespace Brevant::Scenes::Home
