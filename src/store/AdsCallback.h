#pragma once

#include <string>

/// The outcome of a rewarded video.
struct AdsCallback {
    enum class RESULT { SUCCESS, NOT_DONE, SKIP, ERROR };

    RESULT result = RESULT::NOT_DONE;
    std::string text;
};
