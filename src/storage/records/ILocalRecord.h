#pragma once

namespace Brevant::Data {

// Marks a record kept in the local record store; the store's walk over an answer stores every object
// that carries it, or derives from AppRecordBase, as a row of its class.
struct ILocalRecord {};

}  // namespace Brevant::Data
