/* vorbis-stb.cpp - the Ogg Vorbis stream layer on Windows, where Debian builds no libvorbis:
 * stb_vorbis (libstb-dev's header) decodes the file's bytes, read whole into tracked memory
 * through the file layer (music plays from a pack as from disk), and its own memory comes
 * from the tracked allocator as well. The headers are checked first, as on Linux
 * (vorbis_check.cpp). stb_vorbis reads one stream: a chain is cut at the first page of each
 * link and every link gets a decoder of its own, so that positions, sizes and seeks cover
 * the whole file as libvorbisfile's do. Links must agree on channels and rate.
 */
#include "sound/fss.h"
#include "sound/ogg_pages-internal.h"
#include "sound/vorbis_check.h"

#include "base/sys_bail.h"
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <vector>

/* The blocks stb_vorbis holds for the stream being worked on (set around every call into
 * it): some of its error paths lose blocks, so whatever is left once a stream's decoders
 * are closed, or failed to open, is freed here. */
static thread_local std::vector<void*>* fssStbLive = nullptr;

static void* fssStbAlloc(size_t size)
{
    void* block = SYS_MemGet(size ? size : 1, "stb_vorbis: block");
    if (block && fssStbLive)
        fssStbLive->push_back(block);
    return block;
}
static void fssStbForget(void* block)
{
    if (!fssStbLive)
        return;
    for (void*& live : *fssStbLive)
        if (live == block) {
            live = fssStbLive->back();
            fssStbLive->pop_back();
            return;
        }
}
static void* fssStbRealloc(void* block, size_t size)
{
    void* old = block;
    if (!SYS_MemRealloc(&block, size ? size : 1, "stb_vorbis: block"))
        return nullptr;
    if (old)
        fssStbForget(old);
    if (fssStbLive)
        fssStbLive->push_back(block);
    return block;
}
static void fssStbFree(void* block)
{
    if (!block)
        return;
    fssStbForget(block);
    SYS_MemFree(&block);
}

/* stb_vorbis calls malloc, realloc and free by name: they are the tracked allocator's here
 * (its own headers are included above, so only its code sees these). */
#define malloc(s)     fssStbAlloc(s)
#define realloc(p, s) fssStbRealloc(p, s)
#define free(p)       fssStbFree(p)
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
#undef malloc
#undef realloc
#undef free

namespace {

constexpr int kMaxLinks = 256;
constexpr long kScratchFloats = 4096; /* samples decoded at a time, as floats */

struct Link {
    stb_vorbis* decoder;
    int64_t first; /* the link's first frame in the whole file */
    int64_t frames;
};

} // namespace

/* The header's decoder state: the file's bytes and a decoder per link. */
struct OggVorbis_File {
    std::vector<void*>* live; /* stb_vorbis's blocks */
    uint8_t* bytes;
    long size;
    Link links[kMaxLinks];
    int count;
    int current;   /* the link being read */
    int64_t frame; /* position in the whole file, in frames */
    int64_t total;
    float scratch[kScratchFloats];
};

/* Where each link begins: the pages from the start, each a first page of its stream when
 * it begins a new link. A page that does not parse ends the walk (stb_vorbis reads on from
 * there as it can). stb_vorbis reads a link's three headers from the pages that follow its
 * first page whatever their CRC and stream, where the header check (as libvorbisfile)
 * leaves out a damaged page or another stream's and reads the next: so that the headers it
 * reads are those that were checked, the pages up to the end of a link's headers must be
 * whole, with a good CRC and the link's serial number. -1 when they are not, or there are
 * too many links. */
static int linkStarts(const uint8_t* p, long size, long* starts)
{
    int count = 0;
    bool afterFirst = false;
    int headers = 3; /* packets ended since the link began, up to its three headers */
    uint32_t serial = 0;
    for (long at = 0; size - at >= 27 && std::memcmp(p + at, "OggS", 4) == 0;) {
        const long segments = p[at + 26];
        if (size - at - 27 < segments)
            break;
        long body = 0;
        for (long i = 0; i < segments; i++)
            body += p[at + 27 + i];
        const long length = 27 + segments + body;
        if (size - at < length)
            break;
        /* the first pages of a link's streams (several when multiplexed) come together */
        const bool first = (p[at + 5] & 0x02) != 0;
        const bool begins = first && !afterFirst;
        if (begins || headers < 3) {
            oggp::Page page;
            if (oggp::pageAt(p + at, size - at, &page) <= 0)
                return -1;
            if (begins) {
                /* (a link that begins inside another's headers would be read as them) */
                if (count == kMaxLinks || headers < 3)
                    return -1;
                starts[count++] = at;
                headers = 0;
                serial = page.serialno();
            } else if (page.serialno() != serial) {
                return -1;
            }
            for (long i = 0; i < segments && headers < 3; i++)
                headers += p[at + 27 + i] < 255;
        }
        afterFirst = first;
        at += length;
    }
    return headers < 3 ? -1 : count;
}

