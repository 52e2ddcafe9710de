#pragma once

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class TemplateFields;
}  // namespace Engine

namespace Brevant::Scenes::PreGame::Event::Tower {

// The game component "TowerView" of the event's tower template. The template gives what differs by
// event: each area's spot positions ("spotPosArea1".."3", "spotPosAreaHard1".."3", x and y in turn from
// the content's bottom middle), the content's heights, the step icons, the treasure's, the areas'
// backgrounds, the spots' pictures by goal and the guide's pages; the maker lays the scrolling tower and
// the three area buttons out itself.
class TowerViewTemplate {
public:
    static constexpr const char* Type = "TowerView";
    static constexpr int AreaCount = 3;

    static void RegisterComponents();
    // The fields a tower template must give, of those it lacks; the view is not made when any is.
    static std::vector<std::string> MissingFields(const Engine::TemplateFields& fields);
    static void Make(Engine::SceneObject& object, const Engine::TemplateFields& fields);
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
