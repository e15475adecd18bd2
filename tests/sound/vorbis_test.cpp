/* vorbis_test.cpp - the Vorbis stream layer over the file layer: the same PCM from a disk
 * file, a plain pack entry and a compressed pack entry as from a direct vorbisfile
 * decode; positions, seeks, the log lines, and bad input.
 */
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_thread.h"
#include "sound/fss.h"

#include "sound_fixture.h"
#include "tests/support/tracked_memory.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <vector>

using namespace sndtest;

namespace {

SoundFolder folder;
const std::string& dir = folder.dir;
const std::string& logPath = folder.logPath;

class VorbisEnvironment : public ::testing::Environment {
public:
    void SetUp() override { startSoundFolder(folder, "sound_vorbis"); }
    void TearDown() override { stopSoundFolder(); }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new VorbisEnvironment);

constexpr long kRate = 44100;
constexpr long kFrames = 2 * kRate + 123; /* 2 s and a bit: not a whole number of blocks */

/* One stereo sweep, on disk, as a plain pack entry and as a compressed one. */
struct Sources {
    std::string disk;
    std::string plainEntry = "music/plain.ogg";
    std::string packedEntry = "music/packed.ogg";
    Pcm reference;
};

const Sources& sources()
{
    static Sources s = [] {
        Sources made;
        made.disk = dir + "/sweep.ogg";
        Bytes ogg = encodeOgg(2, kRate, kFrames, sweep(kRate, kFrames));
        writeFile(made.disk, ogg);
        writePack(dir + "/music.pack", {{made.plainEntry, ogg, false, false}, {made.packedEntry, ogg, true, false}});
        EXPECT_EQ(SYS_FilePackOpen((dir + "/music.pack").c_str()), 0);
        made.reference = decodeOgg(made.disk);
        return made;
    }();
    return s;
}

std::vector<int16_t> readAll(Vorbis_t* stream, long block)
{
    std::vector<int16_t> out;
    std::vector<char> buffer(block);
    for (;;) {
        long got = VorbisRead(stream, buffer.data(), block);
        if (got <= 0)
            break;
        const size_t at = out.size();
        out.resize(at + got / 2);
        std::memcpy(out.data() + at, buffer.data(), got);
    }
    return out;
}

class VorbisSources : public ::testing::TestWithParam<int> {
protected:
    std::string name() const
    {
        const Sources& s = sources();
        return GetParam() == 0 ? s.disk : GetParam() == 1 ? s.plainEntry : s.packedEntry;
    }
};

TEST_P(VorbisSources, DecodesTheSamePcmAsVorbisfile)
{
    const Pcm& ref = sources().reference;
    ASSERT_EQ(ref.frames(), kFrames);
    Vorbis_t* stream = VorbisOpen(name().c_str());
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->channels, 2);
    EXPECT_EQ(stream->rate, kRate);
    EXPECT_EQ(stream->length, kFrames * 4);
    EXPECT_EQ(VorbisSize(stream), kFrames * 4);
    EXPECT_EQ(VorbisTell(stream), 0);

    std::vector<int16_t> pcm = readAll(stream, FSS_MUSIC_BUFFER_SIZE);
    EXPECT_TRUE(pcm == ref.samples);
    EXPECT_EQ(VorbisTell(stream), kFrames * 4);
    EXPECT_EQ(VorbisRead(stream, pcm.data(), 4096), 0);
    EXPECT_EQ(VorbisClose(stream), 0);
}

