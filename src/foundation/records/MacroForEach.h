#pragma once

// SOLVANE_FOR_EACH(macro, context, a, b, c) expands to macro(context, a) macro(context, b) macro(context, c).
// The record, enumeration and interface macros use it to turn one list of names into code. Up to 256
// arguments.
#define SOLVANE_FOR_EACH(macro, context, ...) \
    __VA_OPT__(SOLVANE_EXPAND_(SOLVANE_FOR_EACH_STEP_(macro, context, __VA_ARGS__)))

#define SOLVANE_PARENS_ ()
#define SOLVANE_EXPAND_(...) SOLVANE_EXPAND4_(SOLVANE_EXPAND4_(SOLVANE_EXPAND4_(SOLVANE_EXPAND4_(__VA_ARGS__))))
#define SOLVANE_EXPAND4_(...) SOLVANE_EXPAND3_(SOLVANE_EXPAND3_(SOLVANE_EXPAND3_(SOLVANE_EXPAND3_(__VA_ARGS__))))
#define SOLVANE_EXPAND3_(...) SOLVANE_EXPAND2_(SOLVANE_EXPAND2_(SOLVANE_EXPAND2_(SOLVANE_EXPAND2_(__VA_ARGS__))))
#define SOLVANE_EXPAND2_(...) SOLVANE_EXPAND1_(SOLVANE_EXPAND1_(SOLVANE_EXPAND1_(SOLVANE_EXPAND1_(__VA_ARGS__))))
#define SOLVANE_EXPAND1_(...) __VA_ARGS__
#define SOLVANE_FOR_EACH_STEP_(macro, context, first, ...) \
    macro(context, first) __VA_OPT__(SOLVANE_FOR_EACH_AGAIN_ SOLVANE_PARENS_(macro, context, __VA_ARGS__))
#define SOLVANE_FOR_EACH_AGAIN_() SOLVANE_FOR_EACH_STEP_
