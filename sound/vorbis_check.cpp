/* vorbis_check.cpp - the headers of every Vorbis stream in an Ogg file, checked before
 * the decoder sees the file (see vorbis_check.h). Pages and packets come from our own Ogg
 * framing (ogg_pages-internal.h), which behaves as libogg's; the setup header is read
 * field by field as the Vorbis I format lays it out, refusing what libvorbis 1.3.7
 * refuses and, besides, what it takes but cannot decode safely.
 */
#include "sound/vorbis_check.h"

#include "sound/ogg_pages-internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

int ilog(long value)
{
    int bits = 0;
    for (; value > 0; value >>= 1)
        bits++;
    return bits;
}

/* Bits of a packet, least significant first. A read past the end marks the reader bad
 * and gives 0. 64-bit counts: a 32-bit field times 8 bits does not fit a Windows long. */
class Bits {
public:
    Bits(const uint8_t* data, long length) : buffer(data, length), storage(length) {}
    int64_t read(int bits)
    {
        if (bits == 0 || bad)
            return 0;
        const int64_t value = buffer.read(bits);
        if (value < 0) {
            bad = true;
            return 0;
        }
        return value;
    }
    int64_t left() const { return bad ? 0 : static_cast<int64_t>(storage) * 8 - buffer.position(); }
    void skip(int64_t bits)
    {
        if (bits > left()) {
            bad = true;
            return;
        }
        if (bits > 0)
            buffer.advance(bits);
    }
    bool bad = false;

private:
    oggp::BitReader buffer;
    long storage;
};

/* The codewords libvorbis gives the entries of a codebook, as lengths come in entry order
 * (each takes the leftmost free node of its depth). When its lengths overfill the tree or
 * leave it incomplete (but for one lone entry of length 1) libvorbis fails to ready its
 * decoder, and 1.3.7 then retries with the failed codebook zeroed: dimension 0 again. */
class CodeTree {
public:
    bool add(int length)
    {
        uint32_t entry = marker[length];
        if (length < 32 && (entry >> length))
            return false;
        used++;
        for (int j = length; j > 0; j--) {
            if (marker[j] & 1) {
                marker[j] = j == 1 ? marker[1] + 1 : marker[j - 1] << 1;
                break;
            }
            marker[j]++;
        }
        for (int j = length + 1; j < 33 && (marker[j] >> 1) == entry; j++) {
            entry = marker[j];
            marker[j] = marker[j - 1] << 1;
        }
        return true;
    }
    bool complete() const
    {
        if (used == 1 && marker[2] == 2)
            return true;
        for (int i = 1; i < 33; i++)
            if (marker[i] & (0xffffffffu >> (32 - i)))
                return false;
        return true;
    }
    long used = 0;

private:
    uint32_t marker[33] = {};
};

/* libvorbis sorts the codewords of a codebook on the stack of the decoding thread, 12
 * bytes for each used entry: a few bytes of setup header could ask for millions. The
 * books of real encoders hold a few thousand at most. */
constexpr long kMaxUsedEntries = 1L << 16;

struct Book {
    long dim = 0;
    long entries = 0;
    long maptype = 0;
};

/* Whether r^dim <= entries, without overflow. */
bool powerFits(long r, long dim, long entries)
{
    long acc = 1;
    for (long i = 0; i < dim && acc != 0; i++) {
        if (r != 0 && acc > entries / r)
            return false;
        acc *= r;
    }
    return acc <= entries;
}

/* Values of a lattice (map type 1) codebook: the greatest r with r^dim <= entries, found
 * by bounded steps from a floating-point guess (dim >= 1). */
long latticeValues(long entries, long dim)
{
    long r = static_cast<long>(std::floor(std::pow(static_cast<double>(entries), 1.0 / static_cast<double>(dim))));
    r = std::clamp(r, 0L, entries);
    while (r > 0 && !powerFits(r, dim, entries))
        r--;
    while (powerFits(r + 1, dim, entries))
        r++;
    return r;
}

