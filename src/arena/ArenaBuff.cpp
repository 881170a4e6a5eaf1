/*
 * Makes buffs from the item configuration and converts them to and from JSON, with end times in
 * server time.
 */
#include "arena/ArenaBuff.h"

#include "arena/FirebaseMP.h"

ArenaBuff ArenaBuff::CreateBuff(std::string_view buffId) {
    const Json item = FirebaseMP::arenaItemConfig[buffId];
    const int minutes = item["duration"].ToInt();
    // Ticks 0 means no time limit. An item of 10 minutes with a buffTimeMult of 2 ends 20 minutes
    // from now.
    const DateTime end =
        minutes < 1 ? DateTime() : FirebaseMP::GetServerTime().AddMinutes(FirebaseMP::buffTimeMult * minutes);
    return {end, item["times"].ToInt()};
}

ArenaBuff& ArenaBuff::FromJson(const Json& jData) {
    // A missing key leaves its field alone, so a limit that ToDictionary omitted comes back as the
    // default in a new buff.
    if (jData.ContainsKey("end")) endTime = DateTime(jData["end"].ToLong());
    if (jData.ContainsKey("times")) timesLeft = jData["times"].ToInt();
    return *this;
}

Json ArenaBuff::ToDictionary() const {
    const Json dictionary = Json::Object();
    if (endTime > DateTime()) dictionary.Set("end", endTime.Ticks());
    if (timesLeft >= 0) dictionary.Set("times", timesLeft);
    return dictionary;
}

TimeSpan ArenaBuff::TimeLeft() const { return endTime - FirebaseMP::GetServerTime(); }

float ArenaBuff::ShareLeft(std::string_view buffId) const {
    const float minutes = FirebaseMP::arenaItemConfig.Get(buffId).Get("duration", 0).ToFloat();
    return minutes == 0 ? 0 : static_cast<float>(TimeLeft().TotalMinutes()) / minutes;
}
