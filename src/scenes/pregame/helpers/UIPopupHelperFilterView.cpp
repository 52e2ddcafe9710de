/*
 * Shows a filter model on two tabs of toggles and passes taps on to its owner without changing the
 * model itself. Init has to come first: it stores the model, makes the member toggles and opens
 * the member tab. Skill toggles are made when their tab is first shown, and after that Sync brings
 * both sets back in line with the model.
 */
#include "scenes/pregame/helpers/UIPopupHelperFilterView.h"

#include "engine/scene/Transform.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/PersonalMstTableExtension.h"

namespace Brevant::App::PreGame {
namespace {

constexpr Engine::Color TabWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Keeps the order in which the table query returns the rows, which becomes the order of the
// toggles; a group without rows gives an empty list.
std::vector<std::int32_t> charactersOf(std::int32_t groupId) {
    using Data::TypeMap::MasterData::PersonalMstTableExtension;
    std::vector<std::int32_t> ids;
    for (const auto* row : PersonalMstTableExtension::GetByGroup(
             Data::TypeMap::MasterData::MemberMasterTables::Current().personals, groupId)) {
        ids.push_back(row->personalMstId);
    }
    return ids;
}

void setNodeActive(const Engine::Ref<Engine::SceneObject>& node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

void setTabColor(const Engine::Ref<Engine::TextWidget>& text, Engine::Color color) {
    if (text) {
        text->SetColor(color);
    }
}

}  // namespace

void UIPopupHelperFilterView::Init(HelperFiler* filter) {
    // The view does not own the filter, so the owner has to keep it alive as long as the view uses
    // it.
    model = filter;
    if (textTabMember) {
        // Read before changeTabMember below, which paints the labels with this colour.
        firstTabTextColor = textTabMember->GetColor();
    }
    const Engine::Ref<UIPopupHelperFilterView> self(this);
    const auto onMember = [self](std::int32_t id, bool on) {
        if (self && self->EventOnClickMemberElement) {
            self->EventOnClickMemberElement(id, on);
        }
    };
    if (orbettaGroup) {
        orbettaGroup->Create(charactersOf(OrbettaGroupId), onMember);
    }
    if (selvarraGroup) {
        selvarraGroup->Create(charactersOf(SelvarraGroupId), onMember);
    }
    // Comes after the groups are made, because it also sets their toggles from the model.
    changeTabMember();
}

void UIPopupHelperFilterView::ChangeTab(Tab tab) {
    if (tab == Tab::Skill && toggleTabSkill && toggleTabSkill->IsOn()) {
        changeTabSkill();
    } else if (tab == Tab::Member && toggleTabMember && toggleTabMember->IsOn()) {
        changeTabMember();
    }
}

void UIPopupHelperFilterView::changeTabMember() {
    setNodeActive(nodeMember, true);
    setNodeActive(nodeSkill, false);
    if (toggleTabSkill) {
        // Set without notice, so that switching the other tab off does not come back as another
        // tab change.
        toggleTabSkill->SetIsOnWithoutNotify(false);
    }
    setTabColor(textTabMember, firstTabTextColor);
    setTabColor(textTabSkill, TabWhite);
    syncMembers();
}

void UIPopupHelperFilterView::changeTabSkill() {
    setNodeActive(nodeSkill, true);
    setNodeActive(nodeMember, false);
    if (toggleTabMember) {
        toggleTabMember->SetIsOnWithoutNotify(false);
    }
    setTabColor(textTabMember, TabWhite);
    setTabColor(textTabSkill, firstTabTextColor);
    if (!isInitializedSkillTab) {
        makeSkillToggles();
        isInitializedSkillTab = true;
    }
}

void UIPopupHelperFilterView::syncMembers() {
    if (!model) {
        return;
    }
    // Characters outside the two groups have no toggle and keep their value.
    for (const auto& [id, on] : model->MemberFilter()) {
        // The model does not say which group an id belongs to, so both are asked; the one without
        // it returns false and changes nothing.
        for (const auto& group : {orbettaGroup, selvarraGroup}) {
            if (group) {
                group->SetFilter(id, on);
            }
        }
    }
}

void UIPopupHelperFilterView::makeSkillToggles() {
    if (!model || !skillPrefab || !skillGrid) {
        return;
    }
    const Engine::Ref<UIPopupHelperFilterView> self(this);
    for (const auto& [type, on] : model->SkillFilter()) {
        Engine::SceneObject* made = skillPrefab->Instantiate(skillGrid->GetTransform());
        auto* toggle = made->GetComponent<UIFilterSkill>();
        if (!toggle) {
            Engine::Destroy(made);
            continue;
        }
        toggle->Init(type);
        // The state is set before EventOnClick is attached, so showing the starting value cannot
        // reach the owner as a tap.
        toggle->SetIsOn(on);
        made->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        toggle->EventOnClick = [self](SkillType skill, bool isOn) {
            if (self && self->EventOnClickSkillElement) {
                self->EventOnClickSkillElement(skill, isOn);
            }
        };
        skills.emplace_back(toggle);
    }
}

void UIPopupHelperFilterView::Sync() {
    syncMembers();
    // Before the skill tab has been shown there is nothing to update; makeSkillToggles will read
    // the model's values of that moment.
    if (!isInitializedSkillTab || !model) {
        return;
    }
    // Toggles are matched to the model by position, as both follow the order of SkillFilter. The
    // index also moves past a toggle that is gone, which keeps the later ones matched.
    std::size_t i = 0;
    for (const auto& [type, on] : model->SkillFilter()) {
        if (i < skills.size() && skills[i]) {
            skills[i]->SetIsOn(on);
        }
        ++i;
    }
}

void UIPopupHelperFilterView::OnDestroy() {
    EventOnClickMemberElement = nullptr;
    EventOnClickSkillElement = nullptr;
    UIPopupBaseView::OnDestroy();
}

}  // namespace Brevant::App::PreGame
