/*
 * Declares the popup's view, which receives finished rows and the event they belong to, and holds
 * the widgets and row template that SetUI works with.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberListPrefab.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::PreGame {

// The event member popup's view: the rows of the boosted members and the event's comment.
class UIPopupEventMemberView : public Brevant::UI::UIDialogView {
public:
    using Row = UIPopupEventMemberListPrefab::ClassData;
    static constexpr const char* MacaronComment =
        "イベントでは特定衣装のぽてりんを\n編成または助っ人でつれていくと";
    static constexpr const char* TowerComment =
        "イベントでは特定衣装のぽてりんを\n編成または助っ人でつれていくと\nパズル結果にボーナスがつくよ！";

    // Rows are added in the order given, so sorting is up to the caller.
    void SetUI(const std::vector<Row>& listData, std::int32_t eventId,
               Define::GameDefine::GameEventType eventType);

    Engine::Ref<Engine::SceneObject> transGrid;
    // Instances need a UIPopupEventMemberListPrefab on their root, or they stay unfilled.
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Ref<Engine::TextWidget> textCommentMacaron;
    Engine::Ref<Engine::TextWidget> textCommentTower;
    // Given a sprite only for a Macaron event.
    Engine::Ref<Engine::ImageWidget> itemIcon;
};

}  // namespace Brevant::Scenes::PreGame
