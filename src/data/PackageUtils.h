#pragma once

#include <string>

#include "host/Host.h"

/// What the device knows of other apps.
class PackageUtils {
public:
    static bool CheckInstalled(const std::string& package) { return Host::Current().IsAppInstalled(package); }
};
