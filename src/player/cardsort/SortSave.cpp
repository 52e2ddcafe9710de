/*
 * Moves a screen's sort and filter choice to and from the key-value store, copying the shared list
 * back into the stored field in BeforeSave.
 */
#include "player/cardsort/SortSave.h"

#include <utility>

namespace Brevant::Common::Utility::CardSorting {

// filterList is declared before shared_, so the list is copied before the pointer is moved away.
SortSave::SortSave(SortType sort, SortOrder sortOrder, std::shared_ptr<FilterList> shared)
    : sort(sort), sortOrder(sortOrder), filterList(*shared), shared_(std::move(shared)) {}

std::unique_ptr<SortSave> SortSave::Load() const {
    return loadAs<SortSave>();
}

void SortSave::SaveStatus() {
    saveAs(*this);
}

void SortSave::BeforeSave() {
    if (shared_) {
        filterList = *shared_;
    }
}

std::shared_ptr<FilterList> SortSave::SharedFilterList() {
    if (!shared_) {
        shared_ = std::make_shared<FilterList>(filterList);
    }
    return shared_;
}

}  // namespace Brevant::Common::Utility::CardSorting
