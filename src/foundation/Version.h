#pragma once

namespace Solvane {

// A version of two to four numbers: major.minor[.build[.revision]]. A number not given reads as -1.
class Version {
public:
    Version() = default;
    // Throws std::invalid_argument for a negative number.
    Version(int major, int minor);
    Version(int major, int minor, int build);
    Version(int major, int minor, int build, int revision);

    int Major() const { return major_; }
    int Minor() const { return minor_; }
    int Build() const { return build_; }
    int Revision() const { return revision_; }

private:
    int major_ = 0;
    int minor_ = 0;
    int build_ = -1;
    int revision_ = -1;
};

}  // namespace Solvane
