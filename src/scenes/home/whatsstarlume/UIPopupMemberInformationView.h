#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/defines/GameDefine.h"
#include "storage/master/MemberMasters.h"
#include "ui/dialogs/UIDialogView.h"

namespace Engine {
class ImageWidget;
class LayoutRect;
class Sprite;
class TextWidget;
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::Home {

class MemberInformationListPrefab;
class WhatsStarlumeMemberAttribute;

// The member information popup's face: one character at a time (name and reading in the character's
// colour, description, profile picture, group logo, school year and sub-unit logo) over the group's
// backgrounds, and a cell per character of the group, five in the first row and four in the second.
class UIPopupMemberInformationView : public UI::UIDialogView {
public:
    using PersonalMst = Data::TypeMap::MasterData::PersonalMst;
    using PersonalList = Data::TypeMap::MasterData::PersonalMstTable::List;

    static constexpr std::size_t CellCount = 9;
    static constexpr std::size_t FirstRowCells = 5;
    static constexpr const char* NameLabel = "PersonalName_{0}";
    static constexpr const char* ReadingLabel = "PersonalNameRuby_{0}";
    static constexpr const char* DescriptionLabel = "Personal_{0}";

    // A character's pictures in the popup, set on the template.
    struct ClassPersonalImage {
        std::string Name;
        std::shared_ptr<Engine::Sprite> IconBg;
        std::shared_ptr<Engine::Sprite> PersonalIcon;
        Define::GameDefine::Personal Personal{};
    };

    // Once: the safe-area hook and the cells, made from informationListPrefab.
    void Initialize();
    // The group's characters, chosen first: the cells, then the character (the last one when the chosen is
    // not of the list).
    void Open(const PersonalMst& chosen, PersonalList groupList);
    // Shows the character; the cells and displayingIndex stay as they are.
    void onMemberChanged(const PersonalMst& personal);

    int DisplayingIndex() const { return displayingIndex; }
    const std::vector<Engine::Ref<MemberInformationListPrefab>>& Cells() const { return cells; }
    const PersonalList& Personals() const { return personalList; }

    Engine::Ref<Engine::TextWidget> NameText;
    Engine::Ref<Engine::TextWidget> NameText2;
    Engine::Ref<Engine::TextWidget> DescriptionText;
    Engine::Ref<UI::UIImageRootObject> informationImage;
    Engine::Ref<Engine::ImageWidget> imagePersonalIcon;
    Engine::Ref<Engine::ImageWidget> imageBg;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageBgStar;
    // By group id.
    std::vector<std::shared_ptr<Engine::Sprite>> spriteBg;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteBgStar;
    std::shared_ptr<Engine::Template> informationListPrefab;
    Engine::Ref<Engine::Transform> contentRoot;
    Engine::Ref<Engine::Transform> contentRoot2;
    Engine::Ref<WhatsStarlumeMemberAttribute> attribute;
    std::vector<Engine::LayoutRect*> resizeIOSX;
    std::vector<ClassPersonalImage> listPersonalImageOrbetta;
    std::vector<ClassPersonalImage> listPersonalImageSelvarra;

private:
    void UpdateDisplay();
    // The character's pictures of its group's list; none for another group.
    const ClassPersonalImage* personalImage(const PersonalMst& personal) const;

    PersonalList personalList;
    int displayingIndex = 0;
    std::vector<Engine::Ref<MemberInformationListPrefab>> cells;
};

}  // namespace Brevant::Scenes::Home
