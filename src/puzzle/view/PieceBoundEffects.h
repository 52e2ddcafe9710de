#pragma once

#include <vector>

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::Puzzle {

// How the piece-following pools find a piece's effect. A container is free while its piece handle reads
// as none, so an effect whose piece has gone is free again.
class PieceBoundEffects {
public:
    // The container bound to the piece; none for no piece.
    template <class Container>
    static Container* Bound(std::vector<Container>& list, const Engine::Transform* piece) {
        if (!piece) {
            return nullptr;
        }
        for (Container& container : list) {
            if (container.parent.Get() == piece) {
                return &container;
            }
        }
        return nullptr;
    }

    // The bound container, else the first free one, else a new one from `create`.
    template <class Container, class Create>
    static Container* Take(std::vector<Container>& list, const Engine::Transform* piece, Create&& create) {
        if (!piece) {
            return nullptr;
        }
        if (Container* bound = Bound(list, piece)) {
            return bound;
        }
        for (Container& container : list) {
            if (!container.parent) {
                return &container;
            }
        }
        return &create();
    }
};

}  // namespace Brevant::Scenes::Puzzle
