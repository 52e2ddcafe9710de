#pragma once

#include <cstdint>
#include <functional>

#include "player/ServerListTable.h"
#include "services/userflag/UserFlagRecords.h"

namespace Brevant::App::ClientData {

// The stages played on this device with their play counts, kept on the device and first taken from the
// server's list of played stages.
class MusicFlagContainer : public ServerListTable<Data::TypeMap::UserFlag::MusicFlag> {
public:
    void Load(std::function<void()> onEnd);
    bool IsPlayed(std::int32_t musicId) const { return GetPlayCount(musicId) != 0; }
    std::int32_t GetPlayCount(std::int32_t musicId) const;
    // Tells the server of a first play; on success the play is counted here too.
    void Report(std::int32_t musicId, std::function<void()> onSuccess, std::function<void()> onError);
    // The stage's count (a new row from 0) goes up by one and is written to the device.
    void AddPlayCount(std::int32_t musicId);
};

}  // namespace Brevant::App::ClientData
