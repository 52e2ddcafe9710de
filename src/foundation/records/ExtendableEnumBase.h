#pragma once

namespace Solvane::Common {

// The common base of every extendable enumeration value, whatever it wraps, so that one field map can
// hold them all.
class ExtendableEnumBase {
public:
    virtual ~ExtendableEnumBase() = default;
};

}  // namespace Solvane::Common