bool readBook(Bits& in, Book& book)
{
    if (in.read(24) != 0x564342)
        return false;
    book.dim = in.read(16);
    book.entries = in.read(24);
    /* Every use of a codebook steps through the output dim values at a time: libvorbis
     * divides by it (residue 0) and loops on it (lattice set-up), and takes 0. */
    if (in.bad || book.dim < 1 || ilog(book.dim) + ilog(book.entries) > 24)
        return false;
    CodeTree tree;
    if (in.read(1) == 0) {
        const bool sparse = in.read(1) != 0;
        if (book.entries * (sparse ? 1 : 5) > in.left())
            return false;
        for (long i = 0; i < book.entries && !in.bad; i++)
            if ((!sparse || in.read(1)) && !tree.add(static_cast<int>(in.read(5)) + 1))
                return false;
    } else {
        long length = in.read(5) + 1;
        if (book.entries > kMaxUsedEntries)
            return false;
        for (long i = 0; i < book.entries; length++) {
            const long count = in.read(ilog(book.entries - i));
            if (in.bad || length > 32 || count > book.entries - i || (count > 0 && ((count - 1) >> (length - 1)) > 1))
                return false;
            for (long k = 0; k < count; k++)
                if (!tree.add(static_cast<int>(length)))
                    return false;
            i += count;
        }
    }
    if (in.bad || tree.used > kMaxUsedEntries || !tree.complete())
        return false;
    book.maptype = in.read(4);
    if (book.maptype == 0 || in.bad)
        return !in.bad;
    if (book.maptype > 2)
        return false;
    in.read(32); /* minimum */
    in.read(32); /* delta */
    const long quantBits = in.read(4) + 1;
    in.read(1); /* sequence flag */
    if (in.bad)
        return false;
    const long values = book.maptype == 1 ? latticeValues(book.entries, book.dim) : book.entries * book.dim;
    /* the values must be there: their count is checked against the packet, not trusted */
    in.skip(values * quantBits);
    return !in.bad;
}

bool readFloor0(Bits& in, const Book* books, long bookCount)
{
    const long order = in.read(8);
    const long rate = in.read(16);
    const long barkSize = in.read(16);
    in.read(6); /* amplitude bits */
    in.read(8); /* amplitude offset */
    const long count = in.read(4) + 1;
    if (order < 1 || rate < 1 || barkSize < 1)
        return false;
    for (long i = 0; i < count; i++) {
        const long book = in.read(8);
        /* the line spectral pairs are read as vectors: a value mapping is needed */
        if (book >= bookCount || books[book].maptype == 0)
            return false;
    }
    return !in.bad;
}

bool readFloor1(Bits& in, long bookCount)
{
    const long partitions = in.read(5);
    long partitionClass[32];
    long classes = 0;
    for (long i = 0; i < partitions; i++) {
        partitionClass[i] = in.read(4);
        classes = std::max(classes, partitionClass[i] + 1);
    }
    long classDim[16];
    for (long c = 0; c < classes; c++) {
        classDim[c] = in.read(3) + 1;
        const long subclassBits = in.read(2);
        if (subclassBits && in.read(8) >= bookCount)
            return false;
        for (long k = 0; k < (1L << subclassBits); k++)
            if (in.read(8) - 1 >= bookCount)
                return false;
    }
    in.read(2); /* multiplier */
    const long rangeBits = in.read(4);
    long x[65] = {0, 1L << rangeBits};
    long count = 2;
    for (long i = 0; i < partitions; i++) {
        const long end = count + classDim[partitionClass[i]];
        if (end > 65)
            return false;
        for (; count < end; count++)
            x[count] = in.read(static_cast<int>(rangeBits));
    }
    if (in.bad)
        return false;
    /* two equal positions would make a segment of no width */
    std::sort(x, x + count);
    return std::adjacent_find(x, x + count) == x + count;
}

bool readResidue(Bits& in, const Book* books, long bookCount)
{
    in.read(24); /* begin */
    in.read(24); /* end */
    const long partitionSize = in.read(24) + 1;
    const long classifications = in.read(6) + 1;
    const long classbook = in.read(8);
    long cascade[64];
    for (long i = 0; i < classifications; i++) {
        const long low = in.read(3);
        cascade[i] = in.read(1) ? in.read(5) << 3 | low : low;
    }
    if (in.bad || classbook >= bookCount)
        return false;
    /* one classbook entry names dim partitions' classes: every combination needs one */
    long words = 1;
    for (long i = 0; i < books[classbook].dim; i++) {
        words *= classifications;
        if (words > books[classbook].entries)
            return false;
    }
    for (long i = 0; i < classifications; i++)
        for (int pass = 0; pass < 8; pass++) {
            if (!(cascade[i] & (1L << pass)))
                continue;
            const long book = in.read(8);
            if (in.bad || book >= bookCount)
                return false;
            /* A partition is decoded as partitionSize / dim vectors of dim values: the
             * decoder divides by dim and assumes whole vectors fit (which also holds
             * dim <= partitionSize). Residue values need a value mapping. */
            if (books[book].maptype == 0 || partitionSize % books[book].dim != 0)
                return false;
        }
    return true;
}

