/*
 * Fills a member panel from its own copy of the member and turns touches on the model into a spin
 * or a long press. SetUI swaps the copy in, starts the model and picture loads and refreshes the
 * texts; both loads end in callbacks that check whether the panel still wants the result. Growth
 * takes a shorter path: the popup's result replaces the copy, the texts are refreshed, then host
 * and list are told. Pointer events mark where a drag begins and ends, while OnUpdate polls the
 * touch and does the turning.
 */
#include "scenes/teamedit/tumbleon/UITeamEditMemberInfo.h"

#include <cmath>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleSdChara.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/physics/Spinner.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/presentation/HelpPageData.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/scene/MemberMstExtension.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/UIPopupBreakLimitLevel.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/memberlist/UIScrollText.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/popup/UIPopupHelp.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using Growth = App::ClientData::GrowthInfo::State;
using Localizer::LocalizeUtil;
using UI::SetActiveIfPresent;
using UI::SetTextIfPresent;

void tint(const Engine::Ref<Engine::TextWidget>& text, Engine::Color color) {
    if (text) {
        // The style is read whole and written back with one field changed, so the text keeps its
        // other settings.
        Engine::TextStyle style = text->Style();
        style.color = color;
        text->SetStyle(style);
    }
}

void showSprite(const Engine::Ref<Engine::ImageWidget>& image, const std::vector<std::shared_ptr<Engine::Sprite>>& sprites,
                std::int32_t index) {
    if (!image) {
        return;
    }
    // An index outside the list hides the picture instead of failing: a sub-unit id of 0 arrives
    // as -1 and is hidden.
    const bool known = index >= 0 && static_cast<std::size_t>(index) < sprites.size();
    image->GetSceneObject()->SetActive(known);
    if (known) {
        image->SetSprite(sprites[static_cast<std::size_t>(index)]);
    }
}

void hide(Engine::Component* part) {
    if (part) {
        part->GetSceneObject()->SetActive(false);
    }
}

void openSkillHelp(Common::PopUp::HelpDisplayType type, std::int32_t pictureId, const char* title) {
    Common::PopUp::HelpPageData page;
    page.DispType = type;
    page.SpriteID = pictureId;
    page.Title = LocalizeUtil::GetString(title);
    UI::UIPopupHelp::OpenHelp(false, UI::UIPopupHelp::BackgroundImage::White, {page}, nullptr);
}

}  // namespace

void UITeamEditMemberInfo::Init(MemberScrollList::UIMemberScrollListController* list) {
    memberList = list;
    setActiveNodata(true);
    if (scrollTextMusic) {
        scrollTextMusic->Init();
    }
}

void UITeamEditMemberInfo::SetUI(const Member& shown, const MemberMst& memberMst) {
    setActiveNodata(false);
    uiSetting(shown, memberMst);
}

void UITeamEditMemberInfo::setActiveNodata(bool isActive) {
    SetActiveIfPresent(objNoData, isActive);
    SetActiveIfPresent(objOnData, !isActive);
    // Going empty also drops the member, so IsDisplay turns false and the click handlers do
    // nothing. The other direction only swaps the two sides and leaves the member to uiSetting.
    if (isActive) {
        member.reset();
        destroyModel();
    }
}

void UITeamEditMemberInfo::uiSetting(const Member& shown, const MemberMst& memberMst) {
    // Replaced before loadPicture runs, because its callback compares ids with the member held
    // here; an answer tested against the former member would be thrown away.
    member = std::shared_ptr<Member>(shown.Clone());
    // Off until the new picture arrives, so a load that brings no sprite leaves the place empty
    // rather than showing the previous member.
    if (imageMember2D) {
        imageMember2D->SetEnabled(false);
    }
    SetActiveIfPresent(meshShadow, false);
    loadModel(memberMst);
    loadPicture(shown.MemberId());
    setInfomation();
}

void UITeamEditMemberInfo::loadModel(const MemberMst& memberMst) {
    if (!trans3DParent) {
        return;
    }
    // Each request takes the next number. If member A asks as 1 and member B as 2, A's model
    // arriving late finds 2 here and is destroyed instead of replacing B's.
    const std::uint32_t generation = ++loadGeneration;
    const Engine::Ref<UITeamEditMemberInfo> self(this);
    Data::TypeMap::MasterData::MemberMstExtension::Load3DModelAssetBandle(
        memberMst, trans3DParent, meshMember,
        [self, generation](Engine::SceneObject* loaded) {
            if (!self || generation != self->loadGeneration) {
                if (loaded) {
                    Engine::Destroy(loaded);
                }
                return;
            }
            // The former model stands until this moment. It has to go before the field is
            // overwritten, or the panel would lose its only handle to it.
            self->destroyModel();
            self->model = loaded;
            SetActiveIfPresent(self->meshShadow, true);
        },
        nullptr);
}

