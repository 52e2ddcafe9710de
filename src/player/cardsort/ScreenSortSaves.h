/*
 * Gives each card screen its own type of saved sort and filter. The classes differ only in their
 * type and stored key; the choice itself and the work of loading and saving come from SortSave,
 * whose helpers are handed the concrete class.
 */
#pragma once

#include "player/cardsort/SortSave.h"

namespace Brevant::Common::Utility::CardSorting {

// One stored entry per card screen, so each screen comes back to its own choice.

class CardEditSortSave final : public SortSave {
public:
    using SortSave::SortSave;
    // The class named here must be the enclosing one, or the screen would load another screen's
    // choice.
    std::unique_ptr<SortSave> Load() const override { return loadAs<CardEditSortSave>(); }
    void SaveStatus() override { saveAs(*this); }

    // Stored choices are found by this key, so renaming it would lose those already on devices.
    SOLVANE_STORED_KEY(CardEditSortSave, "Brevant.Common.Utility.SortFilter.Prefs.CardEditSortSave")
};

class EvoSortSave final : public SortSave {
public:
    using SortSave::SortSave;
    std::unique_ptr<SortSave> Load() const override { return loadAs<EvoSortSave>(); }
    void SaveStatus() override { saveAs(*this); }

    SOLVANE_STORED_KEY(EvoSortSave, "Brevant.Common.Utility.SortFilter.Prefs.EvoSortSave")
};

class SellSortSave final : public SortSave {
public:
    using SortSave::SortSave;
    std::unique_ptr<SortSave> Load() const override { return loadAs<SellSortSave>(); }
    void SaveStatus() override { saveAs(*this); }

    SOLVANE_STORED_KEY(SellSortSave, "Brevant.Common.Utility.SortFilter.Prefs.SellSortSave")
};

class StrengthSortSave final : public SortSave {
public:
    using SortSave::SortSave;
    std::unique_ptr<SortSave> Load() const override { return loadAs<StrengthSortSave>(); }
    void SaveStatus() override { saveAs(*this); }

    // The four keys must stay distinct, or two screens would overwrite each other's choice.
    SOLVANE_STORED_KEY(StrengthSortSave, "Brevant.Common.Utility.SortFilter.Prefs.StrengthSortSave")
};

}  // namespace Brevant::Common::Utility::CardSorting
