/*
 * Checks how treasure drops are attached to board pieces, for stage missions and for tower events.
 * The fixture binds the stage services to callbacks that read its own fields, so a test changes a
 * field first and then calls Generate, which turns the row into an attribute object. AddAttr then
 * marks a piece as a treasure or refuses it, and DeleteBlockItem reports the marked piece as gone
 * so that another may appear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/board/BlockItemMissionTreasureBoxAttr.h"
#include "puzzle/stage/board/BlockItemTreasureBoxAttr.h"

namespace {
namespace TreasureTests {

using namespace Brevant::Scenes::Puzzle;
using Drop = StageServices::TreasureDrop;

class TreasureAttrTest : public StageTests::StageFixture {
protected:
    void SetUpSession() override {
        StageFixture::SetUpSession();
        StageServices::Links links;
        // The callbacks capture the fixture rather than copies of its rows, so a value assigned
        // later in a test is what the next call returns.
        links.configInt = [this](std::string_view) { return dailyMax; };
        links.missionTreasure = [this](int32_t stageId) {
            return stageId == 501 ? missionRow : std::nullopt;
        };
        links.towerTreasure = [this](int32_t eventId, int32_t missionId) {
            return eventId == 9 && missionId == 3 ? towerRow : std::nullopt;
        };
        StageServices::Bind(links);
    }

    static BlockItem& NewPiece(BlockItem::EBlockType type = BlockItem::EBlockType::eNormal) {
        auto* piece = Engine::SceneObject::Create("piece")->AddComponent<BlockItem>();
        piece->SetBlockType(type);
        return *piece;
    }

    // Ten a day leaves room for the mission row's whole limit of 3 unless a test lowers it or
    // passes a count already found.
    std::optional<int32_t> dailyMax = 10;
    std::optional<Drop> missionRow = Drop{77, 1000, 3, 2};
    std::optional<Drop> towerRow = Drop{88, 1000, 5, 1};
};

TEST_F(TreasureAttrTest, ACertainDropGivesOneTreasurePieceUntilItIsErased) {
    const auto attr = BlockItemMissionTreasureBoxAttr::Generate(501, 0);
    BlockItem& first = NewPiece();
    EXPECT_TRUE(attr->AddAttr(BlockItem::EBlockType::eNormal, first));
    EXPECT_TRUE(first.IsTreasureBoxKibbo());
    EXPECT_EQ(first.TreasureId(), 77);
    EXPECT_TRUE(first.IsTresureBoxShown());
    EXPECT_EQ(first.TresureBoxSprite(), BlockItem::TresureBoxType::Mission);
    // The certain rate would mark the first of these pieces if the place were free, so twenty
    // refusals in a row show that the piece on the board blocks them.
    for (int i = 0; i < 20; ++i) {
        ASSERT_FALSE(attr->AddAttr(BlockItem::EBlockType::eNormal, NewPiece()))
            << "one on the board at a time, though the row allows 2";
    }
    attr->DeleteBlockItem();
    EXPECT_TRUE(attr->AddAttr(BlockItem::EBlockType::eNormal, NewPiece()));
    EXPECT_FALSE(attr->AddAttr(BlockItem::EBlockType::eBomb, NewPiece(BlockItem::EBlockType::eBomb)));
    attr->DeleteBlockItem();
    // This is the third treasure, after those on lines that returned true before it; the refusals
    // in between did not use up the limit of 3.
    EXPECT_TRUE(attr->AddAttr(BlockItem::EBlockType::eNormal, NewPiece()));
    attr->DeleteBlockItem();
    EXPECT_FALSE(attr->AddAttr(BlockItem::EBlockType::eNormal, NewPiece()))
        << "the row's limit of 3 is reached";
}

TEST_F(TreasureAttrTest, MissionTreasureIsLimitedByTheRoomLeftToday) {
    struct Case {
        std::optional<int32_t> dailyMax;
        int32_t foundToday;
        int32_t expectedLimit;  // 0: the plain attribute
    };
    // The limit is the smaller of the row's 3 and the room left today: with 8 of 10 found, 2
    // remain, so 2 wins. No room, or no daily maximum at all, gives the plain attribute.
    for (const Case c : {Case{10, 0, 3}, Case{10, 8, 2}, Case{10, 10, 0}, Case{std::nullopt, 0, 0}}) {
        dailyMax = c.dailyMax;
        const auto attr = BlockItemMissionTreasureBoxAttr::Generate(501, c.foundToday);
        // A null cast result marks the plain attribute, which is still a valid object; the table
        // writes that case as 0.
        const auto* treasure = dynamic_cast<const BlockItemMissionTreasureBoxAttr*>(attr.get());
        EXPECT_EQ(treasure ? treasure->treasureMax : 0, c.expectedLimit) << c.foundToday;
    }
    EXPECT_EQ(dynamic_cast<TreasureBoxAttrBase*>(BlockItemMissionTreasureBoxAttr::Generate(999, 0).get()),
              nullptr)
        << "no row for the stage";
}

TEST_F(TreasureAttrTest, TowerTreasureComesFromTheMissionsRow) {
    const auto attr = BlockItemTreasureBoxAttr::Generate(9, 3);
    BlockItem& piece = NewPiece();
    ASSERT_TRUE(attr->AddAttr(BlockItem::EBlockType::eNormal, piece));
    EXPECT_EQ(piece.TreasureId(), 88);
    EXPECT_EQ(piece.TresureBoxSprite(), BlockItem::TresureBoxType::EventTower);
    EXPECT_EQ(dynamic_cast<TreasureBoxAttrBase*>(BlockItemTreasureBoxAttr::Generate(9, 4).get()), nullptr);

    // Only the rate differs from the row used above, so the refusals below come from the rate and
    // not from the limits.
    towerRow = Drop{88, 0, 5, 1};
    const auto never = BlockItemTreasureBoxAttr::Generate(9, 3);
    for (int i = 0; i < 50; ++i) {
        ASSERT_FALSE(never->AddAttr(BlockItem::EBlockType::eNormal, NewPiece())) << "a rate of 0 never drops";
    }
}

}  // namespace TreasureTests
}  // namespace