/* Calls into stb_vorbis for one stream within its scope. */
class StbScope {
public:
    explicit StbScope(OggVorbis_File* vf) : previous(fssStbLive) { fssStbLive = vf->live; }
    ~StbScope() { fssStbLive = previous; }

private:
    std::vector<void*>* previous;
};

static void vorbisRelease(Vorbis_t** stream)
{
    OggVorbis_File* vf = (*stream)->vf;
    if (vf) {
        {
            const StbScope scope(vf);
            for (int i = 0; i < vf->count; i++)
                stb_vorbis_close(vf->links[i].decoder);
        }
        if (vf->live) {
            for (void* lost : *vf->live)
                SYS_MemFree(&lost);
            delete vf->live;
        }
        if (vf->bytes)
            SYS_MemFree(&vf->bytes);
        SYS_MemFree(&(*stream)->vf);
    }
    SYS_MemFree(stream);
}

/* Opens a decoder per link (`found` of them, from `starts`); false when one cannot be read
 * or the links disagree. */
static bool openLinks(OggVorbis_File* vf, const long* starts, int found, int* channels, int* rate)
{
    const StbScope scope(vf);
    for (int i = 0; i < found; i++) {
        const long end = i + 1 < found ? starts[i + 1] : vf->size;
        if (end - starts[i] > INT_MAX)
            return false;
        int error = 0;
        stb_vorbis* decoder =
            stb_vorbis_open_memory(vf->bytes + starts[i], static_cast<int>(end - starts[i]), &error, nullptr);
        if (!decoder)
            return false;
        Link& link = vf->links[vf->count++];
        link.decoder = decoder;
        const stb_vorbis_info info = stb_vorbis_get_info(decoder);
        if (i == 0) {
            *channels = info.channels;
            *rate = static_cast<int>(info.sample_rate);
        } else if (info.channels != *channels || static_cast<int>(info.sample_rate) != *rate) {
            return false;
        }
        link.first = vf->total;
        link.frames = stb_vorbis_stream_length_in_samples(decoder);
        vf->total += link.frames;
    }
    return true;
}

Vorbis_t* VorbisOpen(const char* name)
{
    errClear();
    SYS_BAIL_IF(!name, SYS_ERR_ARGUMENT, nullptr);
    Vorbis_t* stream = static_cast<Vorbis_t*>(SYS_MemGet(sizeof(Vorbis_t), "struct"));
    SYS_BAIL_IF(!stream, SYS_ERR_NO_MEMORY, nullptr);
    std::memset(stream, 0, sizeof *stream);
    stream->vf = static_cast<OggVorbis_File*>(SYS_MemGet(sizeof(OggVorbis_File), "file struct"));
    SYS_BAIL_IF_DO(!stream->vf, SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&stream));
    std::memset(stream->vf, 0, sizeof *stream->vf);
    OggVorbis_File* vf = stream->vf;
    try {
        vf->live = new std::vector<void*>();
    } catch (const std::bad_alloc&) {
        vorbisRelease(&stream);
        SYS_BAIL(SYS_ERR_NO_MEMORY, nullptr);
    }

    SYS_File_t* file = SYS_FileOpen(name, SYS_FILE_READ);
    SYS_BAIL_IF_DO(!file, SYS_ERR_NOT_FOUND, nullptr, vorbisRelease(&stream));
    /* stb_vorbis takes some damaged setup headers no better than libvorbis: every
     * stream's headers are read here first, and stb_vorbis must find the same ones */
    bool good = VorbisCheckFile(file) == 0 && SYS_FileSeek(file, 0) == 0 && file->size > 0 && file->size <= INT_MAX;
    long starts[kMaxLinks];
    int links = 0;
    if (good) {
        vf->size = file->size;
        vf->bytes = static_cast<uint8_t*>(SYS_MemGet(static_cast<size_t>(vf->size), "file bytes"));
        good = vf->bytes && SYS_FileRead(file, vf->bytes, static_cast<size_t>(vf->size)) == vf->size &&
               (links = linkStarts(vf->bytes, vf->size, starts)) > 0;
    }
    SYS_FileClose(file);
    if (!good) {
        SYS_DbgPrintf(1, "[vorbis] refused: %s (headers damaged or cut short)\n", name);
        vorbisRelease(&stream);
        SYS_BAIL(SYS_ERR_NOT_FOUND, nullptr);
    }
    int channels = 0, rate = 0;
    SYS_BAIL_IF_DO(!openLinks(vf, starts, links, &channels, &rate) || channels <= 0 || rate <= 0 ||
                       vf->total > LONG_MAX / 2 / channels,
                   SYS_ERR_NOT_FOUND, nullptr, vorbisRelease(&stream));
    stream->channels = channels;
    stream->rate = rate;
    stream->length = static_cast<long>(vf->total) * channels * 2;

    SYS_DbgPrintf(1, "[vorbis] stream: %s\n", name);
    SYS_DbgPrintf(1, "[vorbis]  - channels: %d\n", stream->channels);
    SYS_DbgPrintf(1, "[vorbis]  - rate: %dHz\n", stream->rate);
    SYS_DbgPrintf(1, "[vorbis]  - size: %ld bytes\n", stream->length);
    return stream;
}

