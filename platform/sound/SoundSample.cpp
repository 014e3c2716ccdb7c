/*
 * Decodes the bytes of a WAV file into interleaved floats by walking its chunks in order. The
 * format chunk fills local variables that the data chunk then relies on, so the format must come
 * first. The first data chunk ends the walk and yields the sample; each rejection goes through one
 * helper that stores the reason.
 */
#include "platform/sound/SoundSample.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Puts the first byte lowest whatever the machine's byte order: 44 AC 00 00 gives 44100. The
// caller must have checked that the bytes exist.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

std::optional<SoundSample> fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::optional<SoundSample> SoundSample::fromWav(const std::string& b, std::string* error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return fail(error, "not a RIFF WAVE file");
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees that body lies within the file, so this subtraction cannot
        // wrap, while body + size could with a 32-bit size_t.
        if (size > b.size() - body) return fail(error, "a chunk runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16) return fail(error, "format chunk too short");
            format = static_cast<int>(le(b, body, 2));
            channels = static_cast<int>(le(b, body + 2, 2));
            rate = le(b, body + 4, 4);
            bits = static_cast<int>(le(b, body + 14, 2));
            if (format == 0xFFFE && size >= 26) format = static_cast<int>(le(b, body + 24, 2));  // extensible
        } else if (id == "data") {
            if (channels < 1 || channels > 2 || rate < 1000 || rate > 192000)
                return fail(error, "missing or unsupported format (mono or stereo, 1 to 192 kHz)");
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool flt = format == 3 && bits == 32;
            if (!pcm && !flt) return fail(error, "unsupported sample format");
            const int bytes = bits / 8;
            SoundSample s;
            s.rate = static_cast<int>(rate);
            s.channels = channels;
            // Rounds down to whole frames: 11 bytes of 16-bit stereo hold 5 values, of which 4 are
            // kept.
            const std::size_t count = size / bytes / channels * channels;
            s.data.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t p = body + i * bytes;
                float v;
                if (flt) {
                    const std::uint32_t u = le(b, p, 4);
                    std::memcpy(&v, &u, 4);
                } else if (bytes == 1) {
                    // 8-bit samples are unsigned with silence at 128, so 0 gives -1 and 255 about
                    // 0.99.
                    v = (static_cast<int>(static_cast<unsigned char>(b[p])) - 128) / 128.0f;
                } else {
                    // Sign-extend the little-endian value from its top byte.
                    const std::uint32_t u = le(b, p, bytes) << (32 - bits);
                    // The value sits in the top bits, so one divisor suits 16, 24 and 32 bits:
                    // 16-bit 0x8000 becomes 0x80000000 and gives -1.
                    v = static_cast<float>(static_cast<std::int32_t>(u) / 2147483648.0);
                }
                s.data.push_back(v);
            }
            return s;
        }
        // Chunks are padded to an even length: a 5-byte body is followed by one byte to skip.
        at = body + size + (size & 1);
    }
    return fail(error, "no data chunk");
}

}  // namespace platform
