/*
 * Works out how long a sound lasts from its file. The first four bytes choose the reader: RIFF is
 * walked chunk by chunk here, OggS is handed to stb_vorbis, and anything else fails. The caller's
 * seconds is written only on success.
 */
#include "engine/audio/SoundFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace rb {

namespace {

uint32_t U32(const unsigned char* p) {
    // Reads little-endian on any host: hex 44 AC 00 00 gives 44100. The top byte is widened first,
    // since shifting it as an int could overflow.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

/** Walks the RIFF chunks for "fmt " and "data"; the length is data bytes over bytes per second. */
bool ReadWavLength(std::ifstream& in, float& seconds) {
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return false;
    uint32_t bytesPerSecond = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return false;
            bytesPerSecond = U32(fmt + 8);
            if (U16(fmt + 12) == 0) return false;
            // Skips the rest of the chunk plus the pad byte that follows an odd size: size 18
            // skips 2, and size 17 also skips 2.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The byte rate must already be known from an earlier "fmt " chunk; 176400 bytes at
            // 88200 a second then give 2 s.
            if (bytesPerSecond == 0) return false;
            seconds = static_cast<float>(size) / static_cast<float>(bytesPerSecond);
            return true;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return false;
}

bool ReadOggLength(const std::string& path, float& seconds) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
    if (!v) return false;
    seconds = stb_vorbis_stream_length_in_seconds(v);
    stb_vorbis_close(v);
    return true;
}

}  // namespace

bool ReadSoundLength(const std::string& path, float& seconds) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Zeroed so that a file shorter than four bytes matches neither tag.
    char magic[4] = {};
    in.read(magic, 4);
    in.seekg(0);
    if (std::memcmp(magic, "RIFF", 4) == 0) return ReadWavLength(in, seconds);
    if (std::memcmp(magic, "OggS", 4) == 0) return ReadOggLength(path, seconds);
    return false;
}

}  // namespace rb
