#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Brevant::Scenes::Social {

// The end of a link or relink popup, once its own frame has gone: a new link asks whether to show it and
// tells the player how it went before the opener hears; a failed one says so first.
class TwitterLinkOutcome {
public:
    // linked, public, screen name, icon address.
    using OnQuit = std::function<void(bool, bool, const std::optional<std::string>&, const std::optional<std::string>&)>;

    // The public-or-private choice, then the visibility (baseKey with {0}) and the success dialogs.
    static void Linked(const char* baseKey, const char* successKey, OnQuit onQuit);
    // The error dialog, then (false, false, absent, absent).
    static void Failed(const char* errorKey, OnQuit onQuit);
    // (false, false, absent, absent) at once.
    static void NotLinked(const OnQuit& onQuit);
};

}  // namespace Brevant::Scenes::Social
