/*
 * Keeps a row of cells that is built once by CreateChildren and refilled by SetMembers, so turning
 * a page makes no new objects. The row destroys its cells and costume picture itself, both on a
 * rebuild and at its own end.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/teamedit/memberlist/UIMemberElement.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListModel.h"

namespace Engine {
class Template;
}

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

class UIMemberElementCostume;

// The row of the member list: its cells, made once and refilled at each redraw, and the costume
// picture that heads a costume page.
class UIMemberRoot : public Engine::Component {
public:
    // Replaces any cells made earlier. The count is also the largest number of entries SetMembers
    // can show.
    void CreateChildren(std::int32_t count, App::PreGame::TouchEventSender* touchEventSender,
                        UIMemberElement::OpenInfo delegateOpenMemberInfo,
                        UIMemberElement::CreateDragging delegateCreateDraggingUnit,
                        UIMemberElement::OpenInfo delegateOpenMemberInfoMust);
    // The costume picture is taken from the first entry, and stays hidden for an empty page
    // whatever the flag says.
    void SetMembers(const App::PreGame::MemberSort& sort, const std::vector<UIMemberScrollListModel::Pair>& members,
                    bool isDispCostumeIcon);
    void EnableTouch(bool isEnable);
    void SetDragType(bool isHorizon);
    void ResetDraggingState(const App::ClientData::Member& member);

    const std::vector<Engine::Ref<UIMemberElement>>& Children() const { return children; }
    UIMemberElementCostume* CostumeIcon() const { return costumeIcon.Get(); }

    // Either template may be null: the row then goes without cells, or without the costume
    // picture.
    std::shared_ptr<Engine::Template> elementTemplate;
    std::shared_ptr<Engine::Template> costumeTemplate;

protected:
    void OnDestroy() override { destroyChildren(); }

private:
    void destroyChildren();

    // Cell i shows entry i of the page, so the order matters.
    std::vector<Engine::Ref<UIMemberElement>> children;
    Engine::Ref<UIMemberElementCostume> costumeIcon;
};

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