TEST_P(VorbisSources, SeeksByBytesAndByTime)
{
    const Pcm& ref = sources().reference;
    Vorbis_t* stream = VorbisOpen(name().c_str());
    ASSERT_NE(stream, nullptr);
    struct Case {
        bool time;
        long where; /* bytes, or ms */
        long frame; /* where the next read starts */
    } cases[] = {
        {false, 40000 * 4, 40000}, {false, 4, 1}, {true, 1500, kRate * 3 / 2}, {false, 0, 0}, {true, 250, kRate / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_EQ(c.time ? VorbisTimeSeek(stream, c.where) : VorbisSeek(stream, c.where), 0);
        EXPECT_EQ(VorbisTell(stream), c.frame * 4);
        EXPECT_NEAR(VorbisTimeTell(stream), static_cast<double>(c.frame) / kRate, 1e-6);
        int16_t block[2048];
        long got = VorbisRead(stream, block, sizeof block);
        ASSERT_GT(got, 0);
        EXPECT_EQ(0, std::memcmp(block, ref.samples.data() + c.frame * 2, got));
    }
    /* beyond the end: refused, the position stays where it was */
    long before = VorbisTell(stream);
    EXPECT_EQ(VorbisSeek(stream, (kFrames + 10) * 4), -1);
    EXPECT_EQ(VorbisTell(stream), before);
    VorbisClose(stream);
}

TEST_P(VorbisSources, DecodesAllAtOnce)
{
    const Pcm& ref = sources().reference;
    Vorbis_t* stream = VorbisOpen(name().c_str());
    ASSERT_NE(stream, nullptr);
    long bytes = 0;
    void* all = VorbisDecodeAll(stream, &bytes);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(bytes, kFrames * 4);
    EXPECT_EQ(SYS_MemSize(all), kFrames * 4);
    EXPECT_EQ(0, std::memcmp(all, ref.samples.data(), ref.samples.size() * 2));
    SYS_MemFree(&all);
    VorbisClose(stream);
}

INSTANTIATE_TEST_SUITE_P(DiskPlainAndPacked, VorbisSources, ::testing::Values(0, 1, 2));

TEST(Vorbis, LogsTheStream)
{
    sources();
    const long mark = fileLength(logPath);
    Vorbis_t* stream = VorbisOpen(sources().plainEntry.c_str());
    ASSERT_NE(stream, nullptr);
    VorbisClose(stream);
    const std::string expected = "[vorbis] stream: music/plain.ogg\n"
                                 "[vorbis]  - channels: 2\n"
                                 "[vorbis]  - rate: 44100Hz\n"
                                 "[vorbis]  - size: " +
                                 std::to_string(kFrames * 4) + " bytes\n";
    EXPECT_NE(fileTail(logPath, mark).find(expected), std::string::npos) << fileTail(logPath, mark);
}

TEST(Vorbis, RefusesBadInput)
{
    const Sources& s = sources();
    Bytes ogg = readFile(s.disk);
    Bytes text(600, 'x');
    Bytes headOnly(ogg.begin(), ogg.begin() + 200);
    writeFile(dir + "/text.ogg", text);
    writeFile(dir + "/empty.ogg", {});
    writeFile(dir + "/head.ogg", headOnly);
    writePack(dir + "/bad.pack", {{"bad/damaged.ogg", ogg, true, true},
                                  {"bad/text.ogg", text, false, false},
                                  {"bad/empty.ogg", {}, false, false},
                                  {"bad/head.ogg", headOnly, true, false}});
    ASSERT_EQ(SYS_FilePackOpen((dir + "/bad.pack").c_str()), 0);

    const std::string names[] = {dir + "/text.ogg", dir + "/empty.ogg", dir + "/head.ogg", dir + "/missing.ogg",
                                 "bad/damaged.ogg", "bad/text.ogg",     "bad/empty.ogg",   "bad/head.ogg"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(VorbisOpen(name.c_str()), nullptr);
        EXPECT_EQ(errGetLastError(), 1);
        /* the second time the pack holds the entry already: a refusal gives back all it took */
        const TrackedMemory tracked;
        EXPECT_EQ(VorbisOpen(name.c_str()), nullptr);
    }
    EXPECT_EQ(VorbisOpen(nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), 10);
}

TEST(Vorbis, TruncatedStreamDecodesWhatIsThere)
{
    Bytes ogg = readFile(sources().disk);
    Bytes cut(ogg.begin(), ogg.begin() + ogg.size() * 6 / 10);
    const std::string path = dir + "/cut.ogg";
    writeFile(path, cut);
    Pcm ref = decodeOgg(path);
    ASSERT_GT(ref.frames(), 0);
    ASSERT_LT(ref.frames(), kFrames);

    Vorbis_t* stream = VorbisOpen(path.c_str());
    ASSERT_NE(stream, nullptr);
    long bytes = 0;
    void* all = VorbisDecodeAll(stream, &bytes);
    ASSERT_NE(all, nullptr);
    EXPECT_LE(bytes, VorbisSize(stream));
    ASSERT_EQ(bytes, static_cast<long>(ref.samples.size() * 2));
    EXPECT_EQ(0, std::memcmp(all, ref.samples.data(), bytes));
    SYS_MemFree(&all);
    VorbisClose(stream);
}

/* ---- damaged setup headers, made from a valid stream ---- */

struct Packet {
    Bytes data;
    ogg_int64_t granule;
};

/* The packets of a one-stream Ogg file, in order. */
std::vector<Packet> demux(const Bytes& ogg)
{
    std::vector<Packet> packets;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* space = ogg_sync_buffer(&sync, static_cast<long>(ogg.size()));
    std::memcpy(space, ogg.data(), ogg.size());
    ogg_sync_wrote(&sync, static_cast<long>(ogg.size()));
    ogg_stream_state stream;
    bool started = false;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        if (!started)
            ogg_stream_init(&stream, ogg_page_serialno(&page));
        started = true;
        ogg_stream_pagein(&stream, &page);
        ogg_packet op;
        while (ogg_stream_packetout(&stream, &op) == 1)
            packets.push_back({Bytes(op.packet, op.packet + op.bytes), op.granulepos});
    }
    if (started)
        ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

/* Pages again, the headers on pages of their own, numbered from `firstPage`; libogg gives
 * every page its CRC. */
Bytes remux(const std::vector<Packet>& packets, int serial, long firstPage = 0)
{
    Bytes out;
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    stream.pageno = firstPage;
    ogg_page page;
    auto emit = [&out, &page] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    for (size_t i = 0; i < packets.size(); i++) {
        ogg_packet op{};
        op.packet = const_cast<unsigned char*>(packets[i].data.data());
        op.bytes = static_cast<long>(packets[i].data.size());
        op.b_o_s = i == 0;
        op.e_o_s = i + 1 == packets.size();
        op.granulepos = packets[i].granule;
        op.packetno = static_cast<ogg_int64_t>(i);
        ogg_stream_packetin(&stream, &op);
        if (i == 2)
            while (ogg_stream_flush(&stream, &page))
                emit();
        else
            while (ogg_stream_pageout(&stream, &page))
                emit();
    }
    while (ogg_stream_flush(&stream, &page))
        emit();
    ogg_stream_clear(&stream);
    return out;
}

int ilog(long v)
{
    int bits = 0;
    for (; v > 0; v >>= 1)
        bits++;
    return bits;
}

long latticeValues(long entries, long dim)
{
    if (dim == 0)
        return 0; /* what libvorbis reads for it */
    long r = 0;
    for (;;) {
        long acc = 1;
        for (long i = 0; i < dim && acc <= entries; i++)
            acc *= r + 1;
        if (acc > entries)
            return r;
        r++;
    }
}

/* A setup header taken apart as far as the edits need: the codebooks and residues field
 * by field, the rest as runs of bits copied unchanged. */
using Fields = std::vector<std::pair<uint32_t, int>>; /* value, bits */
struct SetupBook {
    long dim, entries;
    Fields lengths;
    long maptype;
    Fields mapping; /* minimum, delta, value bits, sequence flag */
    int valueBits;
    std::vector<uint32_t> values;
};
struct SetupResidue {
    long type;
    Fields head; /* begin, end, partition size, classifications, classbook, cascades */
    long partitionSize, classbook;
    std::vector<long> books;
};
struct Setup {
    std::vector<SetupBook> books;
    Fields floors; /* time placeholders and floors */
    std::vector<SetupResidue> residues;
    Fields rest; /* mappings, modes, framing */
};

class Reader {
public:
    explicit Reader(const Bytes& b)
    {
        oggpack_readinit(&buffer, const_cast<unsigned char*>(b.data()), static_cast<long>(b.size()));
    }
    uint32_t take(int bits) { return bits ? static_cast<uint32_t>(oggpack_read(&buffer, bits)) : 0; }
    uint32_t copy(Fields& into, int bits)
    {
        const uint32_t v = take(bits);
        into.push_back({v, bits});
        return v;
    }
    long left() { return buffer.storage * 8 - oggpack_bits(&buffer); }

private:
    oggpack_buffer buffer;
};

bool parseSetup(const Bytes& packet, Setup& s)
{
    Reader in(packet);
    for (uint8_t c : {'\5', 'v', 'o', 'r', 'b', 'i', 's'})
        if (in.take(8) != c)
            return false;
    s.books.resize(in.take(8) + 1);
    for (SetupBook& b : s.books) {
        if (in.take(24) != 0x564342)
            return false;
        b.dim = in.take(16);
        b.entries = in.take(24);
        if (in.copy(b.lengths, 1) == 0) {
            const bool sparse = in.copy(b.lengths, 1);
            for (long i = 0; i < b.entries; i++)
                if (!sparse || in.copy(b.lengths, 1))
                    in.copy(b.lengths, 5);
        } else {
            in.copy(b.lengths, 5);
            for (long i = 0; i < b.entries;)
                i += in.copy(b.lengths, ilog(b.entries - i));
        }
        b.maptype = in.take(4);
        if (b.maptype) {
            in.copy(b.mapping, 32);
            in.copy(b.mapping, 32);
            b.valueBits = static_cast<int>(in.copy(b.mapping, 4)) + 1;
            in.copy(b.mapping, 1);
            const long count = b.maptype == 1 ? latticeValues(b.entries, b.dim) : b.entries * b.dim;
            for (long i = 0; i < count; i++)
                b.values.push_back(in.take(b.valueBits));
        }
    }
    for (long n = in.copy(s.floors, 6) + 1; n > 0; n--)
        in.copy(s.floors, 16);
    for (long n = in.copy(s.floors, 6) + 1; n > 0; n--) {
        if (in.copy(s.floors, 16) != 1)
            return false; /* libvorbisenc writes floor 1 only */
        const long partitions = in.copy(s.floors, 5);
        std::vector<long> classOf;
        long classes = 0;
        for (long i = 0; i < partitions; i++) {
            classOf.push_back(in.copy(s.floors, 4));
            classes = std::max(classes, classOf.back() + 1);
        }
        std::vector<long> classDim;
        for (long c = 0; c < classes; c++) {
            classDim.push_back(in.copy(s.floors, 3) + 1);
            const long sub = in.copy(s.floors, 2);
            if (sub)
                in.copy(s.floors, 8);
            for (long k = 0; k < (1L << sub); k++)
                in.copy(s.floors, 8);
        }
        in.copy(s.floors, 2);
        const int rangeBits = static_cast<int>(in.copy(s.floors, 4));
        for (long i = 0; i < partitions; i++)
            for (long k = 0; k < classDim[classOf[i]]; k++)
                in.copy(s.floors, rangeBits);
    }
    s.residues.resize(in.take(6) + 1);
    for (SetupResidue& r : s.residues) {
        r.type = in.take(16);
        in.copy(r.head, 24);
        in.copy(r.head, 24);
        r.partitionSize = in.copy(r.head, 24) + 1;
        const long classifications = in.copy(r.head, 6) + 1;
        r.classbook = in.copy(r.head, 8);
        std::vector<long> cascade;
        for (long i = 0; i < classifications; i++) {
            const long low = in.copy(r.head, 3);
            cascade.push_back(in.copy(r.head, 1) ? in.copy(r.head, 5) << 3 | low : low);
        }
        for (long c : cascade)
            for (int pass = 0; pass < 8; pass++)
                if (c & (1 << pass))
                    r.books.push_back(in.take(8));
    }
    while (in.left() > 0)
        in.copy(s.rest, static_cast<int>(std::min(in.left(), 32L)));
    return true;
}

Bytes writeSetup(const Setup& s)
{
    oggpack_buffer out;
    oggpack_writeinit(&out);
    auto put = [&out](const Fields& fields) {
        for (const auto& [value, bits] : fields)
            if (bits)
                oggpack_write(&out, value, bits);
    };
    for (uint8_t c : {'\5', 'v', 'o', 'r', 'b', 'i', 's'})
        oggpack_write(&out, c, 8);
    oggpack_write(&out, s.books.size() - 1, 8);
    for (const SetupBook& b : s.books) {
        oggpack_write(&out, 0x564342, 24);
        oggpack_write(&out, static_cast<unsigned long>(b.dim), 16);
        oggpack_write(&out, static_cast<unsigned long>(b.entries), 24);
        put(b.lengths);
        oggpack_write(&out, static_cast<unsigned long>(b.maptype), 4);
        if (b.maptype) {
            put(b.mapping);
            /* as many values as the book's shape asks for now */
            const long count = b.maptype == 1 ? latticeValues(b.entries, b.dim) : b.entries * b.dim;
            for (long i = 0; i < count; i++)
                oggpack_write(&out, i < static_cast<long>(b.values.size()) ? b.values[i] : 0, b.valueBits);
        }
    }
    put(s.floors);
    oggpack_write(&out, s.residues.size() - 1, 6);
    for (const SetupResidue& r : s.residues) {
        oggpack_write(&out, static_cast<unsigned long>(r.type), 16);
        put(r.head);
        for (long b : r.books)
            oggpack_write(&out, static_cast<unsigned long>(b), 8);
    }
    put(s.rest);
    Bytes bytes(oggpack_get_buffer(&out), oggpack_get_buffer(&out) + oggpack_bytes(&out));
    oggpack_writeclear(&out);
    return bytes;
}

/* A stream whose setup header went through `edit`, with the given serial number, its pages
 * numbered from `firstPage`. */
Bytes withSetup(const Bytes& ogg, const std::function<void(Setup&)>& edit, int serial = 0x5eed, long firstPage = 0)
{
    std::vector<Packet> packets = demux(ogg);
    Setup setup;
    if (packets.size() < 4 || !parseSetup(packets[2].data, setup)) {
        ADD_FAILURE() << "no setup header to rewrite";
        return {};
    }
    edit(setup);
    packets[2].data = writeSetup(setup);
    return remux(packets, serial, firstPage);
}

/* Books the residues decode values with. */
std::vector<long> stageBooks(const Setup& s)
{
    std::vector<long> books;
    for (const SetupResidue& r : s.residues)
        books.insert(books.end(), r.books.begin(), r.books.end());
    return books;
}

void noEdit(Setup&) {}

/* libvorbis 1.3.7 divides by it in residue 0 (SIGFPE, reached through ov_pcm_seek). */
void valueBooksOfDimension0(Setup& s)
{
    for (long b : stageBooks(s)) {
        s.books[b].dim = 0;
        s.books[b].maptype = 2;
    }
    for (SetupResidue& r : s.residues)
        r.type = 0;
}

/* libvorbis 1.3.7 loops for ever on it while it readies its decoder. */
void latticeBookOfDimension0(Setup& s)
{
    for (SetupBook& b : s.books)
        if (b.maptype == 1) {
            b.dim = 0;
            return;
        }
    ADD_FAILURE() << "no lattice codebook";
}

/* libvorbis fails to ready its decoder on it, and 1.3.7 retries with the failed book and
 * those after it zeroed: the classbook's dimension 0 then divides (SIGFPE). */
void classbookTreeIncomplete(Setup& s)
{
    for (auto& [value, bits] : s.books[s.residues[0].classbook].lengths)
        if (bits == 5 && value < 31) {
            value++; /* one codeword longer: the tree has a hole */
            return;
        }
    ADD_FAILURE() << "no codeword length to change";
}

/* A complete code of 2^23 - 1 entries (one of length 22, the rest of length 23) in a few
 * bytes, used by nothing: libvorbis 1.3.7 sorts its codewords on the stack (SIGSEGV). */
void hugeCodebook(Setup& s)
{
    const long entries = (1L << 23) - 1;
    SetupBook book{};
    book.dim = 1;
    book.entries = entries;
    book.lengths = {{1, 1}, {21, 5}, {1, ilog(entries)}, {static_cast<uint32_t>(entries - 1), ilog(entries - 1)}};
    s.books.push_back(book);
}

const struct SetupCase {
    const char* what;
    void (*edit)(Setup&);
    bool safe;
} setupCases[] = {
    {"the setup header taken apart and put together again", noEdit, true},
    {"residue books of dimension 0 with values, residue type 0", valueBooksOfDimension0, false},
    {"a lattice codebook of dimension 0", latticeBookOfDimension0, false},
    {"a classbook whose codeword lengths leave its tree incomplete", classbookTreeIncomplete, false},
    {"a codebook of 2^23 - 1 used entries", hugeCodebook, false},
    {"a residue book whose dimension does not divide the partition",
     [](Setup& s) { s.books[s.residues[0].books[0]].dim = s.residues[0].partitionSize + 1; }, false},
};

/* The stream the damaged ones are made from, and its PCM. */
struct SetupSource {
    Bytes ogg;
    Pcm pcm;
};

const SetupSource& setupSource()
{
    static SetupSource s = [] {
        SetupSource made;
        made.ogg = encodeOgg(2, 22050, 11025, sweep(22050, 11025));
        writeFile(dir + "/setup_source.ogg", made.ogg);
        made.pcm = decodeOgg(dir + "/setup_source.ogg");
        return made;
    }();
    return s;
}

/* What the player does with a stream that opened: a seek, a read. A file that should
 * have been refused ends the program here (or never returns) with libvorbis 1.3.7. */
void playSome(Vorbis_t* stream)
{
    char block[4096];
    VorbisSeek(stream, stream->length / 2);
    VorbisRead(stream, block, sizeof block);
    VorbisClose(stream);
}

/* The damaged headers are refused by VorbisOpen (with the code of any bad file, giving
 * back all it took), from disk and from a compressed pack entry, though libvorbisfile
 * itself opens them; the same header taken apart and rebuilt still decodes. */
TEST(VorbisSetup, RefusesSetupHeadersLibvorbisCannotDecode)
{
    const SetupSource& source = setupSource();
    ASSERT_GT(source.pcm.frames(), 0);
    std::vector<PackEntry> entries;
    for (size_t i = 0; i < std::size(setupCases); i++)
        entries.push_back({"setup/" + std::to_string(i) + ".ogg", withSetup(source.ogg, setupCases[i].edit), true});
    writePack(dir + "/setup.pack", entries);
    ASSERT_EQ(SYS_FilePackOpen((dir + "/setup.pack").c_str()), 0);

    for (size_t i = 0; i < std::size(setupCases); i++) {
        const SetupCase& c = setupCases[i];
        const std::string path = dir + "/setup_" + std::to_string(i) + ".ogg";
        writeFile(path, entries[i].content);
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0) << c.what;
        ov_clear(&vf);
        for (const std::string& name : {path, entries[i].name}) {
            SCOPED_TRACE(std::string(c.what) + ": " + name);
            const TrackedMemory tracked;
            Vorbis_t* stream = VorbisOpen(name.c_str());
            if (c.safe) {
                ASSERT_NE(stream, nullptr);
                long bytes = 0;
                void* all = VorbisDecodeAll(stream, &bytes);
                ASSERT_EQ(bytes, static_cast<long>(source.pcm.samples.size() * 2));
                EXPECT_EQ(0, std::memcmp(all, source.pcm.samples.data(), bytes));
                SYS_MemFree(&all);
                VorbisClose(stream);
                continue;
            }
            EXPECT_EQ(stream, nullptr);
            EXPECT_EQ(errGetLastError(), 1);
            if (stream)
                playSome(stream);
        }
    }
}

