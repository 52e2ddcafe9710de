#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "services/calls/ServicePost.h"
#include "services/stageplay/StagePlayMessages.h"

namespace Brevant::Data::Service::StagePlay {

// The stages the player has played at least once, as the server keeps them. Both calls use the
// container form without a local write; their errors reach onError without the error itself.
class StagePlayService {
public:
    using OnError = std::function<void()>;

    static constexpr const char* UrlGetStageIdList = "/api/stage_play/get_stage_id_list";
    static constexpr const char* UrlAddStageId = "/api/stage_play/add_stage_id";

    // onSuccess gets the played stage ids. An answer whose list text does not read ends in onError, so
    // that no caller keeps an empty list in place of one it could not read.
    static void RequestGetStageIdList(std::function<void(const std::vector<std::int32_t>&)> onSuccess,
                                      OnError onError);
    // An answer with addStageId 0 still reaches onSuccess: the caller decides.
    static void RequestRegisterStageId(
        std::int32_t stageMstId,
        std::function<void(const std::optional<TypeMap::StagePlay::AddStageIdRes>&)> onSuccess,
        OnError onError);
};

}  // namespace Brevant::Data::Service::StagePlay