bool readMapping(Bits& in, long channels, long floors, long residues)
{
    if (in.read(16) != 0)
        return false;
    const long submaps = in.read(1) ? in.read(4) + 1 : 1;
    if (in.read(1)) {
        const long steps = in.read(8) + 1;
        const int bits = ilog(channels - 1);
        for (long i = 0; i < steps; i++) {
            const long magnitude = in.read(bits);
            const long angle = in.read(bits);
            if (magnitude == angle || magnitude >= channels || angle >= channels)
                return false;
        }
    }
    if (in.read(2) != 0)
        return false;
    if (submaps > 1)
        for (long i = 0; i < channels; i++)
            if (in.read(4) >= submaps)
                return false;
    for (long i = 0; i < submaps; i++) {
        in.read(8); /* time configuration, unused */
        if (in.read(8) >= floors || in.read(8) >= residues)
            return false;
    }
    return !in.bad;
}

/* The setup header (the third packet of a stream, whole) of a stream of the given channel
 * count: true when it is well formed and safe to decode. */
bool setupIsSafe(const uint8_t* packet, long length, long channels)
{
    if (length < 7 || packet[0] != 5 || std::memcmp(packet + 1, "vorbis", 6) != 0)
        return false;
    Bits in(packet + 7, length - 7);
    const long bookCount = in.read(8) + 1;
    Book books[256];
    for (long i = 0; i < bookCount; i++)
        if (!readBook(in, books[i]))
            return false;
    const long times = in.read(6) + 1; /* placeholders, each 0 */
    for (long i = 0; i < times; i++)
        if (in.read(16) != 0)
            return false;
    const long floors = in.read(6) + 1;
    for (long i = 0; i < floors; i++) {
        const long type = in.read(16);
        if (type == 0 ? !readFloor0(in, books, bookCount) : type != 1 || !readFloor1(in, bookCount))
            return false;
    }
    const long residues = in.read(6) + 1;
    for (long i = 0; i < residues; i++)
        if (in.read(16) > 2 || !readResidue(in, books, bookCount))
            return false;
    const long mappings = in.read(6) + 1;
    for (long i = 0; i < mappings; i++)
        if (!readMapping(in, channels, floors, residues))
            return false;
    const long modes = in.read(6) + 1;
    for (long i = 0; i < modes; i++) {
        in.read(1); /* block flag */
        if (in.read(16) != 0 || in.read(16) != 0 || in.read(8) >= mappings)
            return false;
    }
    return in.read(1) == 1 && !in.bad;
}

