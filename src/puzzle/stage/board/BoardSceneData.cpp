/*
 * Builds the board and its pieces out of template data. RegisterComponents ties two component
 * names to the functions that fill a piece or a board from named fields, and Instantiate then
 * loads the board template, places it under the parent and gives the board its piece templates.
 * Registration has to come first, since the templates rely on those names. Fields the data leaves
 * out fall back to defaults or null sprites, while a missing board template or board component
 * makes Instantiate return null.
 */
#include "puzzle/stage/board/BoardSceneData.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/TemplateComponents.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/log/Debug.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/board/BlockOutlineShader.h"
#include "puzzle/view/ChainLineShader.h"

namespace Brevant::Scenes::Puzzle {
namespace {

Engine::WorldSprite* childSprite(Engine::SceneObject& object, const Engine::TemplateFields& fields,
                                 const std::string& field) {
    // Null comes back in three cases: the data has no such field, no child has that name, or the
    // child carries no sprite. The piece stores the null as it is, so users of these sprites have
    // to expect it.
    if (!fields.Has(field)) {
        return nullptr;
    }
    Engine::Transform* child = object.GetTransform()->Find(fields.Text(field));
    return child ? child->GetSceneObject()->GetComponent<Engine::WorldSprite>() : nullptr;
}

void makePiece(Engine::SceneObject& object, const Engine::TemplateFields& fields) {
    auto* piece = object.AddComponent<BlockItem>();
    piece->sprites.face = childSprite(object, fields, "blockSpriteRenderer");
    piece->sprites.outline = childSprite(object, fields, "outlineRenderer");
    piece->sprites.treasureBox = childSprite(object, fields, "tresureBoxRender");
    const Engine::TemplateFields::Sprites bombs = fields.SpriteList("bombSprite");
    // Copies the smaller of the two counts: a longer list in the data is cut instead of running
    // past the array, and a shorter one leaves the remaining slots as they were.
    std::copy_n(bombs.begin(), std::min(bombs.size(), piece->sprites.bombSprites.size()),
                piece->sprites.bombSprites.begin());
    piece->sprites.treasureBoxSprites = fields.SpriteList("spriteTresureBox");
    piece->faceChangeTimes = {fields.Number("faceChangeTimeMin", 0.0f), fields.Number("faceChangeTimeMax", 0.0f)};
    piece->colorNotHighlightTest1 = fields.Colour("colorNotHighlightTest1", Engine::Color::White());
    piece->colorNotHighlightTest2 = fields.Colour("colorNotHighlightTest2", Engine::Color::White());
    // Has to follow the two reads above, as it starts the piece on the first of those colours, or
    // on white when the data gives none.
    piece->colorNotHighlight = piece->colorNotHighlightTest1;
}

void fanField(const Engine::TemplateFields& fields, const char* name, int32_t& value) {
    // The present value serves as the default, so a field missing from the data keeps the number
    // set in the header. The cast drops any fraction: 3.7 becomes 3.
    value = static_cast<int32_t>(fields.Number(name, static_cast<float>(value)));
}

void makeBoard(Engine::SceneObject& object, const Engine::TemplateFields& fields) {
    auto* board = object.AddComponent<BlockManagerWithTap>();
    Engine::Transform* pieces = object.GetTransform()->Find(fields.Text("pieces"));
    // The child found above counts only if the data really has the field; otherwise the pieces go
    // straight under the board's own node.
    board->_targetParent = pieces && fields.Has("pieces") ? pieces : object.GetTransform();
    BoardFan& fan = board->Fan();
    fanField(fields, "fanForceTopYMax", fan.fanForceTopYMax);
    fanField(fields, "fanForceTopYMin", fan.fanForceTopYMin);
    fanField(fields, "fanForceTopXMax", fan.fanForceTopXMax);
    fanField(fields, "fanForceTopXMin", fan.fanForceTopXMin);
    fanField(fields, "fanForceBottomYMax", fan.fanForceBottomYMax);
    fanField(fields, "fanForceBottomYMin", fan.fanForceBottomYMin);
    fanField(fields, "fanForceBottomXMax", fan.fanForceBottomXMax);
    fanField(fields, "fanForceBottomXMin", fan.fanForceBottomXMin);
    fanField(fields, "fanForceAngle", fan.fanForceAngle);
    fanField(fields, "fanLeftRange", fan.fanLeftRange);
}

}  // namespace

void BoardSceneData::RegisterComponents() {
    // The scene data's link line and outline materials name these shaders, so they must be known before
    // the data opens.
    ChainLineShader::Register();
    BlockOutlineShader::Register();
    Engine::TemplateComponents::Register("BlockItem", makePiece);
    Engine::TemplateComponents::Register("BlockManagerWithTap", makeBoard);
}

BlockManagerWithTap* BoardSceneData::Instantiate(const Engine::AssetPackage& package, Engine::Transform* parent) {
    const auto board = package.LoadAsset<Engine::Template>(BoardTemplate);
    if (!board) {
        Debug::LogError(std::string("the puzzle's scene data has no board template ") + BoardTemplate);
        return nullptr;
    }
    Engine::SceneObject* node = board->Instantiate(parent);
    auto* made = node->GetComponent<BlockManagerWithTap>();
    if (!made) {
        Debug::LogError(std::string("the board template ") + BoardTemplate + " holds no board");
        // The node already hangs under the parent at this point, so returning without destroying
        // it would leave it in the scene with nobody holding it.
        Engine::Destroy(node);
        return nullptr;
    }
    // The index pairs each slot with a name, 0 for Block, 1 for Bomb and 2 for Macaron, so
    // _BlockPrefab may not have more slots than PieceTemplates has names. A failed load leaves its
    // slot null and the loop goes on to the next kind.
    for (size_t kind = 0; kind < made->_BlockPrefab.size(); ++kind) {
        made->_BlockPrefab[kind] = package.LoadAsset<Engine::Template>(PieceTemplates[kind]);
        if (!made->_BlockPrefab[kind]) {
            Debug::LogError(std::string("the puzzle's scene data has no piece template ") + PieceTemplates[kind]);
        }
    }
    return made;
}

}  // namespace Brevant::Scenes::Puzzle
