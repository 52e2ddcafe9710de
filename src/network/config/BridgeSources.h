#pragma once

namespace Brevant::Core::Config {

// Hands the outside-service bridges the game's values that they report: the session's device account,
// the login event, the accounts already followed, the push choices and the user id. The bridges sit
// below the game and learn of it only through what is handed here. The player's model, in turn, is
// handed the services it asks: the jewel balance, the hearts-full notice and the per-user lists; and the
// request wrapper its reactions (NetworkReactions) and the busy sign.
class BridgeSources {
public:
    // Safe to call again: each bridge keeps one source, and the login listener is added once.
    static void Connect();
};

}  // namespace Brevant::Core::Config
