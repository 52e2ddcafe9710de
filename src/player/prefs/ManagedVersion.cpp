/*
 * Creates the stored version for a category and compares its four numbers with version values,
 * whose build part stands against Micro. The two comparisons work differently: IsVersionUp looks
 * at each part on its own, while IsFuture lets the first differing part decide.
 */
#include "player/prefs/ManagedVersion.h"

namespace Brevant::App::ClientData::Prefs {

using Category = Core::Manager::VersionCategory;

std::shared_ptr<ManagedVersion> ManagedVersion::FromCategory(Category category) {
    switch (category) {
        case Category::CLIENT:
            return std::make_shared<Client>();
        case Category::MASTER:
            return std::make_shared<Master>();
        case Category::RESOURCE:
            return std::make_shared<Resource>();
        default:
            return nullptr;
    }
}

Solvane::Version ManagedVersion::Version() const {
    return {Major, Minor, Micro, Revision};
}

void ManagedVersion::SetVersion(const Solvane::Version& version) {
    // A part the value does not have (-1) leaves the stored one.
    const auto take = [](std::int32_t& stored, int part) {
        // Given 2.5 without build and revision, Major and Minor change while Micro and Revision
        // keep their numbers.
        if (part >= 0) {
            stored = part;
        }
    };
    take(Major, version.Major());
    take(Minor, version.Minor());
    take(Micro, version.Build());
    take(Revision, version.Revision());
}

bool ManagedVersion::IsVersionZero() const {
    return Major + Minor + Micro + Revision == 0;
}

bool ManagedVersion::InvalidVersion() const {
    return Major == -1 && Minor == -1 && Micro == -1 && Revision == -1;
}

bool ManagedVersion::IsVersionUp(const Solvane::Version& other) const {
    return Major < other.Major() || Minor < other.Minor() || Micro < other.Build() ||
           Revision < other.Revision();
}

bool ManagedVersion::IsFuture(const Solvane::Version& other) const {
    if (Major != other.Major()) {
        return Major > other.Major();
    }
    if (Minor != other.Minor()) {
        return Minor > other.Minor();
    }
    if (Micro != other.Build()) {
        return Micro > other.Build();
    }
    return other.Revision() >= 0 && Revision > other.Revision();
}

std::string ManagedVersion::ToString() const {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Micro) + "." +
           std::to_string(Revision);
}

bool ManagedVersion::IsDiffFormat() {
    // One negative part is enough here, whereas InvalidVersion wants -1 in all four.
    return Major < 0 || Minor < 0 || Micro < 0 || Revision < 0;
}

std::string ManagedVersion::Client::ToString() const {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Micro);
}

}  // namespace Brevant::App::ClientData::Prefs
