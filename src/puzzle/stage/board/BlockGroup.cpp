/*
 * Keeps a group's pieces, the links between them and the ropes that follow those links in step
 * while groups are made, merged and shrunk. A group starts from one piece, takes over another
 * group's pieces and links whole, and on losing a piece joins that piece's neighbours anew, so the
 * rest stays connected. The links are the record; the ropes are physics joints on the pieces, made
 * from them. Pieces own their group through shared references and the group holds them by plain
 * pointer, so merging and removal keep a local reference to the group.
 */
#include "puzzle/stage/board/BlockGroup.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct BlockGroupIds {
    int32_t last = 0;
};

int32_t& lastGroupId() {
    return Engine::Session::Current().Get<BlockGroupIds>().last;
}

size_t linksTouching(const std::vector<std::shared_ptr<BlockLine>>& lines, const BlockItem* piece) {
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line->Touches(piece); }));
}

}  // namespace

BlockGroup::BlockGroup() : groupId_(nextGroupId()) {
    constexpr size_t capacity = 10;
    Blocks.reserve(capacity);
    Lines.reserve(capacity);
}

// SetNextGroupId(41) makes the next group 42; after 2147483646 comes 0, then 1.
int32_t BlockGroup::nextGroupId() {
    int32_t& last = lastGroupId();
    last = last == std::numeric_limits<int32_t>::max() - 1 ? 0 : last + 1;
    return last;
}

void BlockGroup::SetNextGroupId(int32_t lastHandedOut) {
    lastGroupId() = lastHandedOut;
}

std::shared_ptr<BlockGroup> BlockGroup::Create(BlockItem* block, OnEmptyEvent onEmptyEvent) {
    std::shared_ptr<BlockGroup> group(new BlockGroup());
    group->onEmpty_ = std::move(onEmptyEvent);
    // Joined without BlockAdd, so the chain level stays at -1, not yet announced.
    block->SetGroup(group);
    group->Blocks.push_back(block);
    return group;
}

bool BlockGroup::IsBombSize() const {
    return static_cast<int32_t>(Blocks.size()) >= PuzzleOptions::Current().EnableBombCreateNum();
}

void BlockGroup::OnEmpty() {
    Extensions::ActionExtension::SafeCall(onEmpty_, *this);
}

void BlockGroup::ChangeStateDeleting() {
    State = EState::Deleting;
    const float alpha = PuzzleOptions::Current().BlockDeleteAlpha();
    for (BlockItem* piece : Blocks) {
        piece->SetAlpha(alpha);
        piece->SetBlockState(BlockItem::State::Delete);
    }
}

void BlockGroup::LineDisable(const BlockItem* block) {
    for (const auto& line : Lines) {
        if (line->IsVisible && line->Touches(block)) {
            line->IsVisible = false;
        }
    }
}

// Pieces of members 7, 9, 9, 7, 9 give two for 7 and three for 9, so the answer is 7.
int32_t BlockGroup::GetMinorityMemberMstId() const {
    std::vector<std::pair<int32_t, int32_t>> counts;  // member, pieces; in order of first appearance
    for (const BlockItem* piece : Blocks) {
        const auto found = std::find_if(counts.begin(), counts.end(),
                                        [&](const auto& entry) { return entry.first == piece->MemberID(); });
        if (found == counts.end()) {
            counts.emplace_back(piece->MemberID(), 1);
        } else {
            ++found->second;
        }
    }
    if (counts.size() < 2) {
        return 0;
    }
    return std::min_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

void BlockGroup::BlockAdd(BlockItem* piece) {
    // Read before SetGroup replaces the piece's old group. Keeping the higher level stops a merge
    // from announcing a level again: a group at 1 that takes in pieces from one at 2 goes to 2.
    const int32_t joined = piece->Group() ? piece->Group()->ChainLevel : 1;
    ChainLevel = std::max(ChainLevel, joined);
    piece->SetGroup(shared_from_this());
    Blocks.push_back(piece);
}

void BlockGroup::BlockAddRange(BlockGroup& other, BlockItem* our, BlockItem* otherClose) {
    // Its pieces let go of it one by one below; it must outlive the walk over them.
    const std::shared_ptr<BlockGroup> absorbed = other.shared_from_this();
    Lines.push_back(std::make_shared<BlockLine>(our, otherClose));
    for (BlockItem* piece : other.Blocks) {
        BlockAdd(piece);
    }
    Lines.insert(Lines.end(), other.Lines.begin(), other.Lines.end());
    rebuildRopes();
}

// The old ropes are switched off first, or a link would gain a second one. In a chain A-B-C the
// ends touch one link and B two, so the ropes hang on A and C; on a tie ElementB carries the rope.
void BlockGroup::rebuildRopes() {
    for (BlockItem* piece : Blocks) {
        piece->Disconnect(nullptr, false);
    }
    for (const auto& line : Lines) {
        if (linksTouching(Lines, line->ElementA) < linksTouching(Lines, line->ElementB)) {
            line->ElementA->Connect(*line->ElementB);
        } else {
            line->ElementB->Connect(*line->ElementA);
        }
    }
}

bool BlockGroup::BlockRemove(BlockItem* piece) {
    // The leaving piece may hold the last reference to this group.
    const std::shared_ptr<BlockGroup> self = shared_from_this();
    // Kept between calls, and the links that go are reused for the ones that close the gap: the erase
    // ripple removes a piece at every step, and once warm it allocates nothing.
    static thread_local std::vector<BlockItem*> neighbours;
    static thread_local std::vector<std::shared_ptr<BlockLine>> spare;
    neighbours.clear();
    for (auto line = Lines.begin(); line != Lines.end();) {
        if (!(*line)->Touches(piece)) {
            ++line;
            continue;
        }
        (*line)->IsDelete = true;
        BlockItem* other = (*line)->Other(piece);
        // The list of an absorbed group may share this link object, so it is reused only when
        // nothing else holds it.
        if (line->use_count() == 1) {
            spare.push_back(std::move(*line));
        }
        line = Lines.erase(line);
        piece->Disconnect(other, true);
        neighbours.push_back(other);
    }
    // The first neighbour is linked to the nearest remaining one and then dropped, which leaves
    // the rest connected: with A, B and C where C is nearest to A, A-C is made, then B-C. One
    // neighbour or none needs no link.
    while (neighbours.size() > 1) {
        BlockItem* first = neighbours.front();
        BlockItem* nearest = neighbours[1];
        for (size_t i = 2; i < neighbours.size(); ++i) {
            if (first->PlanarDistanceSquared(*neighbours[i]) < first->PlanarDistanceSquared(*nearest)) {
                nearest = neighbours[i];
            }
        }
        std::shared_ptr<BlockLine> link;
        if (spare.empty()) {
            link = std::make_shared<BlockLine>(first, nearest);
        } else {
            link = std::move(spare.back());
            spare.pop_back();
            *link = BlockLine(first, nearest);
        }
        // A group being erased hides its links, so a new one must not appear in the middle of it.
        link->IsVisible = !IsDeleting();
        Lines.push_back(std::move(link));
        first->Connect(*nearest);
        neighbours.erase(neighbours.begin());
    }
    spare.clear();
    piece->SetGroup(nullptr);
    Blocks.erase(std::remove(Blocks.begin(), Blocks.end(), piece), Blocks.end());
    return Blocks.empty();
}

}  // namespace Brevant::Scenes::Puzzle
