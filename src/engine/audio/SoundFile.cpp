/*
 * Works out a sound's length in seconds from its file, choosing the reader by file extension. WAV
 * files are loaded through SDL and measured by size; Ogg files are read whole into memory and only
 * their page headers and first packet are examined.
 */
#include "engine/audio/SoundFile.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

// The comparison is case sensitive, so "a.OGG" is read as a WAV.
bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

uint64_t ReadLittleEndian(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    // Starts from the last, most significant byte: 44 AC 00 00 in hex becomes 0xAC44, or 44100.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

std::optional<double> SoundFile::Length(const std::string& file) {
    return EndsWith(file, ".ogg") ? OggLength(file) : WavLength(file);
}

std::optional<double> SoundFile::WavLength(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return std::nullopt;
    SDL_FreeWAV(buffer);
    // One frame holds a sample for each channel. 16-bit stereo takes 4 bytes, so 176400 bytes at
    // 44100 Hz last 1 second.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (spec.freq <= 0 || frameBytes <= 0) return std::nullopt;
    return static_cast<double>(bytes) / frameBytes / spec.freq;
}

// The identification header of the first page gives the sample rate; the granule position of the last
// page is the number of samples.
std::optional<double> SoundFile::OggLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr size_t kPageHeader = 27;
    if (data.size() < kPageHeader || std::memcmp(data.data(), "OggS", 4) != 0) return std::nullopt;
    // Byte 26 counts the entries of the segment table, one byte each, which lies between the page
    // header and the packet.
    const size_t packet = kPageHeader + data[26];
    if (data.size() < packet + 16 || data[packet] != 1 || std::memcmp(&data[packet + 1], "vorbis", 6) != 0)
        return std::nullopt;
    const uint64_t rate = ReadLittleEndian(&data[packet + 12], 4);
    // Scans backwards for the last page, starting where a full header still fits. The test runs
    // before the decrement, so the unsigned index reaches 0 without wrapping.
    for (size_t i = data.size() - kPageHeader + 1; i-- > 0;) {
        if (std::memcmp(&data[i], "OggS", 4) != 0) continue;
        const auto granule = static_cast<int64_t>(ReadLittleEndian(&data[i + 6], 8));
        if (rate == 0 || granule < 0) return std::nullopt;
        return static_cast<double>(granule) / static_cast<double>(rate);
    }
    return std::nullopt;
}

}  // namespace engine
