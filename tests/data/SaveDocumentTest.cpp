// Completing an older save from the default one, and where the entries are kept.
#include "data/ConfigManager.h"
#include "engine/storage/KeyValueStore.h"

namespace {

using CM = ConfigManager;

TEST(SaveCompletion, AddsWhatIsMissingAtAnyDepthAndKeepsWhatThePlayerHas) {
    const Json save = Json::ParseYaml(R"(
        gold: 5
        lost: null
        team: [Goku]
        galaxy: {TERRA: {isUnlocked: true}}
        kind: text
        own: 1)");
    const Json reference = Json::ParseYaml(R"(
        gold: 0
        lost: 7
        team: [Empty, Locked, Locked]
        galaxy: {TERRA: {isUnlocked: false, bossKills: 0}, ODIN: {isUnlocked: false}}
        kind: {a: 1}
        added: {deep: [1, 2]})");
    const Json done = CM::ValidateDataRecusive(save, reference);
    EXPECT_EQ(done.ToJson(), Json::ParseYaml(R"(
        gold: 5
        lost: {}
        team: [Goku]
        galaxy: {TERRA: {isUnlocked: true, bossKills: 0}, ODIN: {isUnlocked: false}}
        kind: text
        own: 1
        added: {deep: [1, 2]})")
                                 .ToJson());
    // A null becomes a fresh value, not the default's.
    done["lost"].Set("first", 1);
    EXPECT_EQ(done["lost"]["first"].ToInt(), 1);
}

TEST(SaveStore, EntriesLiveUnderThePrefixUnlessTheCallerSaysOtherwise) {
    CM::SetStoreString("Probe", "a", true);
    CM::SetStoreString("Probe", "b", true, true);
    EXPECT_EQ(KeyValueStore::Current().GetText("beta20171225Probe"), "a");
    EXPECT_EQ(CM::GetStoreString("Probe"), "a");
    EXPECT_EQ(CM::GetStoreString("Probe", true), "b");
    EXPECT_FALSE(CM::HasStoreKey("Other"));
    CM::SetStoreInt("Other", 3, false, true);
    EXPECT_FALSE(CM::HasStoreKey("Other"));
    EXPECT_TRUE(CM::HasStoreKey("Other", true));
}

}  // namespace
