#pragma once

#include "engine/core/Enum.h"

#include <string>

/// The outcome of a rewarded video.
struct AdsCallback {
    enum class RESULT { SUCCESS, NOT_DONE, SKIP, ERROR };

    RESULT result = RESULT::NOT_DONE;
    std::string text;
};
ENUM_NAMES(AdsCallback::RESULT, SUCCESS, NOT_DONE, SKIP, ERROR);
