#pragma once

#include "foundation/locator/SolvaneSingleton.h"

namespace Brevant::Core::Manager {

// The game's plain lazy singleton: one T, made on first access with T's parameterless constructor and
// kept for the whole run. It is the client library's singleton under the game's name; a T with a
// private constructor declares `friend class Solvane::Common::SolvaneSingleton<T>`.
template <class T>
class BaseSingleton : public Solvane::Common::SolvaneSingleton<T> {
protected:
    BaseSingleton() = default;
};

}  // namespace Brevant::Core::Manager
