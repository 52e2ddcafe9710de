#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Brevant::Scenes::Puzzle {

// A member's pictures on the board, from the asset manager's puzzle loaders: its face set (or, when it
// has none, its one face) and its piece outline. Without an asset manager nothing is asked for and
// nothing comes, so the pieces keep the pictures of their template.
class BlockMemberPictures {
public:
    using Faces = std::vector<std::shared_ptr<Engine::Sprite>>;
    using OnFaces = std::function<void(Faces)>;
    using OnOutline = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;

    // Each call comes once the picture has arrived; a picture the member lacks brings no call.
    static void Load(int32_t memberId, OnFaces onFaces, OnOutline onOutline);
    // Asks for the members' faces and outlines, so that the loaders hold them when the pieces need them.
    static void Preload(const std::vector<int32_t>& memberIds);
};

}  // namespace Brevant::Scenes::Puzzle
