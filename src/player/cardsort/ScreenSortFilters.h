#pragma once

#include "player/cardsort/ScreenSortSaves.h"
#include "player/cardsort/SortFilter.h"

namespace Brevant::Common::Utility::CardSorting {

// The card page of team editing, and any card screen without a filter of its own.
class CardEditSortFilter final : public SortFilter {
public:
    std::unique_ptr<SortSave> GetSortFilterSave() override { return makeSave<CardEditSortSave>(); }
};

class EvoSortFilter final : public SortFilter {
public:
    std::unique_ptr<SortSave> GetSortFilterSave() override { return makeSave<EvoSortSave>(); }
};

class SellSortFilter final : public SortFilter {
public:
    std::unique_ptr<SortSave> GetSortFilterSave() override { return makeSave<SellSortSave>(); }
};

class StrengthSortFilter final : public SortFilter {
public:
    std::unique_ptr<SortSave> GetSortFilterSave() override { return makeSave<StrengthSortSave>(); }
};

}  // namespace Brevant::Common::Utility::CardSorting
