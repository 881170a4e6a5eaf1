#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The loudspeaker. Until a host opens it every call does nothing, and sounds keep time in silence.
/// Short sounds are decoded once and kept; long ones are streamed from their file.
class AudioDevice {
public:
    /// Names one playing sound. A voice that has ended, or kNoVoice, may still be passed to any call.
    using VoiceId = uint64_t;
    static constexpr VoiceId kNoVoice = 0;
    static constexpr int kLoopbackRate = 44100;

    struct VoiceSettings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        /// When voices run out, the highest number gives way.
        int priority = 0;

        bool operator==(const VoiceSettings&) const = default;
    };

    /// Opens the default output; false when there is none. Whatever plays, the output stays under -1 dB of full scale.
    static bool Open();
    /// Opens an output that is heard only through Listen, with the same limit.
    static bool OpenLoopback();
    static void Close();
    static bool IsOpen();
    /// Holds all sound where it is, for while the frame loop sleeps.
    static void SetSuspended(bool suspended);
    /// Mixes the next `seconds` of a loopback output, as interleaved stereo.
    static std::vector<float> Listen(float seconds);

    static VoiceId Start(const std::string& file, float fromSeconds, const VoiceSettings& settings);
    /// Decodes a short sound now, as its first start would, so that a start on a busy frame finds it decoded.
    static void DecodeAhead(const std::string& file);
    /// Applies the settings and keeps a streamed voice fed; to be called every frame.
    static void Update(VoiceId voice, const VoiceSettings& settings);
    static void Stop(VoiceId voice);
    /// Lets the voice go: it falls silent over `seconds` of real time and then stops, with no caller to update it.
    static void FadeOut(VoiceId voice, float seconds);
    /// Moves the fades on; to be called every frame.
    static void AdvanceFades(float realSeconds);
};
