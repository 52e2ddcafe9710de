/*
 * Builds the helper popup's object tree in code. Make lays out the popup, joins view, controller
 * and list, and gives the scroll the template from Row as its item prototype; Row in turn uses
 * MemberIcon for the character icon. The building is done in callbacks that receive the root
 * object, with Part and Label as the shared way to place a child. Listeners left on buttons and
 * rows hold an Engine::Ref and test it, since they can fire after their target is gone.
 */
#include "scenes/pregame/helpers/UIPopupHelperListTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "scenes/pregame/helpers/UIHelperListElement.h"
#include "scenes/pregame/helpers/UIPopupHelperListController.h"
#include "scenes/pregame/helpers/UIPopupHelperListView.h"
#include "ui/list/CommonUIList.h"
#include "ui/list/InfiniteScroll.h"
#include "ui/list/ItemControllerLimited.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/CharaIconTemplate.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {
namespace {

// Taken from the icon template, so CharaRoot in Row and the icon made for it stay the same size.
constexpr float IconSide = UI::CharaIconTemplate::Side;
constexpr Engine::Color RowColor{1.0f, 0.98f, 0.93f, 1.0f};
constexpr Engine::Color ButtonColor{0.23f, 0.6f, 0.78f, 1.0f};
constexpr Engine::Color MarkColor{0.95f, 0.45f, 0.2f, 1.0f};
constexpr Engine::Color TextColor{0.58f, 0.33f, 0.18f, 1.0f};

// Makes a square in the mark colour and leaves it inactive, so it stays unseen until other code
// activates it.
Engine::SceneObject* mark(const std::string& name, Engine::Transform* parent, Engine::Vec2 at, float side) {
    Engine::SceneObject* made = UIPopupHelperListTemplate::Part(name, parent, side, side, at);
    made->AddComponent<Engine::ImageWidget>()->SetColor(MarkColor);
    made->SetActive(false);
    return made;
}

// The parts keep the sizes they are made with; the layout only lines them up.
void listKeepsSizes(Engine::LinearLayout* layout) {
    layout->SetControlsChildSize(false, false);
    layout->SetForcesChildExpand(false, false);
}

}  // namespace

// Creates the object under its parent, then sets size and anchored position on its LayoutRect.
// Label and mark build on it, so a change here reaches rows, buttons and texts alike.
Engine::SceneObject* UIPopupHelperListTemplate::Part(const std::string& name, Engine::Transform* parent,
                                                     float width, float height, Engine::Vec2 at) {
    Engine::SceneObject* part = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(part);
    rect->SetSize(width, height);
    rect->SetAnchoredPosition(at);
    return part;
}

Engine::TextWidget* UIPopupHelperListTemplate::Label(const std::string& name, Engine::Transform* parent,
                                                     float width, Engine::Vec2 at) {
    // Each label is 30 units high whatever its text; callers choose only width and place.
    auto* label = Part(name, parent, width, 30.0f, at)->AddComponent<Engine::TextWidget>();
    label->SetColor(TextColor);
    return label;
}

std::shared_ptr<Engine::Template> UIPopupHelperListTemplate::MemberIcon() {
    return UI::CharaIconTemplate::Make({IconSide, RowColor, TextColor, MarkColor});
}

std::shared_ptr<Engine::Template> UIPopupHelperListTemplate::Row() {
    return std::make_shared<Engine::Template>("UIHelperListElement", [](Engine::SceneObject& root) {
        // Slightly smaller than the nominal cell: 640 - 20 = 620 wide and 150 - 10 = 140 high.
        Engine::LayoutRect::Ensure(&root)->SetSize(Width - 20.0f, RowHeight - 10.0f);
        root.AddComponent<Engine::ImageWidget>()->SetColor(RowColor);
        auto* row = root.AddComponent<UIHelperListElement>();
        Engine::Transform* top = root.GetTransform();
        // Half the row width to the left: -(640 - 20) / 2 = -310. With positions counted from the
        // row's centre, the x values below then read as distances from its left edge: CharaRoot at
        // 75 lands on -235 and UserName at 260 on -50.
        const float left = -(Width - 20.0f) / 2;
        row->charaIconTemplate = MemberIcon();
        row->charaRoot =
            UIPopupHelperListTemplate::Part("CharaRoot", top, IconSide, IconSide, {left + 75.0f, 0.0f});
        row->titleImage = UIPopupHelperListTemplate::Part("Title", top, 200.0f, 30.0f, {left + 250.0f, 50.0f})
                              ->AddComponent<UI::UIImageRootObject>();
        row->textUserName = UIPopupHelperListTemplate::Label("UserName", top, 220.0f, {left + 260.0f, 15.0f});
        row->textStar = UIPopupHelperListTemplate::Label("Star", top, 100.0f, {left + 430.0f, 15.0f});
        row->textSkllLevel =
            UIPopupHelperListTemplate::Label("SkillLevel", top, 100.0f, {left + 200.0f, -25.0f});
        row->textSkllEffect =
            UIPopupHelperListTemplate::Label("SkillEffect", top, 200.0f, {left + 340.0f, -25.0f});
        // The coin and follow state labels are children of this part, so their places count from
        // it and they move and hide together with it.
        Engine::SceneObject* reward =
            UIPopupHelperListTemplate::Part("Reward", top, 150.0f, 60.0f, {left + 540.0f, -20.0f});
        row->nodeReward = reward->AddComponent<Engine::ImageWidget>();
        row->textRewardCoin =
            UIPopupHelperListTemplate::Label("RewardCoin", reward->GetTransform(), 150.0f, {0.0f, -12.0f});
        row->textFollowStates =
            UIPopupHelperListTemplate::Label("FollowState", reward->GetTransform(), 150.0f, {0.0f, 14.0f});
        // Parented to the row and not to Reward, so it can be shown while Reward is inactive.
        row->nodeFollowStatusOn = mark("FollowOn", top, {left + 540.0f, 40.0f}, 24.0f);
        row->memberIcon =
            UIPopupHelperListTemplate::Part("MemberIcon", top, 40.0f, 40.0f, {left + 160.0f, 40.0f})
                ->AddComponent<UI::UIImageRootObject>();
        const Engine::Ref<UIHelperListElement> self(row);
        row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
            if (self) {
                self->OnChangeNumber(number);
            }
        });
    });
}

