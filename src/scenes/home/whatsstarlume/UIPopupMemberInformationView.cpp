/*
 * Fills the member popup from a list of character rows and swaps the displayed character when a
 * cell is tapped. Initialize must run first, since it makes the fixed pool of cells; Open then
 * stores the list, hands its rows to the cells and shows one character through onMemberChanged,
 * the same path a tapped cell takes. Pictures come from per-group lists and sprite sets, texts
 * from the catalogue under keys built from the character's id.
 */
#include "scenes/home/whatsstarlume/UIPopupMemberInformationView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/presentation/RootObject.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/whatsstarlume/MemberInformationListPrefab.h"
#include "scenes/home/whatsstarlume/WhatsStarlumeMemberAttribute.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Home {
namespace {

using Group = Define::GameDefine::Group;

// The id goes into the key before the lookup: 201 with NameLabel asks the catalogue for
// PersonalName_201.
std::string catalogText(const char* format, std::int32_t personalId) {
    return Localizer::LocalizeUtil::GetString(Solvane::CompositeFormat::Format(format, personalId));
}

std::shared_ptr<Engine::Sprite> byGroup(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites,
                                        std::int32_t groupId) {
    // The group id is the index itself, so id 1 takes the second sprite, unlike the one-based sets
    // of WhatsStarlumeMemberAttribute. A negative id turns into a huge index here, and the sign
    // test below rejects it.
    const auto index = static_cast<std::size_t>(groupId);
    return groupId >= 0 && index < sprites.size() ? sprites[index] : nullptr;
}

void showColoured(const Engine::Ref<Engine::TextWidget>& label, const std::string& text, Engine::Color colour) {
    if (Engine::TextWidget* shown = label.Get()) {
        shown->SetText(text);
        shown->SetColor(colour);
    }
}

}  // namespace

void UIPopupMemberInformationView::Initialize() {
    Common::Utility::RootObject::ResizeiPhoneX(resizeIOSX);
    // Cells already made are kept, so a second call adds no duplicates; the resize above still
    // runs on each call.
    if (!informationListPrefab || !cells.empty()) {
        return;
    }
    for (std::size_t i = 0; i < CellCount; ++i) {
        Engine::Transform* row = i < FirstRowCells ? contentRoot.Get() : contentRoot2.Get();
        Engine::SceneObject* made = informationListPrefab->Instantiate(row);
        made->SetActive(false);
        cells.emplace_back(made->GetComponent<MemberInformationListPrefab>());
    }
}

void UIPopupMemberInformationView::Open(const PersonalMst& chosen, PersonalList groupList) {
    personalList = std::move(groupList);
    // Rows are matched by id, not by address, so chosen may be a separate copy of the row.
    const auto found = std::find_if(personalList.begin(), personalList.end(), [&chosen](const PersonalMst* row) {
        return row->personalMstId == chosen.personalMstId;
    });
    // With nine characters and the chosen one missing, the index becomes 8. An empty list gives 0,
    // which is why the list is tested again before it is indexed below.
    const auto last = personalList.empty() ? 0 : static_cast<int>(personalList.size()) - 1;
    displayingIndex = found == personalList.end() ? last : static_cast<int>(found - personalList.begin());
    UpdateDisplay();
    if (!personalList.empty()) {
        onMemberChanged(*personalList[static_cast<std::size_t>(displayingIndex)]);
    }
}

// A group of more characters than cells shows the first ones; the others stay out of reach.
void UIPopupMemberInformationView::UpdateDisplay() {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        MemberInformationListPrefab* cell = cells[i].Get();
        if (!cell) {
            continue;
        }
        // With six characters, cells 0 to 5 are used and 6 to 8 are hidden, including those left
        // on by a larger group before.
        const bool used = i < personalList.size();
        cell->GetSceneObject()->SetActive(used);
        if (!used) {
            continue;
        }
        const PersonalMst& personal = *personalList[i];
        const ClassPersonalImage* images = personalImage(personal);
        // The callback holds a reference it can test, instead of a bare pointer, and does nothing
        // once the view is gone.
        cell->SetUI(personal, images ? images->IconBg : nullptr,
                    [self = Engine::Ref<UIPopupMemberInformationView>(this)](const PersonalMst& clicked) {
                        if (self) {
                            self->onMemberChanged(clicked);
                        }
                    });
    }
}

void UIPopupMemberInformationView::onMemberChanged(const PersonalMst& personal) {
    const std::int32_t id = personal.personalMstId;
    const Engine::Color colour = Define::GameDefine::PersonalColor(static_cast<Define::GameDefine::Personal>(id));
    showColoured(NameText, catalogText(NameLabel, id), colour);
    showColoured(NameText2, catalogText(ReadingLabel, id), colour);
    if (const ClassPersonalImage* images = personalImage(personal); images && imagePersonalIcon) {
        imagePersonalIcon->SetSprite(images->PersonalIcon);
    }
    if (Engine::ImageWidget* bg = imageBg.Get()) {
        bg->SetSprite(byGroup(spriteBg, personal.groupId));
    }
    for (const auto& star : imageBgStar) {
        if (star) {
            star->SetSprite(byGroup(spriteBgStar, personal.groupId));
        }
    }
    if (Engine::TextWidget* description = DescriptionText.Get()) {
        description->SetText(catalogText(DescriptionLabel, id));
    }
    if (UI::UIImageRootObject* profile = informationImage.Get()) {
        profile->ReplaceTexture(UI::TextureType::WhatsStarlumeProfile, id);
    }
    if (WhatsStarlumeMemberAttribute* shown = attribute.Get()) {
        shown->Show(personal);
    }
}

const UIPopupMemberInformationView::ClassPersonalImage* UIPopupMemberInformationView::personalImage(
    const PersonalMst& personal) const {
    const std::vector<ClassPersonalImage>* list = nullptr;
    if (personal.groupId == static_cast<std::int32_t>(Group::Orbetta)) {
        list = &listPersonalImageOrbetta;
    } else if (personal.groupId == static_cast<std::int32_t>(Group::Selvarra)) {
        list = &listPersonalImageSelvarra;
    } else {
        return nullptr;
    }
    const auto found = std::find_if(list->begin(), list->end(), [&personal](const ClassPersonalImage& image) {
        return static_cast<std::int32_t>(image.Personal) == personal.personalMstId;
    });
    // The pointer refers into the member list itself, so it holds only until that list is changed.
    return found == list->end() ? nullptr : &*found;
}

}  // namespace Brevant::Scenes::Home
