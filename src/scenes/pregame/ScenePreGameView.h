#pragma once

#include <cstdint>
#include <functional>

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeSpan.h"
#include "player/Helper.h"
#include "player/missions/MissionBase.h"
#include "player/missions/MusicMissions.h"
#include "player/stages/Music.h"
#include "scenes/pregame/SelectablePuzzleItems.h"
#include "scenes/pregame/UIPuzzleBoostItemView.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "scenes/teamedit/memberlist/UIMemberElement.h"
#include "services/boost/FollowerBoostMessages.h"
#include "ui/header/UIHeaderController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {

// The pre-game screen: the centre button (challenge on a panel, start in the start menu), the start
// menu, the footer, the cheering-boost button, the boost item strip and the header's preview of the gold
// and jewels left once the selection is paid.
class UIPreGameController;

class ScenePreGameView : public Engine::Component {
public:
    enum class CenterButtonType : std::int32_t { None = 0, challenge = 1, start = 2, reset = 3 };
    enum class MessageImageType : std::int32_t { Mission = 0, FreePlay = 1 };
    using GameMode = Define::GameDefine::GameMode;
    using AnimType = UI::PopUpAnimeParameter::AnimType;
    using Action = std::function<void()>;
    // The macaron event's chance time, as the scene controller fills it.
    struct ClassDataChanceTime {
        bool isChance = false;
        std::string KomaName;
        float Bonus = 0.0f;
        Solvane::DateTime EndTime;
    };
    static constexpr const char* MinuteSuffix = "分";

    // Shows the button of the type; None shows neither.
    void SetCenterButton(CenterButtonType type);
    CenterButtonType CenterBtnType() const { return centerBtnType; }
    void SetActiveFooter(bool active) { setActive(footer, active); }
    void SetActiveReadyMenu(bool active) { setActive(readyMenu, active); }
    void SetActiveFollowerBoost(bool active) { setActive(followerBoostButton, active); }
    void SetActiveHomeButton(bool active) { setActive(homeButton, active); }
    // The text of "FollowerBoost_0011" with the rate, and the on icon unless the rate is 0.
    void SetFollowerBoostText(std::int32_t totalBoost);
    void SwitchBoostIcon(bool isOn);
    void ActivityFollowerBoost(
        bool isActivity,
        const std::shared_ptr<Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes>& boostList);

    // The mission panel with the stage, the mode label and the header.
    // built: the stage's missions as the caller has just built them, else the panel builds them.
    void DispayTop(std::shared_ptr<ClientData::Music> selected, bool isSecret, GameMode gameMode,
                   Define::GameDefine::StageType stageType,
                   const ClientData::Mission::MusicMissions* built = nullptr);
    void ActivePreGameUI(bool isActive);
    void SetHeader();
    void OnHeartPurchased(Action onFinish);
    void OnJewelChanged(Action onFinish);
    // Other modes leave the label's text as it was.
    void SetMissionMode(bool isSecret, GameMode gameMode);
    void DisplaySocreAttackView();
    void SetCenterMessageSprite(MessageImageType imageType);
    void SetChallengeBtnEnable(bool enable);
    void SetChallengeBtnInteractable(bool interactable);
    void SetStartBtnEnabled(bool enabled);
    // A button not shown calls back at once.
    void StartBtnAnim(bool isIn, Action onFinish);
    void StartChallengeBtnAnim(bool isIn, Action onFinish);
    // onFinish at the end of the ready-team area's animation.
    void StartReadyMenuAnim(bool isIn, SelectablePuzzleItems* selectPuzzleItem, Action onFinish);
    void ActivityMissionBtnGroup(bool isActivity);
    void ActivitySecretMission(bool isActivity);
    void SetTeamEditHelper(const std::shared_ptr<ClientData::Helper>& helper);
    void SetMacaronBonusIconHelper(const std::shared_ptr<ClientData::Helper>& helper);
    // The lent member the team strip shows, and the one the event bonus icon was set for.
    const std::shared_ptr<ClientData::Helper>& TeamEditHelper() const { return teamEditHelper; }
    const std::shared_ptr<ClientData::Helper>& BonusIconHelper() const { return bonusIconHelper; }
    const ClassDataChanceTime& ChanceTime() const { return classDataChanceTime; }
    bool IsChanceTimeShown() const { return objChanceTimeBlock && objChanceTimeBlock->ActiveSelf(); }
    void SetActiveChanceTime(bool isActive);
    void SetUIChanceTime(const ClassDataChanceTime& data);
    void HideHomeButton();
    void ActivityFootterGroup(bool activity) { setActive(footer, activity); }
    void SetActiveTapCover(bool isActive) { setActive(objTapCover, isActive); }
    void SetStageIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetOnMissionHelp(Action action);
    void SetOnSwitchMission(Action action);
    std::int32_t SelectIndex() const;
    void DisplayMissionView(const std::shared_ptr<ClientData::Mission::MissionBase>& mission);
    void HideMissionView(Action onEnd);
    void DisplayPreviousMissionView(ClientData::Music& music);
    void CheckLimitationUnit();
    // The chance time's minutes component followed by the minute sign.
    static std::string ChanceTimeText(Solvane::TimeSpan left);
    // Moves the field to the spot; onEnd once it stands there (at once without a mission panel).
    void JumpMission(std::int32_t spot, std::function<void()> onEnd);
    std::int32_t FollowerBoostShown() const { return followerBoostShown; }