std::shared_ptr<Engine::Template> UIPopupHelperListTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupHelperList", [](Engine::SceneObject& root) {
        // 600 + 150 = 750 high. The mission line takes 60 and the button strip 64, which leaves 26
        // of the extra 150 unused; a taller strip has to fit into that or the 150 must grow.
        Engine::LayoutRect::Ensure(&root)->SetSize(Width, ListHeight + 150.0f);
        root.AddComponent<UI::UIPopupInner>();
        listKeepsSizes(root.AddComponent<Engine::ColumnLayout>());
        auto* view = root.AddComponent<UIPopupHelperListView>();
        auto* controller = root.AddComponent<UIPopupHelperListController>();
        // The two components are added separately, so they are joined here. The view's own
        // references are filled in below as each part is made.
        controller->view = view;
        Engine::Transform* top = root.GetTransform();

        // The column lines its children up in the order they are created, so mission line, buttons
        // and list must be made in this order.
        Engine::SceneObject* mission = UIPopupHelperListTemplate::Part("MissionInfo", top, Width, 60.0f);
        view->missionInfo = mission;
        view->textMissionDescription = UIPopupHelperListTemplate::Label(
            "Description", mission->GetTransform(), Width - 20.0f, {0.0f, 0.0f});

        Engine::SceneObject* buttons = UIPopupHelperListTemplate::Part("Buttons", top, Width, 64.0f);
        listKeepsSizes(buttons->AddComponent<Engine::RowLayout>());
        const Engine::Ref<UIPopupHelperListController> owner(controller);
        for (const auto& [name, label] : {std::pair{"Filter", "絞り込み"}, std::pair{"Update", "更新"}}) {
            Engine::SceneObject* button =
                UIPopupHelperListTemplate::Part(name, buttons->GetTransform(), 200.0f, 56.0f);
            button->AddComponent<Engine::ImageWidget>()->SetColor(ButtonColor);
            UIPopupHelperListTemplate::Label("Label", button->GetTransform(), 200.0f, {0.0f, 0.0f})
                ->SetText(label);
            // Settled while building, so the click callback carries a flag and compares no names.
            // Whatever is not "Filter" ends in OnClickUpdate, so a third button would need a
            // branch of its own.
            const bool filter = std::string(name) == "Filter";
            button->AddComponent<UI::UIButton>()->Clicked.Connect([owner, filter] {
                if (!owner) {
                    return;
                }
                if (filter) {
                    owner->OnClickFilter();
                } else {
                    owner->OnClickUpdate();
                }
            });
        }

        Engine::SceneObject* area = UIPopupHelperListTemplate::Part("List", top, Width, ListHeight);
        area->AddComponent<Engine::ScrollArea>();
        // Starts with no height, as the number of helpers is not known while the template is
        // built.
        Engine::SceneObject* content =
            UIPopupHelperListTemplate::Part("Content", area->GetTransform(), Width, 0.0f);
        auto* scroll = content->AddComponent<UI::InfiniteScroll>();
        scroll->itemPrototype = Row();
        // At 150 a row the 600 high area holds four rows, or parts of five while scrolled, so six
        // objects leave one to spare for recycling. Check this number when ListHeight or RowHeight
        // changes.
        scroll->instantateItemCount = 6;
        auto* limited = content->AddComponent<UI::ItemControllerLimited>();
        auto* list = content->AddComponent<UI::CommonUIList>();
        // Scroll, limiter and list sit on the same Content object, yet the list finds the other
        // two through these references. The view is given only the list.
        list->infiniteScroll = scroll;
        list->itemControllerLimited = limited;
        view->commonUIList = list;
    });
}

}  // namespace Brevant::App::PreGame