void UITeamEditMemberInfo::loadPicture(std::int32_t memberId) {
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    if (!imageMember2D || !assets) {
        return;
    }
    assets->SDCharaImage()->LoadSprite(memberId, [self = Engine::Ref<UITeamEditMemberInfo>(this),
                                                  memberId](const std::shared_ptr<Engine::Sprite>& sprite) {
        // Matched by member id, so a picture arriving after the panel has moved to another member,
        // or has gone empty and reports 0, is ignored.
        if (self && sprite && self->ShownMemberId() == memberId && self->imageMember2D) {
            self->imageMember2D->SetSprite(sprite);
            self->imageMember2D->SetPreserveAspect(true);
            self->imageMember2D->SetEnabled(true);
        }
    });
}

void UITeamEditMemberInfo::destroyModel() {
    if (Engine::SceneObject* placed = model.Get()) {
        // Taken off its parent first, so the holder has no old child left whenever the destruction
        // takes effect.
        placed->GetTransform()->SetParent(nullptr);
        Engine::Destroy(placed);
    }
    model = nullptr;
}

void UITeamEditMemberInfo::setInfomation() {
    if (!member) {
        return;
    }
    SetTextIfPresent(textMemberName, member->PersonalName());
    tint(textMemberName, Define::GameDefine::PersonalColor(
                             static_cast<Define::GameDefine::Personal>(member->PersonalId())));
    if (scrollTextMusic) {
        scrollTextMusic->SetText(member->CostumeName());
        scrollTextMusic->ScrollStart();
    }
    if (textMemberLv) {
        // The widget's first text is the format. It is kept before SetText overwrites it, since
        // from then on the widget holds finished numbers and could not be formatted again for the
        // next member.
        if (!textLevelFormat) {
            textLevelFormat = textMemberLv->Text();
        }
        textMemberLv->SetText(
            Solvane::CompositeFormat::Format(*textLevelFormat, member->Growth().Level, member->Growth().LimitLevel()));
    }
    if (textMemberScore) {
        if (!textScoreFormat) {
            textScoreFormat = textMemberScore->Text();
        }
        textMemberScore->SetText(Solvane::CompositeFormat::Format(*textScoreFormat, member->CurrentScore()));
    }
    // Both marks are passed by reference in one call, so one missing mark skips the pair.
    if (objEventIconSmall && objEventIconLarge) {
        member->SetEventBoostIcon(*objEventIconSmall, *objEventIconLarge);
    }
    if (expSlider) {
        expSlider->SetValue(member->Progress());
    }
    SetTextIfPresent(textExpPercent, member->Growth().GetMessage());
    showGrowth();
    showGroup();
    SetTextIfPresent(textCenterSkill, member->ActiveSkill().Name());
    SetTextIfPresent(textSupportSkill, member->PassiveSkill().Name());
}

// Needs a member, which setInfomation has checked. At most one of the three parts is on, which
// lets the two growth buttons share one place.
void UITeamEditMemberInfo::showGrowth() {
    const Growth state = member->Growth().GrowthState();
    SetActiveIfPresent(objExpMax, state == Growth::Max);
    SetActiveIfPresent(nodeLevelLimitBreak, state == Growth::Limit);
    SetActiveIfPresent(nodeLevelUp, state == Growth::None);
}

void UITeamEditMemberInfo::showGroup() {
    const std::int32_t group = member->Source()->GroupId();
    if (group == CollaborationGroup) {
        showSprite(imageGroup, spriteGroup, static_cast<std::int32_t>(CollaborationSprite));
        hide(imageUnit.Get());
        for (const auto& grade : textGrades) {
            hide(grade.Get());
        }
        return;
    }
    if (group != 1 && group != 2 && group != 4) {
        return;
    }
    // Group ids count from 1 and the pictures from 0: group 4 takes picture 3, and sub-unit 1
    // takes picture 0.
    showSprite(imageGroup, spriteGroup, group - 1);
    showSprite(imageUnit, spriteUnit, member->Source()->UnitId() - 1);
    for (std::size_t slot = 0; slot < textGrades.size(); ++slot) {
        const Engine::Ref<Engine::TextWidget>& grade = textGrades[slot];
        if (!grade) {
            continue;
        }
        // Each group has its own grade text, in the slot of its id minus 1. For group 2 slot 1 is
        // filled and shown, and the other slots are hidden.
        const bool shown = static_cast<std::int32_t>(slot) == group - 1;
        grade->GetSceneObject()->SetActive(shown);
        if (shown) {
            grade->SetText(LocalizeUtil::GetString(GradeLabel, member->Source()->ClassId()));
        }
    }
}

void UITeamEditMemberInfo::OnClickBreakLimitLevel() {
    if (!member) {
        return;
    }
    UI::MemberInfomation::BreakLimit::UIPopupBreakLimitLevel::Create(
        member, [self = Engine::Ref<UITeamEditMemberInfo>(this)](const std::shared_ptr<Member>& after) {
            // The popup may outlive the panel or come back without a member; neither case changes
            // anything.
            if (self && after) {
                self->grown(*after);
            }
        });
}

