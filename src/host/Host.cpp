/*
 * Holds the pointer to the installed host, without owning it, and builds a headless fallback on
 * first need.
 */
#include "host/Host.h"

#include "host/headless/HeadlessHost.h"

namespace {

Host* installed = nullptr;

}  // namespace

Host& Host::Current() {
    if (installed) return *installed;
    static HeadlessHost fallback;
    return fallback;
}

void Host::Install(Host* host) { installed = host; }

std::string Host::AppVersion() { return BRAWLVANE_VERSION; }
