#pragma once

namespace Brevant::Core::Config {

// Hands the outside-service bridges what they report of the player: the session's device account, the
// login event, the accounts already followed, the push choices and the user id. It reads only the
// layers below the shell, so that the bridges can be run as the game runs them without the game.
class PlayerBridgeSources {
public:
    // Safe to call again: each bridge keeps one source.
    static void Connect();
};

}  // namespace Brevant::Core::Config
