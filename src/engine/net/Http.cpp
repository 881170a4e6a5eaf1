/*
 * Keeps one network for the whole program and has a frame system poll it.
 */
#include "engine/net/Http.h"

#include "engine/scene/World.h"

namespace {

std::unique_ptr<Http> current;

void PollDownloads() { Http::Current().Poll(); }
FRAME_SYSTEM(Input, PollDownloads);

}  // namespace

Http& Http::Current() {
    if (!current) current = std::make_unique<Http>();
    return *current;
}

// Destroys the network installed before, so a reference kept from Current() dangles. After a null,
// the next Current() makes a new one that is down.
void Http::Install(std::unique_ptr<Http> http) { current = std::move(http); }

std::shared_ptr<const Download> Http::Get(const std::string&) {
    return std::make_shared<Download>(Download{.done = true, .body = {}, .error = "there is no network"});
}