/* A chain is refused when any link's setup header is, the last one included; a chain of
 * good links plays through. */
TEST(VorbisSetup, ChecksEveryLinkOfAChain)
{
    const SetupSource& source = setupSource();
    const Bytes first = withSetup(source.ogg, noEdit, 1), good = withSetup(source.ogg, noEdit, 2);
    const Bytes fpe = withSetup(source.ogg, valueBooksOfDimension0, 3);
    const Bytes loop = withSetup(source.ogg, latticeBookOfDimension0, 4);
    /* a vendor string longer than its packet: libvorbisfile refuses the chain itself, and
     * loses a block doing so (seen under the leak sanitizer) */
    std::vector<Packet> packets = demux(source.ogg);
    packets[1].data[10] = 0x7f;
    const Bytes comment = remux(packets, 5);
    const struct {
        const char* what;
        std::vector<const Bytes*> links;
        bool safe;
        bool libraryOpens = true;
    } chains[] = {
        {"two good links", {&first, &good}, true},
        {"a good link, then one dividing by 0", {&first, &fpe}, false},
        {"a good link, then one looping for ever", {&first, &loop}, false},
        {"a damaged link between good ones", {&first, &loop, &good}, false},
        {"a good link, then one with a damaged comment header", {&first, &comment}, false, false},
    };
    for (size_t i = 0; i < std::size(chains); i++) {
        const auto& c = chains[i];
        SCOPED_TRACE(c.what);
        Bytes chain;
        for (const Bytes* link : c.links)
            chain.insert(chain.end(), link->begin(), link->end());
        const std::string path = dir + "/chain_" + std::to_string(i) + ".ogg";
        writeFile(path, chain);
        if (c.libraryOpens) {
            OggVorbis_File vf;
            ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0);
            EXPECT_EQ(ov_streams(&vf), static_cast<long>(c.links.size()));
            ov_clear(&vf);
        }

        const TrackedMemory tracked;
        Vorbis_t* stream = VorbisOpen(path.c_str());
        if (!c.safe) {
            EXPECT_EQ(stream, nullptr);
            EXPECT_EQ(errGetLastError(), 1);
            if (stream)
                playSome(stream);
            continue;
        }
        ASSERT_NE(stream, nullptr);
        /* from the first link's first sample (libvorbisfile alone starts in the second) */
        std::vector<int16_t> twice = source.pcm.samples;
        twice.insert(twice.end(), source.pcm.samples.begin(), source.pcm.samples.end());
        EXPECT_EQ(VorbisTell(stream), 0);
        EXPECT_TRUE(readAll(stream, FSS_MUSIC_BUFFER_SIZE) == twice);
        VorbisClose(stream);
    }
}

