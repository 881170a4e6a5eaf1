/*
 * Logs the player in under an ID taken from the user in memory, the save or the device, in this
 * order of preference. LoadMyUser creates myUser and starts its load, and OnFinishAuth then
 * remembers the ID in the save for the next login. Once the user has loaded, OnFinishLoadingUser
 * hands over the leaderboard scores that were cached in the save and syncs the stats. The name and
 * avatar helpers supply random values for new and fake users.
 */
#include "arena/FirebaseMP.h"
#include "arena/MPLeaderboard.h"
#include "arena/User.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "host/Host.h"

namespace {

void LoadMyUser(const std::string& userId, const std::string& socialId) {
    const std::string name = FirebaseMP::GeneratePlayerName();
    const std::string avatar = FirebaseMP::GetRandomAvaId(false);
    // Set before Load starts, because OnFinishLoadingUser reads myUser.
    FirebaseMP::myUser = std::make_shared<User>();
    FirebaseMP::myUser->Load(userId, FirebaseMP::OnFinishLoadingUser, socialId, name, avatar);
}

std::string DeviceUserId() {
    if (FirebaseMP::myUser) return FirebaseMP::myUser->userId;
    // The remembered ID goes before the device's, so the player keeps the same user even if the
    // device later reports another ID.
    const std::string remembered = ConfigManager::DATA_GAMESAVE.Get("onlineId", "").ToString();
    return remembered.empty() ? Host::Current().DeviceId() : remembered;
}

}  // namespace

void FirebaseMP::Login(LoginCallback onFinishLogin, AuthMethod method) {
    authMethod = method;
    Log::Info("LOGIN START");
    instance()->OnFinishLogin = std::move(onFinishLogin);
    // This branch doesn't pass through OnFinishAuth, which would put the debug ID in the save as
    // onlineId.
    if (ConfigManager::isOnEditor && instance()->isEditorAuthDebug)
        return LoadMyUser(instance()->debugUserId, GetRandomFbId());
    LoginDEVICE();
}

void FirebaseMP::LoginDEVICE() {
    Log::Info("LOGIN DEVICE ID " + Host::Current().DeviceId());
    const std::string userId = DeviceUserId();
    Log::Info("DEVICE already logged in.");
    LoadMyUser(userId, userId);
    OnFinishAuth(userId);
}

void FirebaseMP::OnFinishAuth(const std::string& userId) {
    Log::Info("ONFINISHAUTH " + userId);
    // An unchanged ID costs neither a save nor an analytics call.
    if (ConfigManager::DATA_GAMESAVE.Get("onlineId") == Json(userId)) return;
    ConfigManager::DATA_GAMESAVE.Set("onlineId", userId);
    ConfigManager::SaveGame();
    AnalyticManager::SetUserProperty("OnlineID", userId);
}

void FirebaseMP::OnFinishLoadingUser(bool isNewUser) {
    Log::Info(Format("ONFINISHLOADINGUSER newUser: {}; userId: {}", isNewUser ? "True" : "False", myUser->userId));
    const Json save = ConfigManager::DATA_GAMESAVE;
    // A save without a cache gives an empty object, so nothing is handed over.
    for (const auto& [board, score] : save.Get("leaderboardCache", Json::Object()).Members()) {
        MPLeaderboard::SetScore(ParseEnum<LeaderboardType>(board), score.ToInt(), true);
    }
    RemoveIfPresent(save, "leaderboardCache");
    if (save.ContainsKey("userStats")) UserStats::SyncMyStats();
}

std::string FirebaseMP::GeneratePlayerName() {
    // Int leaves out its upper bound, so the number has exactly seven digits, from 1000000 to
    // 9999999.
    return Format("{} {}", User::defaultPlayerName, Random::Game().Int(1'000'000, 10'000'000));
}

std::string FirebaseMP::GetRandomAvaId(bool unlimited) {
    // Unlimited draws from the avatars in the configuration; otherwise the choice is limited to
    // those listed in the player's save.
    if (unlimited) return Random::Game().Pick(ConfigManager::CONFIG_Equips["avatars"].Keys());
    return GetRandomElement(ConfigManager::DATA_GAMESAVE["avatars"]).ToString();
}

void FirebaseMP::ShowAvatar(const Ref<Image>& image, const std::string& avaId) {
    image->LoadSprite(avatarPath + avaId);
}

Task<bool> FirebaseMP::SetUserNameAva(const std::string& newName, const std::string& avaId) {
    // The local user changes at once, without waiting for the write, whose outcome reaches the
    // caller through the task.
    myUser->name = newName;
    myUser->avatarId = avaId;
    return OnlineClient::Current().Write(
        Json::Object({{myUser->Path() + "/name", newName}, {myUser->Path() + "/avaId", avaId}}));
}
