/*
 * Fetches texts and pictures as routines that run with the frame, hashes strings and files, and
 * opens web pages. Both downloads start a request, look at its done flag once a frame and then
 * wait for slower work on the bytes. Nothing is returned directly: the caller has to run the
 * routine, and the outcome reaches it through the callbacks.
 */
#include "store/crossads/NetworkUtils.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/WorkAhead.h"
#include "engine/net/Http.h"
#include "engine/net/Md5.h"
#include "host/Host.h"
#include "store/crossads/AdPicture.h"
#include "store/crossads/CrossAdsDebug.h"

void NetworkUtils::CheckInternetConnection(const std::function<void(bool)>& callback) {
    callback(Host::Current().IsNetworkReachable());
}

Routine NetworkUtils::DownloadTxt(std::string url, size_t mostBytes, TextReader read, std::function<void()> onRead,
                                  TextCallback onFailure) {
    std::shared_ptr<const Download> download = Http::Current().Get(url);
    while (!download->done) co_await Wait::NextFrame();
    // The body decides, not the error: an empty answer counts as a failure even if no error was
    // set. The size limit comes next, and a text of exactly `mostBytes` still passes.
    if (download->body.empty()) co_return onFailure(download->error);
    if (download->body.size() > mostBytes) {
        co_return onFailure(Format("Refused {}: its {} bytes are more than {}", url, download->body.size(), mostBytes));
    }
    // The piece keeps its own copy and the download is let go, so the frame holds nothing while the thread reads.
    const std::shared_ptr<WorkAhead::Piece> reading =
        WorkAhead::Start([read = std::move(read), text = download->body] { read(text); }, download->body.size());
    download.reset();
    const std::function<bool()> isDone = [reading] { return reading->IsDone(); };
    co_await Wait::Until(isDone);
    try {
        // What `read` threw comes out of this call, so `onRead` runs only after a complete read.
        reading->Collect();
        onRead();
    } catch (const std::exception& error) {
        onFailure(error.what());
    }
}

Routine NetworkUtils::DownloadImage(CrossAdTextureInfo info, ImageCallback callback) {
    CrossAdsDebug::LogMessage("Downloading ... " + info.url);
    const std::shared_ptr<const Download> download = Http::Current().Get(info.url);
    while (!download->done) co_await Wait::NextFrame();
    // Cleared before the error check, so a failed download cannot hand back a texture that the
    // caller's record already held.
    info.texture = nullptr;
    if (!download->error.empty()) {
        CrossAdsDebug::LogMessage(Format("Downloaded failed: {}: error == {}", info.url, download->error));
        co_return callback(info);
    }
    CrossAdsDebug::LogMessage("Downloaded success: " + info.url);
    // Named, not a temporary of the wait: the compiler mishandles those.
    Routine reading = AdPicture::FromBytes(info.url, download->body, [&info](const AdPicture::Outcome& made) {
        // The reference stays valid because `info` lives in this routine's frame, which waits for
        // the reading to end.
        info.texture = made.sprite;
        info.cacheFile = made.cacheFile;
    });
    co_await reading;
    callback(info);
}

std::string NetworkUtils::HashString(std::string_view text) { return Md5Hex(text); }

std::string NetworkUtils::HashFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) Fail("cannot read {}", path.string());
    return Md5Hex(*bytes);
}

void NetworkUtils::OpenWebAddress(const std::string& url) {
    const std::string lowered = ToLower(url);
    // Only the test uses the lowered copy. The address is opened as given, since paths can depend
    // on case.
    if (lowered.starts_with("http://") || lowered.starts_with("https://")) return Host::Current().OpenAddress(url);
    Log::Warning("Ignored an advert's address, which is no web address: " + url);
}
