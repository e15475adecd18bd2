/* sound_fixture.cpp - Ogg encoding, direct decoding, pack and wave files, and signal
 * matching for the sound tests.
 */
#include "sound_fixture.h"

#include "base/sys_log.h"
#include "base/sys_thread.h"

#include <zlib.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

namespace sndtest {

// The log flag goes on last, once the thread module runs and the log path is set. Files left by an
// earlier run are deleted first, so tests can search the log and read recordings without meeting
// old output. Pair each call with stopSoundFolder.
void startSoundFolder(SoundFolder& folder, const std::string& name,
                      const std::function<void(const std::string& dir)>& prepare)
{
    // Shards of one program run side by side: each gets a folder of its own.
    const char* shard = std::getenv("GTEST_SHARD_INDEX");
    // With the name "sound_vorbis" and shard index "1" the folder is sound_vorbis_shard1 under the
    // working directory; without the variable it is plain sound_vorbis.
    folder.dir = (std::filesystem::current_path() / (shard ? name + "_shard" + shard : name)).string();
    std::filesystem::remove_all(folder.dir);
    std::filesystem::create_directories(folder.dir);
    folder.logPath = folder.dir + "/sound.log";
    if (prepare)
        prepare(folder.dir);
    SYS_ThreadInit();
    SYS_DbgLogFile(folder.logPath.c_str());
    SYS_DbgSetFlag(SYS_DBG_LOG);
}

void stopSoundFolder()
{
    // Undoes the start in reverse: logging goes off before the thread module is shut down.
    SYS_DbgSetFlag(0);
    SYS_ThreadDone();
}

// Least significant byte first, whatever the byte order of the host: 0x01020304 is appended as 04
// 03 02 01.
static void put32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

static void put16(Bytes& b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

/* Z block: uncompressed size, compressed size, CRC-32 of the compressed bytes, stream. */
static Bytes zblock(const Bytes& data)
{
    // compressBound gives the worst-case size, which compress2 takes as the room available and
    // replaces with the length really written; the resize then cuts the unused end off, so that
    // the size and the CRC cover the stream alone.
    uLongf size = compressBound(data.size());
    Bytes stream(size);
    compress2(stream.data(), &size, data.data(), data.size(), 9);
    stream.resize(size);
    Bytes out;
    put32(out, static_cast<uint32_t>(data.size()));
    put32(out, static_cast<uint32_t>(stream.size()));
    put32(out, static_cast<uint32_t>(crc32(0, stream.data(), static_cast<uInt>(stream.size()))));
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

// Layout: a 12-byte header (magic, entry count, catalog offset), the stored entries back to back,
// then the catalog, itself a Z block. The first entry therefore sits at offset 12.
void writePack(const std::string& path, const std::vector<PackEntry>& entries)
{
    Bytes file = {'T', 'V', 'L', 'P'};
    put32(file, static_cast<uint32_t>(entries.size()));
    put32(file, 0); /* catalog offset, set below */
    Bytes catalog;
    for (const PackEntry& e : entries) {
        Bytes stored = e.compressed ? zblock(e.content) : e.content;
        // A Z block starts with 12 bytes of sizes and CRC, so beyond 20 bytes the middle byte lies
        // in the CRC field (21 / 2 = 10) or in the stream (24 / 2 = 12), never in the two sizes.
        // Shorter entries are left as they are.
        if (e.damage && stored.size() > 20)
            stored[stored.size() / 2] ^= 0x5a;
        const uint32_t offset = static_cast<uint32_t>(file.size());
        file.insert(file.end(), stored.begin(), stored.end());
        // A catalog record is 11 bytes plus the name, which has no terminator: "music/plain.ogg"
        // takes 26. The size is that of the stored bytes, so for a compressed entry it includes
        // the Z block's own header.
        put32(catalog, static_cast<uint32_t>(stored.size()));
        put32(catalog, offset);
        catalog.push_back(e.compressed ? 1 : 0);
        put16(catalog, static_cast<uint16_t>(e.name.size()));
        catalog.insert(catalog.end(), e.name.begin(), e.name.end());
    }
    const uint32_t catalogOffset = static_cast<uint32_t>(file.size());
    // The catalog's place is known only after the last entry, so the zero written at bytes 8 to 11
    // is replaced here.
    for (int i = 0; i < 4; i++)
        file[8 + i] = static_cast<uint8_t>(catalogOffset >> (8 * i));
    Bytes z = zblock(catalog);
    file.insert(file.end(), z.begin(), z.end());
    writeFile(path, file);
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

static uint32_t get32(const Bytes& b, size_t at)
{
    // The top byte is widened to unsigned before the shift, since a value of 0x80 or more would
    // otherwise reach the sign bit of an int. The caller makes sure that four bytes are there.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

static uint16_t get16(const Bytes& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Walks the RIFF chunks up to the data chunk, skipping those it does not know. True means that a
// format was found, not that there are samples: a file without a data chunk, or with other than
// 16-bit samples, leaves wave.samples untouched.
bool readWave(const std::string& path, Wave& wave)
{
    Bytes b = readFile(path);
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const uint32_t size = get32(b, at + 4);
        const size_t body = at + 8;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && body + 16 <= b.size()) {
            wave.channels = get16(b, body + 2);
            wave.rate = get32(b, body + 4);
            wave.bits = get16(b, body + 14);
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            /* a recording cut short keeps a data size the file never reached */
            size_t length = b.size() - body;
            // A size of 0, or one past the end of the file, means all that follows: with 1000
            // bytes left, a size of 0 gives 1000 and a size of 400 gives 400.
            if (size && size < length)
                length = size;
            if (!haveFormat || wave.bits != 16)
                return haveFormat;
            wave.samples.resize(length / 2);
            /* a device closed before the mixer wrote a sample leaves no data (and no buffer) */
            if (!wave.samples.empty())
                std::memcpy(wave.samples.data(), b.data() + body, wave.samples.size() * 2);
            return true;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a body of 5 bytes at
        // offset 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return haveFormat;
}

// Values keep their 16-bit scale; locate does not mind, as its score ignores gain.
std::vector<double> channelOf(const std::vector<int16_t>& samples, int channels, int channel)
{
    std::vector<double> out;
    if (channels <= 0)
        return out;
    out.reserve(samples.size() / channels);
    for (size_t i = channel; i < samples.size(); i += channels)
        out.push_back(samples[i]);
    return out;
}

// Iterative radix-2 transform in place. The length must be a power of two, which locate sees to.
// The inverse divides by n, so a forward and an inverse pass give the input back.
static void fft(std::vector<std::complex<double>>& a, bool inverse)
{
    const size_t n = a.size();
    // Puts the elements in bit-reversed order, j being i with its bits mirrored: for n = 8, i = 1,
    // 2, 3 gives j = 4, 2, 6. Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; i++) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 points into one of len points, w running
    // through the roots of unity.
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = 2 * std::numbers::pi / static_cast<double>(len) * (inverse ? 1 : -1);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; k++) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
    if (inverse)
        for (auto& x : a)
            x /= static_cast<double>(n);
}

// Multiplying the signal's spectrum by the conjugate of the window's yields, after the inverse
// transform, the sum of signal[lag + i] * window[i] for every lag at once, far faster than sliding
// a long window along.
Match locate(const std::vector<double>& signal, const std::vector<double>& window)
{
    Match best;
    const size_t n = signal.size(), w = window.size();
    if (w == 0 || n < w)
        return best;
    size_t size = 1;
    // The transform's correlation is circular; zero padding to at least n + w keeps the signal's
    // end from wrapping round into the lags that are read.
    while (size < n + w)
        size <<= 1;
    std::vector<std::complex<double>> a(size), b(size);
    for (size_t i = 0; i < n; i++)
        a[i] = signal[i];
    for (size_t i = 0; i < w; i++)
        b[i] = window[i];
    fft(a, false);
    fft(b, false);
    for (size_t i = 0; i < size; i++)
        a[i] *= std::conj(b[i]);
    fft(a, true);

    double windowEnergy = 0;
    for (double x : window)
        windowEnergy += x * x;
    // prefix[k] is the energy of the first k samples, so any stretch costs one subtraction: for
    // {1, 2, 3} it holds {0, 1, 5, 14}, and the two samples at lag 1 have 14 - 1 = 13.
    std::vector<double> prefix(n + 1, 0.0);
    for (size_t i = 0; i < n; i++)
        prefix[i + 1] = prefix[i] + signal[i] * signal[i];
    for (size_t lag = 0; lag + w <= n; lag++) {
        const double energy = prefix[lag + w] - prefix[lag];
        // Near silence the division would blow rounding noise up into a high score. If every lag
        // is skipped, the result stays at lag -1 and score 0.
        if (energy <= 1e-9 * windowEnergy || windowEnergy <= 0)
            continue;
        const double score = a[lag].real() / std::sqrt(energy * windowEnergy);
        // Strictly greater: the earliest of equal matches wins, and a window found only with its
        // sign inverted scores below 0 and is not reported.
        if (score > best.score) {
            best.score = score;
            best.lag = static_cast<long>(lag);
        }
    }
    return best;
}

// The end is clamped: 5 samples from 8 in a signal of 10 give 2. A start outside the signal gives
// an empty result.
std::vector<double> slice(const std::vector<double>& signal, long from, long count)
{
    if (from < 0 || count <= 0 || static_cast<size_t>(from) >= signal.size())
        return {};
    const long end = std::min<long>(from + count, static_cast<long>(signal.size()));
    return std::vector<double>(signal.begin() + from, signal.begin() + end);
}

// Only exact zeros count, and start is an index into the whole signal, not relative to from. The
// first of equally long runs is kept: {1, 0, 0, 5, 0, 0} gives start 1, length 2.
Silence longestSilence(const std::vector<double>& signal, long from, long to)
{
    Silence best, current;
    to = std::min<long>(to, static_cast<long>(signal.size()));
    for (long i = std::max<long>(from, 0); i < to; i++) {
        if (signal[i] == 0) {
            if (current.length == 0)
                current.start = i;
            current.length++;
            // Updated while the run grows, so a run that reaches the end of the range needs no
            // step after the loop.
            if (current.length > best.length)
                best = current;
        } else {
            current.length = 0;
        }
    }
    return best;
}

std::string fileTail(const std::string& path, long from)
{
    Bytes b = readFile(path);
    if (from < 0 || static_cast<size_t>(from) >= b.size())
        return "";
    return std::string(b.begin() + from, b.end());
}

// Taken before an action, the length is the mark to give fileTail afterwards for only what was
// added. A file that cannot be opened counts as 0, so the mark then covers all of it.
long fileLength(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<long>(in.tellg()) : 0;
}

} // namespace sndtest

#if defined(__SANITIZE_THREAD__)
#define SOUND_TEST_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
// The feature test has an #if of its own because a preprocessor without __has_feature could not
// parse it in the same condition as the defined() check.
#define SOUND_TEST_TSAN 1
#endif
#endif
#ifdef SOUND_TEST_TSAN
/* OpenAL Soft is not instrumented: its own atomics order its mixer thread against the
 * calls that change a device, and ThreadSanitizer cannot see them. Our code is not
 * covered by this: only accesses made inside the library. */
extern "C" const char* __tsan_default_suppressions()
{
    // The ThreadSanitizer runtime finds this function by its name, hence the C linkage.
    return "called_from_lib:libopenal.so.1\n";
}
#endif

#if defined(__SANITIZE_ADDRESS__)
#define SOUND_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOUND_TEST_ASAN 1
#endif
#endif
#ifdef SOUND_TEST_ASAN
/* libvorbisenc 1.3.7 loses one block of its set-up for streams of more than two
 * channels (the six-channel fixture); the library is the test's encoder, not ours. */
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:vorbis_encode_setup_init\n";
}
#endif
