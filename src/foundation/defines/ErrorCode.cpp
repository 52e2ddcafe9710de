/*
 * Expands the result-code lists into constant row arrays and exposes each as a table built on
 * first call.
 */
#include "foundation/defines/ErrorCode.h"

#include <array>

namespace Brevant::Define::Error {
namespace {

using Order = Http::ClientOrder;
using Attr = Http::OrderAttr;

// The row's text is the code's own identifier, and each array takes its length from the list, so a
// new code needs no change here.
#define BREVANT_ERROR_CODE_ROW(name, value, order) ErrorCodeRow{#name, value, Attr(Order::order)},
constexpr std::array kErrorMessageRows = {BREVANT_ERROR_MESSAGE_CODES(BREVANT_ERROR_CODE_ROW)};
constexpr std::array kGamelibRows = {BREVANT_GAMELIB_CODES(BREVANT_ERROR_CODE_ROW)};
#undef BREVANT_ERROR_CODE_ROW

}  // namespace

const ErrorCodeTable& ErrorCode::errorMessage::Table() {
    static const ErrorCodeTable table{"errorMessage", kErrorMessageRows};
    return table;
}

const ErrorCodeTable& ErrorCode::gamelib::Table() {
    static const ErrorCodeTable table{"gamelib", kGamelibRows};
    return table;
}

}  // namespace Brevant::Define::Error
