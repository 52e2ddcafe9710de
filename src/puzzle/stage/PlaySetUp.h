#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace Brevant::App::ClientData::Mission {
class MissionBase;
}

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;
class MissionItemBase;
class ScenePuzzleModel;

// The set-up of a play: the counters bound to the play's hooks, the board filled with the team (or the
// beginner tutorial's script), the stage mission tracked, the clock set and the play's pictures loaded.
// The hooks it binds call through it for as long as the play lives.
class PlaySetUp {
public:
    explicit PlaySetUp(ScenePuzzleModel& play) : play_(play) {}
    PlaySetUp(const PlaySetUp&) = delete;
    PlaySetUp& operator=(const PlaySetUp&) = delete;

    // `didLoad` is raised once the pictures are in.
    void Run(BlockManagerWithTap* tapBlockManager, std::function<void()> didLoad);

private:
    void initFever();
    int32_t chainLowerLimit() const;
    void bindBoard();
    int32_t boardEventId() const;
    void initPlayBoard();
    void setUpBoard();
    void initTutorialBoard();
    void bindTutorialStage();
    void bindSupportSkills();
    void startLoading(std::function<void()> didLoad);
    // Tracks the stage mission of the play's mode in the mission list.
    void registerMissions();
    static std::shared_ptr<MissionItemBase> stageMissionItem(
        const std::shared_ptr<App::ClientData::Mission::MissionBase>& mission);
    static void bindPieceMembers(std::unordered_map<int32_t, std::pair<int32_t, int32_t>> members);

    ScenePuzzleModel& play_;
};

}  // namespace Brevant::Scenes::Puzzle
