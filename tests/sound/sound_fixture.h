/* sound_fixture.h - fixtures of the sound tests: Ogg Vorbis files encoded on the spot with
 * libvorbisenc, direct vorbisfile decodes to compare against, pack archives written byte
 * by byte, the wave files of OpenAL Soft's wave backend, and locating a window of
 * samples in a recording by normalised cross-correlation.
 */
#ifndef TVL_TESTS_SOUND_FIXTURE_H
#define TVL_TESTS_SOUND_FIXTURE_H

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sndtest {

using Bytes = std::vector<uint8_t>;

/* What every sound test program sets up once: a fresh scratch folder <cwd>/<name>, the
 * thread module, and the log written to <folder>/sound.log. `prepare` runs after the
 * folder exists and before anything else (the OpenAL Soft settings go there). */
struct SoundFolder {
    std::string dir;
    std::string logPath;
};
void startSoundFolder(SoundFolder& folder, const std::string& name,
                      const std::function<void(const std::string& dir)>& prepare = {});
void stopSoundFolder();

/* Sample of frame i, channel c, in [-1, 1]. */
using Generator = std::function<float(long frame, int channel)>;

/* An Ogg Vorbis stream of exactly `frames` frames. */
Bytes encodeOgg(int channels, long rate, long frames, const Generator& gen, float quality = 0.4f);

/* A sine sweep (200 Hz up to 5 kHz over the stream) with a little deterministic noise on
 * top, so that every window of it is unlike every other; the same on every channel. */
Generator sweep(long rate, long frames);

/* 16-bit interleaved PCM of a whole Ogg file, decoded directly with vorbisfile. */
struct Pcm {
    int channels = 0;
    long rate = 0;
    std::vector<int16_t> samples;
    long frames() const { return channels ? static_cast<long>(samples.size()) / channels : 0; }
};
Pcm decodeOgg(const std::string& path);

/* Streams whose headers no decoder may be given, made from a good one (one stream, its
 * comment header beginning the second page, as encodeOgg writes them) by damageHeaders:
 * VorbisOpen refuses them as damaged, on both systems; but libvorbisfile, which leaves a
 * damaged page out, reads good headers in those that `playLinux`, and plays them. */
struct DamagedHeaders {
    const char* name;
    const char* what;
    bool playLinux;
};
inline constexpr DamagedHeaders kDamagedHeaders[] = {
    {"vendor_renumbered", "pages numbered from 0x4f000000, a vendor string of 1.9 GB", false},
    {"count_renumbered", "pages numbered from 5, 2^28 comments in a packet of a few", false},
    {"first_page_crc", "the first page's CRC damaged, a vendor string of 1.9 GB", false},
    {"comment_page_crc", "a damaged comment page with a vendor string of 1.9 GB, then the good one", true},
};
Bytes damageHeaders(const Bytes& ogg, const std::string& name);

/* One entry of a pack archive: stored plain or as a Z block; `damage` flips a byte of the
 * stored Z block so that its checksum no longer holds. */
struct PackEntry {
    std::string name;
    Bytes content;
    bool compressed = false;
    bool damage = false;
};
void writePack(const std::string& path, const std::vector<PackEntry>& entries);

void writeFile(const std::string& path, const Bytes& bytes);
Bytes readFile(const std::string& path);

/* The recording of the wave backend. */
struct Wave {
    int channels = 0;
    long rate = 0;
    int bits = 0;
    std::vector<int16_t> samples; /* interleaved, when bits is 16 */
    long frames() const { return channels ? static_cast<long>(samples.size()) / channels : 0; }
};
bool readWave(const std::string& path, Wave& wave);

/* One channel as doubles. */
std::vector<double> channelOf(const std::vector<int16_t>& samples, int channels, int channel);

/* Best match of `window` inside `signal` (every lag where it fits): the lag and the
 * normalised cross-correlation there (1 = the same up to a gain). */
struct Match {
    long lag = -1;
    double score = 0;
};
Match locate(const std::vector<double>& signal, const std::vector<double>& window);

/* The part [from, from + count) of a signal. */
std::vector<double> slice(const std::vector<double>& signal, long from, long count);

/* Longest run of zero samples in [from, to): its start and length. */
struct Silence {
    long start = 0;
    long length = 0;
};
Silence longestSilence(const std::vector<double>& signal, long from, long to);

/* The part of a text file from byte `from` on ("" when it is shorter). */
std::string fileTail(const std::string& path, long from);
long fileLength(const std::string& path);

} // namespace sndtest

#endif
