#pragma once

#include <optional>
#include <string>

namespace engine {

// Reads what the game needs to know of a sound file without playing it: its length. Works without an
// audio device, so headless runs time their sounds like a phone does.
class SoundFile {
public:
    // Seconds of audio in a WAV or Ogg Vorbis file; empty when the file cannot be read.
    static std::optional<double> Length(const std::string& file);

private:
    static std::optional<double> WavLength(const std::string& file);
    static std::optional<double> OggLength(const std::string& file);
};

}  // namespace engine
