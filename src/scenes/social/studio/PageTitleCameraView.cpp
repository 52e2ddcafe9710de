/*
 * Lays the offered members out as a grid of buttons, four to a row, and reports a press by member
 * id. The empty notice is switched before the parent is tested, so it is right even when there is
 * nowhere to put buttons.
 */
#include "scenes/social/studio/PageTitleCameraView.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "ui/common/LabelledButton.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Studio {
namespace {

constexpr Engine::Vec2 kTitleCameraCellSize{160.0f, 70.0f};
// With cells of 160 by 70, the steps of 170 and 80 leave a gap of 10 both ways.
constexpr float kTitleCameraCellStepX = 170.0f;
constexpr float kTitleCameraCellStepY = 80.0f;
constexpr Engine::Color kTitleCameraCellColor{0.95f, 0.62f, 0.70f, 1.0f};

}  // namespace

void PageTitleCameraView::SetUI(const std::vector<TitleCameraMemberListPrefab::ClassData>& list, OnClickMember onClick) {
    entries = list;
    if (objMemberNull) {
        objMemberNull->SetActive(entries.empty());
    }
    Engine::Transform* parent = content.Get();
    if (!parent) {
        return;
    }
    auto& members = Core::Manager::DataManager::Instance().MemberList();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const App::ClientData::Member* member = members.FindById(entries[i].MemberId);
        // A member the data manager doesn't hold is labelled with its id.
        const std::string name = member ? member->PersonalName() : std::to_string(entries[i].MemberId);
        // Columns are centred on the parent and rows run downwards: index 5 gives column 1 - 1.5 =
        // -0.5 and row 1, so the cell sits at (-85, -80).
        const float column = static_cast<float>(i % Columns) - (static_cast<float>(Columns) - 1.0f) / 2.0f;
        const float row = static_cast<float>(i / Columns);
        UI::UIButton* cell = UI::LabelledButton::Add(("Member" + std::to_string(i)).c_str(), parent,
                                                     {column * kTitleCameraCellStepX, -row * kTitleCameraCellStepY},
                                                     kTitleCameraCellSize, kTitleCameraCellColor, name, 22);
        cell->Clicked.Connect([onClick, id = entries[i].MemberId] {
            if (onClick) {
                onClick(id);
            }
        });
    }
}

}  // namespace Brevant::Scenes::Studio
