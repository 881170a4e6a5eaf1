/*
 * Checks that HostSettings::Load reads settings.json from the given folder and leaves a missing
 * text setting empty.
 */
#include "host/HostSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/storage/TemporaryFolder.h"

namespace {

TEST(HostSettings, ComeFromTheDataFolderAndAreOffWhenTheFileIsMalformed) {
    const TemporaryFolder folder;
    const auto load = [&](const char* text) {
        WriteFile(folder.Path() / "settings.json", text);
        return HostSettings::Load(folder.Path());
    };

    const HostSettings settings =
        load(R"({"debugAccessCode": "42", "debugAccounts": [{"name": "a", "password": "b"}]})");
    EXPECT_EQ(settings.debugAccessCode, "42");
    EXPECT_EQ(settings.debugAccounts.at(0).password, "b");
    EXPECT_EQ(settings.crossPromotionHost, "");

    // An account without a password spoils the whole file, so even the well-formed access code is
    // dropped, just as with broken JSON.
    EXPECT_EQ(load(R"({"debugAccessCode": "42", "debugAccounts": [{"name": "a"}]})").debugAccessCode, "");
    EXPECT_EQ(load("{").debugAccessCode, "");
}

}  // namespace
