#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Brevant::Scenes::Shop {

// The shop popup's jewel history page: the way back to the jewel products or to the pass (one of the two
// shows), reload and contact, the column headings over the rows of one page or the line that there is no
// history, and the previous and next page buttons around the page number; and its row.
class PassbookTemplates {
public:
    static constexpr const char* ToGoldKey = "PrefabShop_0003";
    static constexpr const char* ToJewelPassKey = "PrefabShop_0004";
    static constexpr const char* ReloadKey = "PrefabShop_0006";
    static constexpr const char* ContactKey = "PrefabShop_0007";
    static constexpr const char* DateHeadingKey = "PrefabShop_0008";
    static constexpr const char* ReasonHeadingKey = "PrefabShop_0009";
    static constexpr const char* ChargeHeadingKey = "Shop_0031";
    static constexpr const char* FreeHeadingKey = "Shop_0032";
    static constexpr const char* NoHistoryKey = "PrefabShop_0010";
    // The next button's graphic; the previous button shows it mirrored.
    static constexpr const char* NextMark = ">";
    static constexpr float RowWidth = 530.0f;
    static constexpr float RowHeight = 76.0f;

    // The page on `root`, with its controller and view.
    static void BuildHistoryPage(Engine::SceneObject& root);
    static std::shared_ptr<Engine::Template> Row();
};

}  // namespace Brevant::Scenes::Shop
