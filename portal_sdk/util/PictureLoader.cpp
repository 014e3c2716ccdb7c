/*
 * Turns PNG bytes into a bitmap shown as the loader's child, using libpng where the build has it
 * and stb_image elsewhere. Loading schedules a delayed call that decodes the bytes and signals the
 * outcome. Both decoders produce rows of 8-bit RGBA, which one shared helper packs into the
 * bitmap's pixels. A generation number makes a later load or an unload cancel a decoding that has
 * not yet run.
 */
#include "portal_sdk/util/PictureLoader.h"

#include <cstring>

#include "platform/events/Event.h"
#include "platform/time/Tween.h"

#ifdef VANDROSK_HAVE_PNG
#include <png.h>
#else
#include <limits>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STBI_MAX_DIMENSIONS 8192
#include <stb_image.h>
// The stb_image limit is a macro and has to be written as a literal above, so this stops the build
// if MAX_SIDE is changed alone.
static_assert(STBI_MAX_DIMENSIONS == portal_sdk::PictureLoader::MAX_SIDE, "one size cap for both decoders");
#endif

namespace portal_sdk {

void PictureLoader::loadBytes(std::shared_ptr<const Bytes> bytes) {
    std::uint64_t generation = ++generation_;
    auto self = std::static_pointer_cast<PictureLoader>(shared_from_this());
    std::weak_ptr<PictureLoader> weak = self;
    // The closure shares ownership of the bytes, so the caller may let go of them at once, but it
    // holds the loader only weakly.
    platform::Tween::delayedCall(
        0,
        [weak, bytes, generation] {
            if (auto loader = weak.lock()) loader->finish(bytes, generation);
        },
        weak);
}

void PictureLoader::finish(const std::shared_ptr<const Bytes>& bytes, std::uint64_t generation) {
    if (generation != generation_) return;
    // Null bytes take the same path as undecodable ones and end in IO_ERROR.
    auto data = bytes ? decode(*bytes) : nullptr;
    if (!data) {
        platform::TextEvent e(platform::TextEvent::IO_ERROR, "the bytes are no picture");
        dispatchEvent(e);
        return;
    }
    // The old picture is replaced only after the new one has decoded, so a failed load leaves the
    // earlier picture on show.
    if (content_) removeChild(content_);
    content_ = std::make_shared<platform::Bitmap>(std::move(data));
    addChild(content_);
    platform::Event e(platform::Event::COMPLETE);
    dispatchEvent(e);
}

void PictureLoader::unloadAndStop() {
    // Cancels a pending finish(), which would otherwise bring a picture back after the unload.
    ++generation_;
    if (content_) removeChild(content_);
    content_.reset();
}

namespace {
// Rows of 8-bit red, green, blue and alpha as the picture's pixels.
std::shared_ptr<platform::BitmapData> fromRgba(const unsigned char* rgba, int w, int h) {
    auto out = std::make_shared<platform::BitmapData>(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The index is widened to size_t before multiplying. In a picture 3 wide, pixel (1, 2)
            // starts at byte (2 * 3 + 1) * 4 = 28.
            const unsigned char* p = rgba + (static_cast<size_t>(y) * w + x) * 4;
            // Alpha moves from last place to the top byte: red 0x11, green 0x22, blue 0x33 and
            // alpha 0xFF become 0xFF112233.
            out->setPixel32(
                x, y,
                std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
    return out;
}
}  // namespace

#ifdef VANDROSK_HAVE_PNG
namespace {
// Read position in the bytes, handed to libpng as its I/O pointer; it must outlive all reading.
struct Reader {
    const Bytes* bytes;
    size_t at;
};
void readFromMemory(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    // png_error does not return: it jumps back to the setjmp in decode(), so the copy below never
    // runs past the end of the bytes.
    if (r->at + n > r->bytes->size()) png_error(png, "truncated");
    std::memcpy(out, r->bytes->data() + r->at, n);
    r->at += n;
}
}  // namespace

std::shared_ptr<platform::BitmapData> PictureLoader::decode(const Bytes& bytes) {
    // The size test comes first because the signature check reads 8 bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return nullptr;
    png_infop info = png_create_info_struct(png);
    std::shared_ptr<platform::BitmapData> out;
    // Everything that lives across a libpng error is made before setjmp.
    std::vector<png_byte> rows;
    std::vector<png_bytep> pointers;
    Reader reader{&bytes, 0};
    // setjmp gives 0 on the first pass. A libpng error comes back here with another value, skips
    // the block and leaves `out` null.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        // Must precede png_read_info, which applies the limits to the size in the header, before
        // any pixel memory is set aside.
        png_set_user_limits(png, MAX_SIDE, MAX_SIDE);
        png_set_read_fn(png, &reader, readFromMemory);
        png_read_info(png, info);
        // These transforms bring every colour type and depth to four 8-bit channels: palettes and
        // low-depth greys are expanded, 16-bit samples cut to 8, grey spread to RGB, and opaque
        // alpha added where there is none. The buffer below relies on exactly 4 bytes a pixel.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
        rows.resize(static_cast<size_t>(w) * h * 4);
        pointers.resize(h);
        for (png_uint_32 y = 0; y < h; ++y) pointers[y] = rows.data() + static_cast<size_t>(y) * w * 4;
        png_read_image(png, pointers.data());
        out = fromRgba(rows.data(), static_cast<int>(w), static_cast<int>(h));
    }
    // Reached on success and on error alike; info is null when its creation failed.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return out;
}
#else
// Where libpng is not there (the web build), stb_image decodes the same pictures: PNG of every
// colour type and depth, no larger than MAX_SIDE a side. Only damaged files can fare otherwise:
// stb_image does not check the checksums, and it refuses a file that lacks its end chunk.
std::shared_ptr<platform::BitmapData> PictureLoader::decode(const Bytes& bytes) {
    // stb_image takes the length as an int, so a larger size must be turned away before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return nullptr;
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
    // and is not used.
    stbi_uc* rgba = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!rgba) return nullptr;
    auto out = fromRgba(rgba, w, h);
    stbi_image_free(rgba);
    return out;
}
#endif

}  // namespace portal_sdk
