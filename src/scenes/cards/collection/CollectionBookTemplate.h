#pragma once

#include <memory>

namespace Engine {
class SceneObject;
class Template;
}  // namespace Engine

namespace Brevant::Scenes::BrightwingShop {

class PageCollectionBookBase;

// The collection book as its templates lay it out on the 750 by 1334 reference screen: the title with the
// back and switch buttons, the category view (the big rows in a scrolled column, a mini category's panel
// with its title row over its grid) and the all-cards panel with its grid and no-cards text, and the
// templates of the big row, the mini row and the card tile. The groups' grounds and icons are plain
// sprites in the groups' colours; a big row's icon has two more for the stage and the movie categories.
class CollectionBookTemplate {
public:
    static constexpr float Width = 750.0f;
    static constexpr float Height = 1334.0f;
    static constexpr int Columns = 5;
    // The book's own words, compiled in: the offline book shows them on a device that has no downloaded
    // texts, and the catalog the first download brings stays as it is.
    static constexpr const char* TitleText = "カード図鑑";
    static constexpr const char* BackText = "戻る";
    static constexpr const char* SwitchText = "全カード";
    static constexpr const char* NoCardText = "該当するカードがありません";
    // Paths below the page's object.
    static constexpr const char* BackPath = "BackButton";
    static constexpr const char* SwitchPath = "SwitchButton";

    // The page's views and buttons under `page`, wired to the page controller on it.
    static void Build(Engine::SceneObject& page, PageCollectionBookBase& controller);
    static std::shared_ptr<Engine::Template> BigRow();
    static std::shared_ptr<Engine::Template> MiniRow();
    static std::shared_ptr<Engine::Template> CardTile();
};

}  // namespace Brevant::Scenes::BrightwingShop
