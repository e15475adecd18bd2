/* ogg_pages-internal.h - the Ogg framing the Vorbis header check reads a file with: pages
 * found in a byte stream (capture pattern, lengths and CRC checked against the bytes
 * present), packets put together from one logical stream's pages, and the least
 * significant bit first reader of a packet's fields. The same behaviour as libogg 1.3's
 * sync, stream and bit-reader calls, which the check was written on, without the library:
 * there is none for Windows.
 */
#ifndef TVL_SOUND_OGG_PAGES_INTERNAL_H
#define TVL_SOUND_OGG_PAGES_INTERNAL_H

#include <cstdint>
#include <vector>

namespace oggp {

/* A whole page with a good CRC, pointing into the sync buffer until its next call. */
struct Page {
    const uint8_t* header = nullptr;
    long headerBytes = 0;
    const uint8_t* body = nullptr;
    long bodyBytes = 0;
    uint32_t serialno() const;
    uint32_t pageno() const;
    int version() const { return header[4]; }
    bool continued() const { return header[5] & 0x01; }
    bool first() const { return header[5] & 0x02; }
    bool last() const { return header[5] & 0x04; }
};

/* The page at p when it lies whole in `bytes` with a good CRC: its length (and the page);
 * 0 when more bytes are needed, -1 when no page begins at p. */
long pageAt(const uint8_t* p, long bytes, Page* page);

/* Bytes in, pages out. */
class Sync {
public:
    /* Room for `size` more bytes at the fill mark. */
    uint8_t* buffer(long size);
    void wrote(long bytes);
    /* A page at the head: its length (and the page), 0 when more bytes are needed, or
     * minus the bytes skipped to the next possible capture. */
    long pageseek(Page* page);
    /* 1 a page, 0 more bytes needed, -1 once where bytes were skipped (then skips on). */
    int pageout(Page* page);

private:
    std::vector<uint8_t> data;
    long fill = 0;
    long returned = 0;
    bool unsynced = false;
};

/* A packet, pointing into its stream until the next page goes in. */
struct Packet {
    const uint8_t* packet = nullptr;
    long bytes = 0;
};

/* One logical stream's pages in, its packets out; a page missing in the numbering drops
 * the packet it interrupted and shows as a gap. The first page sets the numbering, as
 * libvorbisfile's stream (reset for every link) takes it. */
class Stream {
public:
    explicit Stream(uint32_t serial) : serial(serial) {}
    uint32_t serialno() const { return serial; }
    /* 0, or -1 for a page of another stream or an unknown version (left out) */
    int pagein(const Page& page);
    /* 1 a packet, 0 none whole yet, -1 once for a gap */
    int packetout(Packet* packet);

private:
    uint32_t serial;
    int64_t expected = -1; /* the page number that follows; -1 before the first page */
    std::vector<uint8_t> body;
    long bodyReturned = 0;
    std::vector<int> lacing; /* segment sizes, flags above the low byte */
    long lacingPacket = 0;   /* segments up to the end of the last whole packet */
    long lacingReturned = 0;
};

/* Fields of a packet, least significant bit first. */
class BitReader {
public:
    BitReader(const uint8_t* data, long bytes) : data(data), storage(bytes) {}
    /* 0 to 32 bits; -1 when they are not all there (every later read then fails too) */
    int64_t read(int bits);
    int64_t position() const { return at; }
    /* skips bits that are there */
    void advance(int64_t bits) { at += bits; }

private:
    const uint8_t* data;
    long storage;
    int64_t at = 0;
};

} // namespace oggp

#endif
