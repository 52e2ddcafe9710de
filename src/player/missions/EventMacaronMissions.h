#pragma once

#include <cstdint>

namespace Brevant::App::ClientData {

// The macaron event's missions as the start of a play copied them; a bonus-stage play marks its copy.
class EventMacaronMissions {
public:
    static constexpr std::int32_t NormalEventType = 1;

    void SetBonusStage(std::int32_t eventType) { this->eventType = eventType; }
    std::int32_t EventType() const { return eventType; }

private:
    std::int32_t eventType = NormalEventType;
};

}  // namespace Brevant::App::ClientData