    void InitBoostItemView(const SelectablePuzzleItems& items, Define::GameDefine::GameMode gameMode,
                           UIPuzzleBoostItemView::SelectHandler selectItem);
    void ActivityBoostItemView(bool isActivity);
    void SetTapEnableItems(bool value);
    // totalGold and totalJewel are the selection's prices with the item on.
    void SetSelectedItem(PuzzleItem& item, SelectablePuzzleItems& items, std::int32_t totalGold,
                         std::int32_t totalJewel);
    void SetDeselectedItem(PuzzleItem& item, SelectablePuzzleItems& items);
    // Shows every selected item unlit, leaving the flags and the header as they are.
    void SetSelectItemCancel(SelectablePuzzleItems& items);
    void SetSelectAllItem(SelectablePuzzleItems& items);

    Engine::Ref<UI::UIButton> challengeButton;
    Engine::Ref<UI::UIButton> startButton;
    Engine::Ref<Engine::SceneObject> readyMenu;
    Engine::Ref<Engine::SceneObject> footer;
    Engine::Ref<Engine::SceneObject> homeButton;
    Engine::Ref<Engine::SceneObject> followerBoostButton;
    Engine::Ref<UIPuzzleBoostItemView> boostItemView;
    Engine::Ref<UI::UIHeaderController> header;
    std::uint64_t selectTotalGold = 0;
    std::uint64_t selectTotalJewel = 0;

    Engine::Ref<UIPreGameController> topUI;
    Engine::Ref<Engine::SceneObject> modeMusicMission;
    Engine::Ref<Engine::SceneObject> modeSecretMission;
    Engine::Ref<Engine::SceneObject> modeExtraMission;
    Engine::Ref<Engine::SceneObject> modeScoreAttack;
    Engine::Ref<Engine::TextWidget> textModeMission;
    Engine::Ref<Engine::ImageWidget> iamgeStageIcon;
    Engine::Ref<UI::UIButton> resetButton;
    Engine::Ref<UI::PopUpAnimeParameter> startButtonAnim;
    Engine::Ref<UI::PopUpAnimeParameter> challengeButtonAnim;
    Engine::Ref<Engine::SceneObject> musicMissionButton;
    Engine::Ref<Engine::SceneObject> secretMissionButton;
    Engine::Ref<Engine::TextWidget> followerBoostText;
    Engine::Ref<Engine::SceneObject> BoostOff;
    Engine::Ref<Engine::SceneObject> BoostOn;
    Engine::Ref<Engine::SceneObject> BoostUpObject;
    Engine::Ref<UI::PopUpAnimeParameter> buttomMenuAnim;
    Engine::Ref<UI::PopUpAnimeParameter> teamEditRootAnim;
    Engine::Ref<Scenes::TeamEdit::MemberScrollList::UIMemberElement> memberHelper;
    Engine::Ref<Engine::SceneObject> helperBonusIcon;
    Engine::Ref<Engine::SceneObject> helperBonusIconLarge;
    Engine::Ref<Engine::SceneObject> objTapCover;
    Engine::Ref<Engine::ImageWidget> centerButtonMessageImage;
    std::vector<std::shared_ptr<Engine::Sprite>> centerButtonSpriteList;
    Engine::Ref<Engine::SceneObject> objChanceTimeBlock;
    Engine::Ref<Engine::TextWidget> textChanceComment;
    Engine::Ref<Engine::TextWidget> textChanceTimeCount;
    ClassDataChanceTime classDataChanceTime;
    Solvane::TimeSpan timeCounter;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void countChanceTime();
    static void popButton(const Engine::Ref<UI::PopUpAnimeParameter>& anim, Engine::SceneObject* button,
                          bool isIn, Action onFinish);

    CenterButtonType centerBtnType = CenterButtonType::challenge;
    std::shared_ptr<ClientData::Helper> teamEditHelper;
    // The lent member as its cell shows it.
    std::shared_ptr<ClientData::Member> helperMember;
    std::shared_ptr<ClientData::Helper> bonusIconHelper;
    std::int32_t followerBoostShown = 0;

    static void setActive(const Engine::Ref<Engine::SceneObject>& object, bool active);
    void showSelection(SelectablePuzzleItems& items, bool lit);
};

}  // namespace Brevant::App::PreGame
