/*
 * Decides which groups of the board merge, split and leave. Pieces lead to their group through
 * Group(), BlockGroup does the linking, and an emptied or absorbed group is then taken out of the
 * list. Erasing shifts that list, so the code holds its own reference to a group across a change
 * and stops walking the list once it has erased from it.
 */
#include "puzzle/stage/board/BlockGroupContainer.h"

#include <algorithm>
#include <limits>

#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

void BlockGroupContainer::remove(const BlockGroup& group) {
    groups_.erase(std::remove_if(groups_.begin(), groups_.end(),
                                 [&](const auto& held) { return held.get() == &group; }),
                  groups_.end());
}

// An earlier group must have let go of the piece before, since joining the new one replaces just
// the piece's own reference. The callback holds this container's address.
bool BlockGroupContainer::AddNewGroup(BlockItem* piece) {
    if (!piece->IsNormal()) {
        return false;
    }
    groups_.push_back(BlockGroup::Create(piece, [this](BlockGroup& emptied) { remove(emptied); }));
    return true;
}

bool BlockGroupContainer::RemoveItem(BlockItem* piece) {
    const std::shared_ptr<BlockGroup> group = piece->Group();
    if (!group || !group->BlockRemove(piece)) {
        return false;
    }
    remove(*group);
    return true;
}

bool BlockGroupContainer::Disconnect(BlockItem* piece) {
    if (!piece->IsNormal()) {
        return false;
    }
    RemoveItem(piece);
    return AddNewGroup(piece);
}

// The argument may be a slot of the list itself, as Item returns one, and a merge erases from that
// list. Pieces look up their group afresh, so one call can merge several times: once piece a has
// taken its group into Q, piece b may take Q on into R.
bool BlockGroupContainer::Connection(const std::shared_ptr<BlockGroup>& group) {
    if (!group) {
        return false;
    }
    // The group's own list as the step began: a merge only ever takes this group into another, and the
    // absorbed group keeps its list, so the walk reads it unchanged without a copy.
    const std::shared_ptr<BlockGroup> walked = group;
    bool merged = false;
    for (size_t i = 0; i < walked->Blocks.size(); ++i) {
        // mergePiece stands first so that it still runs after an earlier merge.
        merged = mergePiece(*walked->Blocks[i]) || merged;
    }
    return merged;
}

bool BlockGroupContainer::mergePiece(BlockItem& piece) {
    const std::shared_ptr<BlockGroup> own = piece.Group();
    if (!piece.IsNormal() || !own || own->IsDeleting()) {
        return false;
    }
    const float reach = BlockItem::LinkDistance();
    for (const std::shared_ptr<BlockGroup>& other : groups_) {
        if (other->IsDeleting() || other->GroupId() == own->GroupId() || other->Blocks.empty() ||
            !piece.IsConnectableType(*other->Blocks.front())) {
            continue;
        }
        for (BlockItem* reached : other->Blocks) {
            if (reached->IsConnectableRange(piece, reach)) {
                const std::shared_ptr<BlockGroup> into = other;
                into->BlockAddRange(*own, reached, &piece);
                remove(*own);
                // The erase has invalidated the loop over the list, so it must end here.
                return true;
            }
        }
    }
    return false;
}

// The strict comparison keeps the first pair found on a tie. A piece's group is looked up when its
// turn comes, so a piece merged earlier in the call searches for the whole merged group. Where no
// group may link, the piece just leaves the list.
void BlockGroupContainer::NearestConnection(std::vector<BlockItem*>& items) {
    while (!items.empty()) {
        BlockItem* taken = items.front();
        items.erase(items.begin());
        const std::shared_ptr<BlockGroup> own = taken->Group();
        if (!own) {
            continue;
        }
        BlockItem* ours = nullptr;
        BlockItem* theirs = nullptr;
        float nearest = std::numeric_limits<float>::infinity();
        for (BlockItem* a : own->Blocks) {
            for (const std::shared_ptr<BlockGroup>& other : groups_) {
                if (other == own || other->IsDeleting() || other->Blocks.empty() ||
                    !a->IsConnectableType(*other->Blocks.front())) {
                    continue;
                }
                for (BlockItem* b : other->Blocks) {
                    const float distance = a->PlanarDistanceSquared(*b);
                    if (distance < nearest) {
                        nearest = distance;
                        ours = a;
                        theirs = b;
                    }
                }
            }
        }
        if (theirs) {
            const std::shared_ptr<BlockGroup> into = theirs->Group();
            into->BlockAddRange(*own, theirs, ours);
            remove(*own);
        }
    }
}

void BlockGroupContainer::Reconnection(int32_t groupId) {
    const auto found = std::find_if(groups_.begin(), groups_.end(),
                                    [&](const auto& group) { return group->GroupId() == groupId; });
    if (found == groups_.end()) {
        return;
    }
    const std::shared_ptr<BlockGroup> group = *found;
    const int32_t minority = group->GetMinorityMemberMstId();
    if (minority == 0) {
        return;
    }
    // What stays is still one group, so only the split-off pieces need the board's next merge steps.
    const std::vector<BlockItem*> pieces = group->Blocks;
    // Walks a copy, because Disconnect takes pieces out of the group's own list. Members 7, 7, 9
    // leave the two 7s together and give the 9 its own group.
    for (BlockItem* piece : pieces) {
        if (piece->MemberID() == minority) {
            Disconnect(piece);
        }
    }
}

int32_t BlockGroupContainer::GetMaxChain() const {
    size_t largest = 0;
    for (const auto& group : groups_) {
        largest = std::max(largest, group->Blocks.size());
    }
    return static_cast<int32_t>(largest);
}

}  // namespace Brevant::Scenes::Puzzle
