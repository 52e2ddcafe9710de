#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "player/Helper.h"
#include "ui/list/ScrollListItemBase.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CharaIcon.h"

namespace Brevant::App::PreGame {

// One helper of the helper list: the lender's name, title and star count, the member with its level and
// boost marks, its support skill, the gold the helper brings and whether the player follows the lender.
class UIHelperListElement : public UI::ScrollListItemBase {
public:
    using HelperPtr = std::shared_ptr<ClientData::Helper>;

    static constexpr Engine::Color FollowedArea{59 / 255.0f, 152 / 255.0f, 200 / 255.0f, 1.0f};
    static constexpr Engine::Color FollowedText{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color OtherArea{1.0f, 242 / 255.0f, 218 / 255.0f, 1.0f};
    static constexpr Engine::Color OtherText{148 / 255.0f, 84 / 255.0f, 46 / 255.0f, 1.0f};

    void Init(HelperPtr helper, bool isEvent);
    void UpdateDisplay(HelperPtr helper, bool isEvent) { Init(std::move(helper), isEvent); }
    void OnClick();
    // The list reused the row for another helper: it asks the list for the row's content.
    void OnChangeNumber(int count);
    // Whether a helper in this costume earns the stage's mission bonus: the stage id's digits begin with
    // the costume id's.
    static bool IsMissionBoost(std::int32_t stageId, std::int32_t costumeId);

    const HelperPtr& Helper() const { return helper; }
    UI::CharaIcon* Icon() const { return charaIcon.Get(); }

    std::shared_ptr<Engine::Template> charaIconTemplate;
    Engine::Ref<Engine::SceneObject> charaRoot;
    Engine::Ref<Engine::TextWidget> textUserName;
    Engine::Ref<Engine::TextWidget> textStar;
    Engine::Ref<Engine::SceneObject> nodeFollowStatusOn;
    Engine::Ref<Engine::TextWidget> textFollowStates;
    Engine::Ref<Engine::ImageWidget> nodeReward;
    Engine::Ref<Engine::TextWidget> textRewardCoin;
    Engine::Ref<Engine::TextWidget> textSkllLevel;
    Engine::Ref<Engine::TextWidget> textSkllEffect;
    Engine::Ref<UI::UIImageRootObject> memberIcon;
    Engine::Ref<UI::UIImageRootObject> titleImage;

    std::function<void(const HelperPtr&)> OnSelect;
    std::function<void(int number, UIHelperListElement& row)> OnUpdateNumber;
    // Runs on a long press of the member icon, with the row's helper.
    std::function<void(const HelperPtr&)> OnLongPressMember;

protected:
    void OnDestroy() override;

private:
    void makeIcon();
    void showMissionBoost();
    void showFollowState();

    HelperPtr helper;
    Engine::Ref<UI::CharaIcon> charaIcon;
};

}  // namespace Brevant::App::PreGame
