#pragma once

#include <string_view>

/// Named messages to the app around the game. Nothing comes back, and a review build only logs them.
class AndroidBridge {
public:
    static void ShowAd();
    static void ShowNewAD();
    static void ShowVideoAD();
    static void Privacy();
    static void MoreGame();
    static void ExitGame();
    static void ToAndroid(std::string_view msg);
};
