#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/missions/StageMissionBase.h"
#include "scenes/result/missions/UIMissionBase.h"
#include "scenes/result/missions/UIMissionsModel.h"

namespace Brevant::UI::GameResult {

// The widget of a stage mission (Mission plays) or an extra mission (Extra plays): what the mission
// asks, what the play added, the costume bonus, the progress, the reward, the clear and the share.
class UIMissionMusic : public UIMissionBase {
public:
    using Model = Scenes::GameResult::Missions::UIMissionsModel;
    using StageMission = App::ClientData::Mission::StageMissionBase;
    // Every member whose costume is the stage's gets this much more.
    static constexpr std::int32_t CostumeBonusPercent = 10;

    void Init(const Model& model);
    void setChangeMissionGroup(bool on);
    void setMissionAllClearActivity(bool on);
    bool isTweetable() const;
    static std::string getStageName(std::int32_t stageId);
    // The catalog's share text with the stage's name, the mission id and the description.
    std::string getShareText() const;
    // Captures the screen and posts it with the share text; nothing without a mission or a picture.
    void OnClickShareTwitter();
    void setReceivableReward() override;
    bool IsAllClear() const { return isAllClear; }

    Engine::Ref<Engine::TextWidget> textDescriptionClear;
    Engine::Ref<Engine::TextWidget> textDescriptionNoClear;
    Engine::Ref<Engine::SceneObject> missionGroup;
    Engine::Ref<Engine::SceneObject> missingGroup;
    Engine::Ref<Engine::SceneObject> missionAllClearGroup;
    Engine::Ref<Engine::SceneObject> tweetButton;

protected:
    // The mission this kind shows of the play.
    virtual std::shared_ptr<StageMission> playedMission(const Model& model) const;
    virtual bool isMusicTitle() const { return true; }
    // The description, the limitation and rank notices and the all-clear block.
    void setDescription(const StageMission& shown);
    // Whether every mission of the set the shown mission belongs to is complete.
    virtual bool isStageAllClear(const StageMission& shown) const;
    virtual bool isSatisfyLimitation(const StageMission& shown) const;
    // The secret kind leaves the banner as its template has it.
    virtual bool touchesBanner() const { return true; }
    void MemberCostumeBonusList(const Model& model);

    bool isAllClear = false;
    bool isExtra = false;

private:
    void addBonusRow(Engine::Transform* parent, std::int32_t memberId, bool isHelper);
};

}  // namespace Brevant::UI::GameResult
