#pragma once

#include <memory>

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::BrightwingShop {

class PageCollectionBookBase;

// The collection book's layout, which the online and the offline pages share: the category view with its
// big category rows folding over their mini rows, the panel of one mini category's grid under its title
// row, the all-cards grid with its no-cards text, and the back and switch buttons under them.
class CollectionBookTemplate {
public:
    static constexpr const char* BackButtonName = "BackButton";
    static constexpr const char* SwitchButtonName = "SwitchButton";
    static constexpr const char* BigRowName = "CollectionBigCategoryListPrefab";
    static constexpr const char* MiniRowName = "CollectionMiniCategoryListPrefab";
    static constexpr const char* TileName = "PageCollectionCardListPrefab";
    static constexpr const char* TitleLabel = "BrightwingShop_Collection";
    static constexpr const char* BackLabel = "CollectionBook_Back";
    static constexpr const char* SwitchLabel = "CollectionBook_Switch";
    static constexpr const char* NoCardLabel = "CollectionBook_NoCard";
    // The fold's length in seconds.
    static constexpr float FoldSeconds = 0.25f;
    static constexpr int Columns = 4;

    // Builds the page's views and buttons under `parent` and hands them to the page.
    static void Build(Engine::Transform* parent, PageCollectionBookBase& page);

    static std::shared_ptr<Engine::Template> BigRow();
    static std::shared_ptr<Engine::Template> MiniRow();
    static std::shared_ptr<Engine::Template> Tile();
};

}  // namespace Brevant::Scenes::BrightwingShop
