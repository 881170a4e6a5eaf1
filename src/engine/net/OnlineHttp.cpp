/*
 * Runs downloads on one curl multi session, without threads of its own. Get attaches a Transfer to
 * the session and hands out its shared Download; Poll moves the transfers on, passes each result
 * to Finish, then drops those that are over. The caller's handle keeps the Download alive after
 * its Transfer has gone.
 */
#include "engine/net/OnlineHttp.h"

#include <curl/curl.h>

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

}  // namespace

// One running request, attached to the session for as long as it lives.
class OnlineHttp::Transfer {
public:
    Transfer(CURLM* session, const std::string& url, const HttpLimits& limits)
        : session_(session), handle_(curl_easy_init()), mostBytes_(limits.bytes) {
        curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle_, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        // Curl keeps this pointer and the `this` pointers below, so a Transfer must not move. The
        // vector holds it by unique_ptr and may grow freely.
        curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, reason_);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
        // A request that cannot be attached gets no message from the session, so it is ended here
        // and the next Poll removes it.
        if (curl_multi_add_handle(session_, handle_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    ~Transfer() {
        curl_multi_remove_handle(session_, handle_);
        curl_easy_cleanup(handle_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    std::shared_ptr<const Download> Result() const { return download_; }
    // A use count of 1 means that only this Transfer still holds the download: the caller has let
    // go, and the request can be cut off midway.
    bool IsOver() const { return download_->done || download_.use_count() == 1; }

    void Finish(CURLcode result) {
        download_->done = true;
        if (result == CURLE_OK) {
            download_->body = std::move(received_);
        } else if (result == CURLE_WRITE_ERROR) {
            download_->error = "the answer is too large";
        } else {
            // Curl does not fill the buffer for every error, so the general text for the code
            // stands in.
            download_->error = reason_[0] ? reason_ : curl_easy_strerror(result);
        }
    }

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Returning less than `count` makes curl stop with CURLE_WRITE_ERROR, which Finish reports
        // as too large. An answer of exactly `mostBytes_` still passes.
        if (self.received_.size() + count > self.mostBytes_) return 0;
        self.received_.append(bytes, count);
        return count;
    }

    CURLM* session_;
    CURL* handle_;
    size_t mostBytes_;
    std::string received_;
    char reason_[CURL_ERROR_SIZE] = {};
    std::shared_ptr<Download> download_ = std::make_shared<Download>();
};

OnlineHttp::OnlineHttp(HttpLimits limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    session_ = curl_multi_init();
}

OnlineHttp::~OnlineHttp() {
    // Each Transfer detaches itself from the session, so they must go before the session does.
    transfers_.clear();
    curl_multi_cleanup(session_);
    curl_global_cleanup();
}

std::shared_ptr<const Download> OnlineHttp::Get(const std::string& url) {
    return transfers_.emplace_back(std::make_unique<Transfer>(session_, url, limits_))->Result();
}

void OnlineHttp::Poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(session_, &count);
    while (const CURLMsg* message = curl_multi_info_read(session_, &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) reinterpret_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
    // Removal waits until the messages are read, since detaching a handle makes its message
    // invalid.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->IsOver(); });
}
