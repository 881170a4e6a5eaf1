#pragma once

/// `FOR_EACH(macro, a, b)` becomes `macro(a) macro(b)`, for up to 250 arguments.
#define FOR_EACH(macro, ...) __VA_OPT__(RESCAN_256(FOR_EACH_STEP(macro, __VA_ARGS__)))

// The preprocessor does not recurse, so each step defers the next one and the rescans pick them up.
#define FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(FOR_EACH_NEXT FOR_EACH_CALL(macro, __VA_ARGS__))
#define FOR_EACH_NEXT() FOR_EACH_STEP
#define FOR_EACH_CALL ()
#define RESCAN_256(...) RESCAN_64(RESCAN_64(RESCAN_64(__VA_ARGS__)))
#define RESCAN_64(...) RESCAN_16(RESCAN_16(RESCAN_16(RESCAN_16(__VA_ARGS__))))
#define RESCAN_16(...) RESCAN_4(RESCAN_4(RESCAN_4(RESCAN_4(__VA_ARGS__))))
#define RESCAN_4(...) RESCAN(RESCAN(RESCAN(RESCAN(__VA_ARGS__))))
#define RESCAN(...) __VA_ARGS__
