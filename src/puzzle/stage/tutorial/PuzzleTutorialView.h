#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class BlockGroupContainer;
class BlockItem;
class PuzzleTutorialIcon;

// The tutorial board's arrows: a pool of icons, made from one template, that point at the groups a
// tap can erase or at the bombs. The pool only grows, to the most groups or bombs seen at once.
class PuzzleTutorialView : public Engine::Component {
public:
    static constexpr size_t ICON_POOL_NUM = 10;

    Engine::Transform* transParent = nullptr;
    std::shared_ptr<const Engine::Template> objPrefab;
    Engine::Transform* transTargetSkill = nullptr;

    // A fresh pool of hidden icons in place of any earlier one.
    void InitList();
    // Hides every icon, whichever is asked: icons show only through SetUI and SetUIBom.
    void SetActive(bool isActive);
    // Icon i stands for group i of the container, whichever group stands there now.
    void SetUI(const BlockGroupContainer& groups);
    // Icon i stands over piece i when that is a bomb.
    void SetUIBom(const std::vector<BlockItem*>& pieces);

    const std::vector<PuzzleTutorialIcon*>& Icons() const { return listPrefab_; }

private:
    void growTo(size_t count);

    std::vector<PuzzleTutorialIcon*> listPrefab_;
};

}  // namespace Brevant::Scenes::Puzzle
