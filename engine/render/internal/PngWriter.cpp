/*
 * Encodes a texture as PNG into a string through a custom SDL stream, then writes that string to
 * disk in one atomic step. An encoding failure therefore never reaches the target file. The stream
 * callbacks share one Sink, which lives on WritePng's stack and is reached through the stream's
 * data1 pointer.
 */
#include "engine/render/internal/PngWriter.h"

#include "engine/io/AtomicFile.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <vector>

namespace bb::internal {

namespace {
// An SDL_RWops that appends to a string, so the PNG is encoded in memory.
struct Sink {
    std::string bytes;
    // Kept apart from the string's length, since a seek can move it back over written bytes.
    Sint64 position = 0;
};

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<Sink*>(rw->hidden.unknown.data1);
    const size_t n = size * count;
    const auto end = static_cast<std::size_t>(sink->position) + n;
    // Grows only when the write passes the end; a gap left by a seek is filled with zeros. With 8
    // bytes held, 4 bytes written at position 10 give a length of 14.
    if (sink->bytes.size() < end) sink->bytes.resize(end);
    std::memcpy(sink->bytes.data() + sink->position, data, n);
    sink->position = static_cast<Sint64>(end);
    // SDL expects the number of objects written, not bytes.
    return count;
}

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* sink = static_cast<Sink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? sink->position
                                          : static_cast<Sint64>(sink->bytes.size());
    // A target before the start is refused and leaves the position as it was; one past the end is
    // allowed.
    if (base + offset < 0) return -1;
    sink->position = base + offset;
    return sink->position;
}

Sint64 SinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<Sink*>(rw->hidden.unknown.data1)->bytes.size());
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

int SinkClose(SDL_RWops* rw) {
    // Frees the stream alone: the Sink belongs to WritePng, which still needs its bytes.
    SDL_FreeRW(rw);
    return 0;
}
} // namespace

bool WritePng(const Texture& image, const std::filesystem::path& file, std::string& error) {
    // Screenshots are opaque whatever the alpha the frame happened to keep.
    std::vector<std::uint32_t> pixels(
        image.pixels(), image.pixels() + static_cast<std::size_t>(image.width()) * image.height());
    for (std::uint32_t& p : pixels)
        p |= 0xFF000000u;
    // The surface borrows this memory instead of copying it, so the vector must outlive the
    // surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), image.width(), image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot wrap the pixels: ") + SDL_GetError();
        return false;
    }
    Sink sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        error = "out of memory";
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    rw->write = SinkWrite;
    rw->seek = SinkSeek;
    rw->size = SinkSize;
    rw->read = SinkRead;
    rw->close = SinkClose;
    // The final 1 makes SDL_image close the stream through SinkClose, so rw must not be used or
    // freed afterwards.
    const int rc = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (rc != 0) {
        error = std::string("cannot encode the PNG: ") + IMG_GetError();
        return false;
    }
    const WriteResult written = WriteFileAtomic(file, sink.bytes);
    if (!written.ok) error = written.error;
    return written.ok;
}

} // namespace bb::internal
