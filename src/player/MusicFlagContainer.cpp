/*
 * Keeps play counts by stage id, where a missing row means 0 plays. Loading turns the server's ids
 * into rows, and reporting sends an id first and counts the play once the server has accepted it.
 */
#include "player/MusicFlagContainer.h"

#include <utility>

namespace Brevant::App::ClientData {
namespace {

using Data::TypeMap::UserFlag::MusicFlag;

MusicFlag playedOnce(std::int32_t musicId) {
    MusicFlag flag;
    flag.musicId = musicId;
    flag.playCount = 1;
    return flag;
}

}  // namespace

void MusicFlagContainer::Load(std::function<void()> onEnd) {
    // The server's list holds ids without counts, so playedOnce supplies a row with count 1.
    loadFromDeviceOrServer(PlayerRequests::Current().getPlayedStages, &playedOnce, std::move(onEnd));
}

std::int32_t MusicFlagContainer::GetPlayCount(std::int32_t musicId) const {
    const MusicFlag* flag = GetSingleByPrimaryKey(musicId);
    return flag ? flag->playCount : 0;
}

void MusicFlagContainer::Report(std::int32_t musicId, std::function<void()> onSuccess,
                                std::function<void()> onError) {
    // The callback holds this container by pointer, so the container must outlive the request. It
    // counts the id that was asked for, not the one the server answers with.
    reportToServer(
        PlayerRequests::Current().addPlayedStage, musicId,
        [this, musicId](std::int32_t) { AddPlayCount(musicId); }, std::move(onSuccess), std::move(onError));
}

void MusicFlagContainer::AddPlayCount(std::int32_t musicId) {
    MusicFlag flag;
    flag.musicId = musicId;
    // A stored count of 3 becomes 4, and a stage without a row becomes 1.
    flag.playCount = GetPlayCount(musicId) + 1;
    Register(flag, nullptr);
}

}  // namespace Brevant::App::ClientData