void UITeamEditMemberInfo::grown(const Member& after) {
    // Model and picture are not loaded again here; only the copy and what is written from it
    // change. The panel is up to date before the host hears of the growth, so a host that reads
    // ShownMember gets the new values.
    member = std::shared_ptr<Member>(after.Clone());
    setInfomation();
    Extensions::ActionExtension::SafeCall(OnLevelUp, after);
    if (memberList) {
        memberList->ScrollListRedraw();
    }
}

void UITeamEditMemberInfo::OnClickSkilHelp() {
    if (member) {
        openSkillHelp(Common::PopUp::HelpDisplayType::SkillActive, member->MemberId(), CenterSkillHelpTitle);
    }
}

void UITeamEditMemberInfo::OnClickAbilityHelp() {
    if (member) {
        // The picture is chosen by the kind of passive skill, while the active skill's help above
        // is chosen by member id.
        openSkillHelp(Common::PopUp::HelpDisplayType::SkillPassive,
                      static_cast<std::int32_t>(member->PassiveSkill().Type()), SupportSkillHelpTitle);
    }
}

void UITeamEditMemberInfo::OnPointerDown(const Engine::PointerEventData& data) {
    // Both start at the press, but this one follows the finger at every turn while v3PosTap stays
    // put for the long-press distance.
    v3PointerPos = data.position;
    v3PosTap = data.position;
    isDrag = true;
    isLongTapMemberModel = true;
    fTapTimeCalc = 0.0f;
    // The finger holds the model.
    if (rigidChara) {
        rigidChara->SetAngularVelocity({});
    }
}

void UITeamEditMemberInfo::OnPointerUp() {
    // A long press has already cleared isDrag, so letting go after one does not set the model
    // spinning. Otherwise the last movement measured by turn becomes the spin.
    if (isDrag && rigidChara) {
        rigidChara->SetAngularVelocity(v3CalcVelo);
    }
    isDrag = false;
    isLongTapMemberModel = false;
}

void UITeamEditMemberInfo::OnUpdate() {
    if (transModelCircleCover) {
        // Runs on every update, also while the model spins freely: only the turn about the upright
        // axis is kept, and the stage is put back at the middle of its parent.
        const Engine::Vec3 angles = transModelCircleCover->LocalEulerAngles();
        transModelCircleCover->SetLocalEulerAngles({0.0f, angles.y, 0.0f});
        transModelCircleCover->SetLocalPosition({});
    }
    if (!isDrag || Engine::Input::TouchCount() == 0) {
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    const Engine::Vec2 pointer{touch.x, touch.y};
    if (isLongTapMemberModel) {
        fTapTimeCalc += Engine::Time::DeltaTime();
        // Judged once, when the time runs out: the flag is cleared before the distance is
        // measured, so a finger found too far away is a plain drag until the next press.
        if (fTapTimeCalc > fLongTapTime) {
            isLongTapMemberModel = false;
            const float dx = pointer.x - v3PosTap.x;
            const float dy = pointer.y - v3PosTap.y;
            // Only the place at this moment counts, not the path to it. With the default of 20, an
            // offset of 12 by 16 gives exactly 20 and is a long press; 15 by 20 gives 25 and is a
            // drag.
            if (std::sqrt(dx * dx + dy * dy) <= fLongTapPosDistance) {
                Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSelect);
                if (member) {
                    Extensions::ActionExtension::SafeCall(ActionLongTapMember, member->MemberId());
                }
                fTapTimeCalc = 0.0f;
                // Ends the drag while the finger is still down, so later movement no longer turns
                // the model.
                isDrag = false;
                v3CalcVelo = {};
                return;
            }
        }
    }
    turn(pointer);
}

void UITeamEditMemberInfo::turn(Engine::Vec2 pointer) {
    // Only sideways movement counts. A finger going from x 100 to 110 gives -10, which at the
    // default speed of 0.5 turns the stage by -5 degrees.
    v3CalcVelo = {0.0f, v3PointerPos.x - pointer.x, 0.0f};
    if (transModelCircleCover) {
        const Engine::Vec3 angles = transModelCircleCover->LocalEulerAngles();
        transModelCircleCover->SetLocalEulerAngles({0.0f, angles.y + v3CalcVelo.y * fCircleSpeed, 0.0f});
    }
    // Stored last, since the difference above needs the previous position.
    v3PointerPos = pointer;
}

void UITeamEditMemberInfo::OnDestroy() {
    // Dropped first, so that whatever the host's callbacks captured is released with the panel.
    ActionLongTapMember = nullptr;
    OnLevelUp = nullptr;
    destroyModel();
    Component::OnDestroy();
}

}  // namespace Brevant::Scenes::TeamEdit
