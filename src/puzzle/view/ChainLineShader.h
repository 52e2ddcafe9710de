#pragma once

namespace Brevant::Scenes::Puzzle {

// The way a link between two pieces is drawn. The line picture is a strip of looks stacked in rows, as
// the outline's is, and the line's colour carries two values instead of a tint: red picks the row of
// the group's chain tier and green fades the line out as it stretches (1 for a short link, 0 for one
// about to break). It reads them as the piece outline does, under a name of its own so that line
// materials and outline materials stay apart.
class ChainLineShader {
public:
    static constexpr const char* Name = "Puzzle/ChainLine";
    // The link lines' material in the board's scene data: this shader over the line picture.
    static constexpr const char* MaterialName = "ChainLine";

    // Registers the shader once; a later call keeps the one registered.
    static void Register();
};

}  // namespace Brevant::Scenes::Puzzle
