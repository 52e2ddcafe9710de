/*
 * Checks that CopyPackage builds one record from another by matching field names, whatever their
 * order, and throws std::invalid_argument when a target field cannot be filled.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResPackage.h"

namespace {
namespace AppResPackageTests {

using Brevant::Data::TypeMap::AppResPackage;

// The source in most cases. Its extra field is the one Narrow does not have.
struct Wide : AppResPackage {
    std::int32_t id = 0;
    std::string name;
    std::vector<std::int32_t> list;
    std::optional<std::int64_t> count;
    bool extra = false;
    SOLVANE_RECORD(Wide, id, name, list, count, extra)
};

// The fields in another order, one of them of a wider type, and none of the source's extra.
struct Narrow : AppResPackage {
    // Declared and listed in another order than in Wide, so a copy by position would fail.
    std::optional<std::int64_t> count;
    std::vector<std::int32_t> list;
    std::int64_t id = 0;
    std::string name;
    SOLVANE_RECORD(Narrow, count, list, id, name)
};

// Shares id with the source, so the failure comes from the second field alone.
struct Lacking : AppResPackage {
    std::int32_t id = 0;
    std::string missing;
    SOLVANE_RECORD(Lacking, id, missing)
};

// The name is found in the source, but a string cannot fill a list of strings.
struct Mistyped : AppResPackage {
    std::vector<std::string> name;
    SOLVANE_RECORD(Mistyped, name)
};

// Gives each field a value other than its default, so a field left uncopied shows.
Wide wide(std::int32_t id, std::string name) {
    Wide source;
    source.id = id;
    source.name = std::move(name);
    source.list = {1, 2};
    source.count = 9;
    source.extra = true;
    return source;
}

TEST(AppResPackageTest, CopiesEveryTargetFieldFromTheSameNamedSourceField) {
    const Wide source = wide(7, "seven");
    const Narrow copy = AppResPackage::CopyPackage<Narrow>(source);
    EXPECT_EQ(copy.id, 7);
    EXPECT_EQ(copy.name, "seven");
    EXPECT_EQ(copy.list, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(copy.count, 9);

    const Wide back = AppResPackage::CopyPackage<Wide>(source);
    EXPECT_EQ(back.extra, true);
    EXPECT_EQ(back.name, "seven");
}

TEST(AppResPackageTest, ATargetFieldTheSourceCannotFillIsTheCallersError) {
    const Wide source = wide(1, "one");
    EXPECT_THROW(AppResPackage::CopyPackage<Lacking>(source), std::invalid_argument);
    EXPECT_THROW(AppResPackage::CopyPackage<Mistyped>(source), std::invalid_argument);
    EXPECT_THROW(AppResPackage::CopyPackage<Wide>(Narrow{}), std::invalid_argument)
        << "the target's extra field has no source";
}

}  // namespace AppResPackageTests
}  // namespace
