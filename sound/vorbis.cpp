/* vorbis.cpp - the Ogg Vorbis stream layer of the sound system: a thin wrapper over
 * libvorbisfile whose file callbacks go through the framework's file layer, so that a
 * stream reads the same from disk, a mounted directory or a pack entry. The headers of
 * every stream in a file are checked (vorbis_check.cpp) before libvorbisfile opens it.
 */
#include "sound/fss.h"
#include "sound/vorbis_check.h"

#include "base/sys_bail.h"
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

#include <vorbis/vorbisfile.h>

#include <cerrno>
#include <climits>
#include <cstdio>

/* ---- file callbacks over the file layer ---- */

static size_t vorbisCbRead(void* ptr, size_t size, size_t count, void* handle)
{
    if (size == 0 || count == 0)
        return 0;
    if (count > SIZE_MAX / size)
        count = SIZE_MAX / size;
    long got = SYS_FileRead(static_cast<SYS_File_t*>(handle), ptr, size * count);
    if (got < 0) {
        /* vorbisfile tells a read error from the end of the file by errno */
        errno = EIO;
        return 0;
    }
    return static_cast<size_t>(got);
}

static int vorbisCbSeek(void* handle, ogg_int64_t offset, int whence)
{
    SYS_File_t* file = static_cast<SYS_File_t*>(handle);
    ogg_int64_t base;
    switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = SYS_FileTell(file); break;
    case SEEK_END: base = file->size; break;
    default: return -1;
    }
    if (base < 0)
        return -1;
    if ((offset > 0 && base > LONG_MAX - offset) || base + offset < 0)
        return -1;
    return SYS_FileSeek(file, static_cast<long>(base + offset)) == 0 ? 0 : -1;
}

static int vorbisCbClose(void* handle)
{
    SYS_FileClose(static_cast<SYS_File_t*>(handle));
    return 0;
}

static long vorbisCbTell(void* handle)
{
    return SYS_FileTell(static_cast<SYS_File_t*>(handle));
}

static const ov_callbacks vorbisCallbacks = {vorbisCbRead, vorbisCbSeek, vorbisCbClose, vorbisCbTell};

/* ---- stream operations ---- */

static void vorbisRelease(Vorbis_t** stream)
{
    SYS_MemFree(&(*stream)->vf);
    SYS_MemFree(stream);
}

Vorbis_t* VorbisOpen(const char* name)
{
    errClear();
    SYS_BAIL_IF(!name, SYS_ERR_ARGUMENT, nullptr);
    Vorbis_t* stream = static_cast<Vorbis_t*>(SYS_MemGet(sizeof(Vorbis_t), "struct"));
    SYS_BAIL_IF(!stream, SYS_ERR_NO_MEMORY, nullptr);
    stream->vf = static_cast<OggVorbis_File*>(SYS_MemGet(sizeof(OggVorbis_File), "file struct"));
    SYS_BAIL_IF_DO(!stream->vf, SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&stream));

    stream->file = SYS_FileOpen(name, SYS_FILE_READ);
    SYS_BAIL_IF_DO(!stream->file, SYS_ERR_NOT_FOUND, nullptr, vorbisRelease(&stream));
    /* libvorbis takes some damaged setup headers that stop the decoder later (a division
     * by zero, an endless loop): every stream's headers are read here first */
    if (VorbisCheckFile(stream->file) != 0 || SYS_FileSeek(stream->file, 0) != 0) {
        SYS_DbgPrintf(1, "[vorbis] refused: %s (headers damaged or cut short)\n", name);
        SYS_FileClose(stream->file);
        vorbisRelease(&stream);
        SYS_BAIL(SYS_ERR_NOT_FOUND, nullptr);
    }
    if (ov_open_callbacks(stream->file, stream->vf, nullptr, 0, vorbisCallbacks) < 0) {
        /* a failed open leaves the data source to its owner */
        SYS_FileClose(stream->file);
        vorbisRelease(&stream);
        SYS_BAIL(SYS_ERR_NOT_FOUND, nullptr);
    }

    vorbis_info* info = ov_info(stream->vf, -1);
    ogg_int64_t samples = ov_pcm_total(stream->vf, -1);
    SYS_BAIL_IF_DO(!info || info->channels <= 0 || info->rate <= 0 || samples < 0 ||
                       samples > LONG_MAX / 2 / info->channels,
                   SYS_ERR_NOT_FOUND, nullptr, ov_clear(stream->vf);
                   vorbisRelease(&stream));
    /* libvorbisfile 1.3.7 leaves a chain positioned in its second link after the open:
     * back to the first sample */
    SYS_BAIL_IF_DO(ov_streams(stream->vf) > 1 && ov_pcm_seek(stream->vf, 0) != 0, SYS_ERR_NOT_FOUND, nullptr,
                   ov_clear(stream->vf);
                   vorbisRelease(&stream));
    stream->channels = info->channels;
    stream->rate = static_cast<int>(info->rate);
    stream->length = static_cast<long>(samples) * stream->channels * 2;

    SYS_DbgPrintf(1, "[vorbis] stream: %s\n", name);
    SYS_DbgPrintf(1, "[vorbis]  - channels: %d\n", stream->channels);
    SYS_DbgPrintf(1, "[vorbis]  - rate: %dHz\n", stream->rate);
    SYS_DbgPrintf(1, "[vorbis]  - size: %ld bytes\n", stream->length);
    return stream;
}