/* Headers that reached a decoder unchecked: the check takes a stream whose first page has
 * any number (as libvorbisfile does), and stb_vorbis, which reads the pages after a first
 * page whatever their CRC, must find the headers that were checked. Each is refused with
 * the log line of a damaged file, but where libvorbisfile reads good headers (a damaged
 * page left out), which play. */
TEST(VorbisHeaders, RefusedWhereverADecoderWouldReadThem)
{
    const SetupSource& source = setupSource();
    struct Case {
        std::string what;
        Bytes ogg;
        bool plays;
    };
    std::vector<Case> cases;
    for (const DamagedHeaders& d : kDamagedHeaders)
        cases.push_back({d.what, damageHeaders(source.ogg, d.name), d.playLinux});
    cases.push_back({"pages numbered from 5, a setup header dividing by 0",
                     withSetup(source.ogg, valueBooksOfDimension0, 0x5eed, 5), false});
    for (size_t i = 0; i < cases.size(); i++) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.ogg.empty());
        const std::string path = dir + "/headers_" + std::to_string(i) + ".ogg";
        writeFile(path, c.ogg);
        const long mark = fileLength(logPath);
        const TrackedMemory tracked;
        Vorbis_t* stream = VorbisOpen(path.c_str());
        if (c.plays) {
            ASSERT_NE(stream, nullptr);
            EXPECT_TRUE(readAll(stream, FSS_MUSIC_BUFFER_SIZE) == source.pcm.samples);
            VorbisClose(stream);
            continue;
        }
        EXPECT_EQ(stream, nullptr);
        EXPECT_EQ(errGetLastError(), 1);
        const std::string line = "[vorbis] refused: " + path + " (headers damaged or cut short)\n";
        EXPECT_NE(fileTail(logPath, mark).find(line), std::string::npos) << fileTail(logPath, mark);
        if (stream)
            playSome(stream);
    }
}

TEST(Vorbis, MissingStreamIsAnError)
{
    char buffer[16];
    long bytes = 7;
    EXPECT_EQ(VorbisRead(nullptr, buffer, sizeof buffer), -1);
    EXPECT_EQ(errGetLastError(), 10);
    EXPECT_EQ(VorbisDecodeAll(nullptr, &bytes), nullptr);
    EXPECT_EQ(bytes, 0);
    EXPECT_EQ(errGetLastError(), 10);
    EXPECT_EQ(VorbisTell(nullptr), -1);
    EXPECT_EQ(VorbisSize(nullptr), -1);
    EXPECT_EQ(VorbisSeek(nullptr, 0), -1);
    EXPECT_EQ(VorbisTimeSeek(nullptr, 0), -1);
    EXPECT_EQ(VorbisTimeTell(nullptr), -1);
    EXPECT_EQ(VorbisClose(nullptr), -1);
    EXPECT_EQ(errGetLastError(), 10);
}

} // namespace