long le32(const uint8_t* p)
{
    return static_cast<long>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

/* Channel count of an identification header libvorbis takes, else 0. */
long idChannels(const oggp::Packet& op)
{
    const uint8_t* p = op.packet;
    if (op.bytes < 30 || p[0] != 1 || std::memcmp(p + 1, "vorbis", 6) != 0)
        return 0;
    const long small = 1L << (p[28] & 15), large = 1L << (p[28] >> 4);
    if (le32(p + 7) != 0 || le32(p + 12) < 1 || small < 64 || large < small || large > 8192 || !(p[29] & 1))
        return 0;
    return p[11];
}

bool isHeader(const oggp::Packet& op, int type)
{
    return op.bytes >= 7 && op.packet[0] == type && std::memcmp(op.packet + 1, "vorbis", 6) == 0;
}

/* A comment header whose lengths stay inside it and that ends in its framing bit, as
 * libvorbis takes it (when it refuses a later link's header libvorbisfile 1.3.7 loses a
 * block, so such a file is best refused here). */
bool commentIsWhole(const oggp::Packet& op)
{
    if (!isHeader(op, 3))
        return false;
    Bits in(op.packet + 7, op.bytes - 7);
    const int64_t vendor = in.read(32);
    in.skip(vendor * 8);
    const int64_t count = in.read(32);
    if (in.bad || count > in.left() / 32)
        return false;
    for (int64_t i = 0; i < count && !in.bad; i++)
        in.skip(in.read(32) * 8);
    return in.read(1) == 1 && !in.bad;
}

enum class Stream { notVorbis, safe, refused };

/* Reads the headers of the stream whose first page may begin at `at`, as a reader that
 * found that page goes on: following pages of the same serial number in file order,
 * whatever lies between. `budget` is what may still be read for all streams: a file of
 * many streams whose headers never end would otherwise be read to its end for each. */
Stream checkStream(SYS_File_t* file, long at, int64_t& budget)
{
    if (SYS_FileSeek(file, at) != 0)
        return Stream::refused;
    oggp::Sync sync;
    std::unique_ptr<oggp::Stream> stream;
    long channels = 0;
    int packets = 0;
    Stream verdict = Stream::refused;
    for (;;) {
        oggp::Page page;
        const long found = !stream ? sync.pageseek(&page) : sync.pageout(&page);
        if (found == 0) {
            const long chunk = 8192;
            uint8_t* space = budget > 0 ? sync.buffer(chunk) : nullptr;
            const long got = space ? SYS_FileRead(file, space, chunk) : -1;
            if (got <= 0) {
                /* a page cut short by the end is no page; headers cut short are refused */
                verdict = !stream && space ? Stream::notVorbis : Stream::refused;
                break;
            }
            sync.wrote(got);
            budget -= got;
            continue;
        }
        if (!stream) {
            if (found < 0) {
                verdict = Stream::notVorbis; /* no page begins at `at` */
                break;
            }
            stream = std::make_unique<oggp::Stream>(page.serialno());
            oggp::Packet op;
            /* a decoder takes a stream as Vorbis when its first page gives out an
             * identification packet */
            if (stream->pagein(page) != 0 || stream->packetout(&op) != 1 || !isHeader(op, 1)) {
                verdict = Stream::notVorbis;
                break;
            }
            channels = idChannels(op);
            if (!channels)
                break;
            packets = 1;
        } else if (found < 0 || page.serialno() != stream->serialno()) {
            continue;
        } else {
            stream->pagein(page);
        }
        oggp::Packet op;
        bool done = false;
        for (int got; !done && (got = stream->packetout(&op)) != 0;) {
            /* a gap in the headers or a damaged comment header ends it as refused */
            done = got < 0 || ++packets == 3 || !commentIsWhole(op);
            if (packets == 3 && got > 0 && setupIsSafe(op.packet, op.bytes, channels))
                verdict = Stream::safe;
        }
        if (done)
            break;
    }
    return verdict;
}

} // namespace

int VorbisCheckFile(SYS_File_t* file)
{
    if (!file)
        return -1;
    const long size = file->size;
    int64_t budget = 2 * static_cast<int64_t>(size) + (1 << 20);
    constexpr long kChunk = 16384;
    uint8_t chunk[kChunk];
    bool anyVorbis = false;
    for (long at = 0; at < size;) {
        if (SYS_FileSeek(file, at) != 0)
            return -1;
        const long got = SYS_FileRead(file, chunk, static_cast<size_t>(std::min(kChunk, size - at)));
        if (got <= 0)
            return -1;
        /* the first page of a stream: "OggS", version, flags with "first page" set */
        for (const uint8_t* p = chunk; (p = static_cast<const uint8_t*>(std::memchr(p, 'O', chunk + got - p))); p++) {
            if (chunk + got - p < 6)
                break;
            if (std::memcmp(p, "OggS", 4) != 0 || !(p[5] & 0x02))
                continue;
            const Stream verdict = checkStream(file, at + (p - chunk), budget);
            if (verdict == Stream::refused)
                return -1;
            anyVorbis = anyVorbis || verdict == Stream::safe;
        }
        if (at + got >= size)
            break;
        at += got > 5 ? got - 5 : got;
    }
    /* a file of no Vorbis stream is no music either: refused here as well, with the same
     * message as a damaged one */
    return anyVorbis ? 0 : -1;
}