int VorbisClose(Vorbis_t* stream)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    vorbisRelease(&stream);
    return 0;
}

/* Samples as 16 bits, rounded and clamped as libvorbisfile does. stb_vorbis's own
 * conversion overflows an int on samples far outside [-1, 1], which a damaged packet can
 * decode to. */
static void toPcm16(const float* in, int16_t* out, long count)
{
    for (long i = 0; i < count; i++) {
        const float v = in[i] * 32768.0f;
        out[i] = v >= 32767.0f    ? int16_t{32767}
                 : v <= -32768.0f ? int16_t{-32768}
                 : v == v         ? static_cast<int16_t>(std::lrint(v))
                                  : int16_t{0};
    }
}

/* Whole frames decoded into `out` (room for `frames`), from the current link on; 0 at the
 * end of the file. A link gives no more than its stated length. */
static long readFrames(Vorbis_t* stream, int16_t* out, long frames)
{
    OggVorbis_File* vf = stream->vf;
    const StbScope scope(vf);
    while (vf->current < vf->count) {
        Link& link = vf->links[vf->current];
        const int64_t left = link.first + link.frames - vf->frame;
        if (left > 0) {
            long ask = frames < left ? frames : static_cast<long>(left);
            const long cap = kScratchFloats / stream->channels;
            if (ask > cap)
                ask = cap;
            const int got = stb_vorbis_get_samples_float_interleaved(link.decoder, stream->channels, vf->scratch,
                                                                     static_cast<int>(ask * stream->channels));
            if (got > 0) {
                toPcm16(vf->scratch, out, got * static_cast<long>(stream->channels));
                vf->frame += got;
                return got;
            }
        }
        /* this link is over (or ended short of its length): on to the next */
        if (++vf->current < vf->count) {
            vf->frame = vf->links[vf->current].first;
            stb_vorbis_seek_start(vf->links[vf->current].decoder);
        }
    }
    return 0;
}

long VorbisRead(Vorbis_t* stream, void* buffer, long length)
{
    SYS_BAIL_IF(!stream || !buffer, SYS_ERR_ARGUMENT, -1);
    const long frameBytes = stream->channels * 2L;
    if (length < frameBytes)
        return 0;
    return readFrames(stream, static_cast<int16_t*>(buffer), length / frameBytes) * frameBytes;
}

void* VorbisDecodeAll(Vorbis_t* stream, long* bytes)
{
    if (bytes)
        *bytes = 0;
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, nullptr);
    /* the length is each link's last granule position, taken as stated: decoding stops
     * there at the latest, and the buffer is trimmed to what came */
    const long want = stream->length;
    if (want <= 0)
        return nullptr;
    char* buffer = static_cast<char*>(SYS_MemGet(static_cast<size_t>(want), "buffer"));
    SYS_BAIL_IF(!buffer, SYS_ERR_NO_MEMORY, nullptr);
    long used = 0;
    for (long got; used < want && (got = VorbisRead(stream, buffer + used, want - used)) > 0;)
        used += got;
    if (used == 0) {
        SYS_MemFree(&buffer);
        return nullptr;
    }
    if (used < want)
        SYS_MemRealloc(&buffer, static_cast<size_t>(used), "buffer");
    if (bytes)
        *bytes = used;
    return buffer;
}

long VorbisTell(Vorbis_t* stream)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    return static_cast<long>(stream->vf->frame) * stream->channels * 2;
}

double VorbisTimeTell(Vorbis_t* stream)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    return static_cast<double>(stream->vf->frame) / stream->rate;
}

long VorbisSize(Vorbis_t* stream)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    return static_cast<long>(stream->vf->total) * stream->channels * 2;
}

/* To that frame of the whole file; -1 outside [0, total], the position unchanged. */
static int seekFrame(Vorbis_t* stream, int64_t frame)
{
    OggVorbis_File* vf = stream->vf;
    const StbScope scope(vf);
    if (frame < 0 || frame > vf->total)
        return -1;
    int i = 0;
    while (i + 1 < vf->count && frame >= vf->links[i].first + vf->links[i].frames)
        i++;
    Link& link = vf->links[i];
    const int64_t within = frame - link.first;
    if (within >= link.frames) {
        /* the very end: nothing left to decode */
        vf->current = vf->count;
        vf->frame = frame;
        return 0;
    }
    const int ok = within == 0 ? stb_vorbis_seek_start(link.decoder)
                               : stb_vorbis_seek(link.decoder, static_cast<unsigned int>(within));
    if (!ok)
        return -1;
    vf->current = i;
    vf->frame = frame;
    return 0;
}

int VorbisSeek(Vorbis_t* stream, long bytes)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    return seekFrame(stream, bytes / stream->channels / 2);
}

int VorbisTimeSeek(Vorbis_t* stream, long milliseconds)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    if (milliseconds < 0)
        return -1;
    /* libvorbisfile's time seek lands on the frame at or before the time */
    return seekFrame(stream, static_cast<int64_t>(milliseconds) * stream->rate / 1000);
}
