#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Solvane {

// A version of two to four numbers: major.minor[.build[.revision]]. A number not given reads as -1.
class Version {
public:
    Version() = default;
    // Throws std::invalid_argument for a negative number.
    Version(int major, int minor);
    Version(int major, int minor, int build);
    Version(int major, int minor, int build, int revision);

    // Two to four dot-separated numbers of decimal digits, each fitting an int; nothing for any other
    // text, so neither signs, blanks nor "-1.-1.-1.-1" parse.
    static std::optional<Version> TryParse(std::string_view text);

    int Major() const { return major_; }
    int Minor() const { return minor_; }
    int Build() const { return build_; }
    int Revision() const { return revision_; }

    // The numbers given, joined by dots: "1.2" or "1.2.3.4".
    std::string ToString() const;

    // All four numbers compare, those not given included: 1.2 is not 1.2.0.
    friend bool operator==(const Version& a, const Version& b) = default;

private:
    int major_ = 0;
    int minor_ = 0;
    int build_ = -1;
    int revision_ = -1;
};

}  // namespace Solvane