int VorbisClose(Vorbis_t* stream)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    ov_clear(stream->vf); /* closes the file through the close callback */
    vorbisRelease(&stream);
    return 0;
}

long VorbisRead(Vorbis_t* stream, void* buffer, long length)
{
    SYS_BAIL_IF(!stream || !buffer, SYS_ERR_ARGUMENT, -1);
    if (length <= 0)
        return 0;
    int ask = length > INT_MAX ? INT_MAX : static_cast<int>(length);
    return ov_read(stream->vf, static_cast<char*>(buffer), ask, 0, 2, 1, nullptr);
}

void* VorbisDecodeAll(Vorbis_t* stream, long* bytes)
{
    if (bytes)
        *bytes = 0;
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, nullptr);
    /* The length comes from the last page's granule position, which a damaged file can
     * state as anything: the buffer grows with the data actually decoded and stops at
     * the stated length. */
    const long want = stream->length;
    const long first = 1L << 20;
    long cap = want < first ? want : first;
    if (cap <= 0)
        return nullptr;
    char* buffer = static_cast<char*>(SYS_MemGet(static_cast<size_t>(cap), "buffer"));
    SYS_BAIL_IF(!buffer, SYS_ERR_NO_MEMORY, nullptr);
    long used = 0;
    int holes = 0;
    for (;;) {
        if (used == cap) {
            if (cap >= want)
                break;
            long grown = cap > want / 2 ? want : cap * 2;
            SYS_BAIL_IF_DO(!SYS_MemRealloc(&buffer, static_cast<size_t>(grown), "buffer"), SYS_ERR_NO_MEMORY, nullptr,
                           SYS_MemFree(&buffer));
            cap = grown;
        }
        long room = cap - used;
        long got = ov_read(stream->vf, buffer + used, static_cast<int>(room < 8192 ? room : 8192), 0, 2, 1, nullptr);
        /* a gap in the data: decoding goes on after it (each gap consumes input) */
        if (got == OV_HOLE && ++holes < 1024)
            continue;
        if (got <= 0)
            break;
        holes = 0;
        used += got;
    }
    if (used == 0) {
        SYS_MemFree(&buffer);
        return nullptr;
    }
    if (bytes)
        *bytes = used;
    return buffer;
}

long VorbisTell(Vorbis_t* stream)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    ogg_int64_t samples = ov_pcm_tell(stream->vf);
    if (samples < 0)
        return -1;
    return static_cast<long>(samples) * stream->channels * 2;
}

double VorbisTimeTell(Vorbis_t* stream)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    return ov_time_tell(stream->vf);
}

long VorbisSize(Vorbis_t* stream)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    ogg_int64_t samples = ov_pcm_total(stream->vf, -1);
    if (samples < 0)
        return -1;
    return static_cast<long>(samples) * stream->channels * 2;
}

int VorbisSeek(Vorbis_t* stream, long bytes)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    return ov_pcm_seek(stream->vf, bytes / stream->channels / 2) == 0 ? 0 : -1;
}

int VorbisTimeSeek(Vorbis_t* stream, long milliseconds)
{
    SYS_BAIL_IF(!stream, SYS_ERR_ARGUMENT, -1);
    return ov_time_seek(stream->vf, static_cast<double>(milliseconds) / 1000.0) == 0 ? 0 : -1;
}
