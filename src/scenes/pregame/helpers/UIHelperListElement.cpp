/*
 * Fills one row of the helper list and passes its taps on. Init stores the helper, then makes or
 * reuses the character icon before the event and mission boosts are set on it, and ends with the
 * follow state. The row's callbacks are set from outside and may be empty; a null helper leaves
 * the row's display as it was.
 */
#include "scenes/pregame/helpers/UIHelperListElement.h"

#include <string>
#include <utility>

#include "engine/scene/Transform.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::App::PreGame {
namespace {

using Localizer::LocalizeUtil;
using Mode = Define::GameDefine::GameMode;

void setRowColor(const Engine::Ref<Engine::TextWidget>& text, Engine::Color color) {
    if (text) {
        text->SetColor(color);
    }
}

}  // namespace

bool UIHelperListElement::IsMissionBoost(std::int32_t stageId, std::int32_t costumeId) {
    // Compares the decimal digits from the left: stage 12034 is boosted for costume 120 but not
    // for 203.
    return std::to_string(stageId).starts_with(std::to_string(costumeId));
}

void UIHelperListElement::Init(HelperPtr newHelper, bool isEvent) {
    helper = std::move(newHelper);
    if (!helper) {
        return;
    }
    UI::SetTextIfPresent(textUserName, helper->Name());
    makeIcon();
    if (charaIcon) {
        if (isEvent) {
            charaIcon->ActivityEventBoost(*helper);
        } else {
            // The icon is kept between Init calls, so a boost shown for an earlier event helper
            // has to be cleared.
            charaIcon->ActivityEventBoost(false, false);
        }
    }
    showMissionBoost();
    UI::SetTextIfPresent(textRewardCoin, helper->IsRewardable()
                                             ? LocalizeUtil::GetString("PreGame_0036")
                                             : LocalizeUtil::GetString("PreGame_0019", helper->Reward()));
    UI::SetTextIfPresent(
        textStar, Extensions::LongExtension::ToCammaSeparated(static_cast<std::int64_t>(helper->Star())));
    if (helper->GetMember()) {
        const auto& skill = helper->PassiveSkill();
        UI::SetTextIfPresent(textSkllLevel, LocalizeUtil::GetString("Common_Lv", skill.CurrentLevel()));
        UI::SetTextIfPresent(textSkllEffect, skill.Name());
    }
    if (memberIcon) {
        memberIcon->ReplaceTexture(UI::TextureType::PuzzleChara, helper->MemberId());
    }
    if (titleImage) {
        const bool hasTitle = helper->TitleMstId() > 0;
        if (Engine::ImageWidget* image = titleImage->Image()) {
            // Without a title the image is disabled and no texture is requested, as there is no
            // valid id to load.
            image->SetEnabled(hasTitle);
        }
        if (hasTitle) {
            titleImage->ReplaceTexture(UI::TextureType::TitleIcon, helper->TitleMstId());
        }
    }
    showFollowState();
}

void UIHelperListElement::makeIcon() {
    // Made once per row; later calls refill the same icon. Without a template or a root there is
    // no icon, and the steps that need it are skipped.
    if (!charaIcon && charaIconTemplate && charaRoot) {
        Engine::SceneObject* icon = charaIconTemplate->Instantiate(charaRoot->GetTransform());
        charaIcon = icon->GetComponent<UI::CharaIcon>();
        icon->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        icon->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (!charaIcon) {
        return;
    }
    charaIcon->SetStatus(UI::CharaIcon::CharaStatus::None);
    if (const auto row = helper->MemberMst()) {
        charaIcon->ReplaceTexture(row.get());
    }
    charaIcon->SetLevel(helper->MemberLevel());
    // The callbacks hold a Ref and test it before use, since they sit on the icon and not on the
    // row. They read helper at the time of the press, so a refilled row reports its current
    // helper.
    const Engine::Ref<UIHelperListElement> self(this);
    charaIcon->OnTap = [self] {
        if (self) {
            self->OnClick();
        }
    };
    charaIcon->OnLongPress = [self] {
        if (self && self->OnLongPressMember) {
            self->OnLongPressMember(self->helper);
        }
    };
}

void UIHelperListElement::showMissionBoost() {
    if (!charaIcon) {
        return;
    }
    auto& data = Core::Manager::DataManager::Instance();
    const bool stageMode = data.GameMode == Mode::Mission || data.GameMode == Mode::Extra;
    // The comparison of stage and costume applies in Mission and Extra mode, with the tutorial
    // stage left out.
    if (!stageMode || data.SellectedStageMstId == ClientData::Tutorial::TutorialMissionStageId) {
        return;
    }
    charaIcon->ActivityMissionBoost(IsMissionBoost(data.SellectedStageMstId, helper->CostumeId()));
}

void UIHelperListElement::showFollowState() {
    const bool followed = helper->IsFollow();
    if (nodeReward) {
        nodeReward->SetColor(followed ? FollowedArea : OtherArea);
    }
    const Engine::Color text = followed ? FollowedText : OtherText;
    setRowColor(textRewardCoin, text);
    setRowColor(textFollowStates, text);
    UI::SetTextIfPresent(textFollowStates,
                         LocalizeUtil::GetString(followed ? "PrefabFriend_0006" : "PrefabFriend_0007"));
    if (nodeFollowStatusOn) {
        nodeFollowStatusOn->SetActive(followed);
    }
}

void UIHelperListElement::OnClick() {
    if (OnSelect && helper) {
        OnSelect(helper);
    }
}

void UIHelperListElement::OnChangeNumber(int count) {
    if (OnUpdateNumber) {
        OnUpdateNumber(count, *this);
    }
}

void UIHelperListElement::OnDestroy() {
    // The callbacks go first, so nothing that happens while the icon is destroyed reaches a
    // listener. The icon was instantiated by this row and is destroyed with it; the base class
    // cleanup runs last.
    OnSelect = nullptr;
    OnUpdateNumber = nullptr;
    OnLongPressMember = nullptr;
    if (charaIcon) {
        Engine::Destroy(charaIcon->GetSceneObject());
    }
    UI::ScrollListItemBase::OnDestroy();
}

}  // namespace Brevant::App::PreGame
