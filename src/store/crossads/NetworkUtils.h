#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "store/crossads/CrossAdTextureInfo.h"

/// The plug-in's downloads, as routines for the caller to run.
class NetworkUtils {
public:
    using TextCallback = std::function<void(const std::string&)>;
    /// Runs on a thread of its own, so it may touch nothing that the frame uses.
    using TextReader = std::function<void(const std::string&)>;
    using ImageCallback = std::function<void(const CrossAdTextureInfo&)>;

    /// Answers at once.
    static void CheckInternetConnection(const std::function<void(bool)>& callback);
    /// A downloaded text is hostile, so one of more than `mostBytes` is refused, and the rest is read off the frame:
    /// `read` gets the text, then `onRead` runs on the frame. `onFailure` gets the reason when no text comes, when it
    /// is refused, and when `read` or `onRead` throws.
    static Routine DownloadTxt(std::string url, size_t mostBytes, TextReader read, std::function<void()> onRead,
                               TextCallback onFailure);
    /// Always calls back; the texture is none after a failure, or when the picture is refused before it is decoded.
    static Routine DownloadImage(CrossAdTextureInfo info, ImageCallback callback);

    /// The address comes from a downloaded file, so anything but http and https is logged and ignored.
    static void OpenWebAddress(const std::string& url);
    /// The MD5 digest in lower-case hexadecimal. An unreadable file throws.
    static std::string HashString(std::string_view text);
    static std::string HashFile(const std::filesystem::path& path);
};
