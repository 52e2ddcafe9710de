#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "player/Helper.h"
#include "player/teams/Unit.h"

namespace Brevant::App::PreGame {

// Loads what a play needs before the puzzle opens, on a host's routine: the stage background, the
// leader's skill cut-ins, the special-skill card's effect and voice, and the pictures and voices of
// the six board members and the helper. Every load reports a failure the same way; an id of 0 or less
// names nothing and is a failed load, never a request for a padded name. onEnd runs once everything
// is in and no failure came.
class PuzzleAssetsLoading {
public:
    enum class Failure : std::int32_t { Missing = 0, WriteAborted = 1 };
    using Action = std::function<void()>;
    using OnFailure = std::function<void(Failure)>;
    // Whether the load has been given up, so that nothing more is asked and onEnd never runs.
    using IsStopped = std::function<bool()>;

    static void Start(Engine::Component& host, std::int32_t stageBgId, const ClientData::Unit& unit,
                      const std::shared_ptr<ClientData::Helper>& helper, Action onEnd, OnFailure onFailure,
                      IsStopped stopped);
};

}  // namespace Brevant::App::PreGame
