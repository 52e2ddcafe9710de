#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/missions/MissionBase.h"
#include "puzzle/stage/missions/MissionItemBase.h"

namespace Brevant::Scenes::Puzzle {

// The missions tracked during a play, by mission id. One lives for the whole run, so the stage
// mission's key is still known when the result screen reads it.
class MissionMng : public Engine::Component {
public:
    struct stMissionEventParam {
        MissionBase::EActionType type = MissionBase::EActionType::None;
        // The play raises every event without a piece and without a bomb kind.
        int32_t blockId = -1;
        BlockItem::E_BombType bombType = BlockItem::E_BombType::eMax;
        uint64_t value = 0;

        stMissionEventParam() = default;
        stMissionEventParam(MissionBase::EActionType actionType, uint64_t amount)
            : type(actionType), value(amount) {}
    };
    using MissionFunc = std::function<void(const stMissionEventParam&)>;

    static constexpr const char* TemplatePath = "Mission/MissionMng";

    // Made on first use and kept across scene loads.
    static MissionMng& Instance();

    void Init();
    void OnDestroy() override;
    // True, adding nothing, when a mission of that key is listed already.
    bool RegisterMissionData(std::shared_ptr<MissionItemBase> mission);
    void UnRegisterAllMissionData() { missionList.clear(); }
    std::shared_ptr<MissionItemBase> GetMissionData(uint32_t key) const;
    std::shared_ptr<MissionItemBase> GetCurrentMusicMission() const {
        return GetMissionData(MusicMissionKey());
    }
    void AddProgress(uint32_t key, const stMissionEventParam& param);

    // Tells the tracked stage mission of an exploded bomb when it counts bombs of that kind.
    static void NoticeBombMission(const BlockItem& bomb, const MissionFunc& onMission);

    static uint32_t MusicMissionKey() { return Instance().musicMissionKey_; }
    static void SetMusicMissionKey(uint32_t key) { Instance().musicMissionKey_ = key; }
    // Nothing in the play sets it; it stays 0.
    static uint32_t DailyMissionKey() { return Instance().dailyMissionKey_; }

private:
    std::vector<std::shared_ptr<MissionItemBase>> missionList;
    bool isInitialized = false;
    uint32_t musicMissionKey_ = 0;
    uint32_t dailyMissionKey_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle
