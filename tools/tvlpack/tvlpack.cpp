/* tvlpack - builds, lists, extracts and checks pack archives.
 *
 * Packs are read back through the file layer's own pack handler, so list, extract and
 * verify see a pack exactly as the demo does. Exit codes: 0 done, 1 failed, 2 usage.
 */
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_str.h"
#include "tools/tvlpack/tvlpack-internal.h"

namespace fs = std::filesystem;

// Builds pack archives from a folder and lists, extracts or checks existing ones; main picks the
// command and returns its exit code. For create, worker threads read and compress the files into
// Items while the main thread writes them in name order, then the catalog, and last the header
// that points to it. The reading commands mount the pack through the SYS_File layer, walk its
// records by index and unmount when done. Extract and verify both fetch content through readEntry,
// so a damaged entry is found the same way in each.
static const char* const usageText = "usage: tvlpack create OUT.dat DIR [--level 0-9] [--store GLOB]...\n"
                                     "       tvlpack list PACK\n"
                                     "       tvlpack extract PACK DIR [NAME]...\n"
                                     "       tvlpack verify PACK\n"
                                     "       tvlpack --help\n";

static const char* const helpText =
    "\n"
    "create   packs every regular file under DIR; names are relative to DIR with \"/\"\n"
    "         between parts, sorted, so the same tree gives the same bytes. Each entry\n"
    "         is a Z block when that is smaller, else plain; names matching a --store\n"
    "         pattern (fnmatch, \"*\" also matches \"/\") are always plain. --level sets\n"
    "         the compression level (default 9).\n"
    "list     one line per entry in catalog order: name, content size, stored size and\n"
    "         z (Z block) or - (plain), separated by tabs.\n"
    "extract  writes the entries (or only the NAMEs given) under DIR; absolute names and\n"
    "         names with a \"..\" part are refused, nothing is written outside DIR.\n"
    "verify   checks the header, the catalog, every entry's place in the file and every\n"
    "         Z block (CRC and inflate); prints what is wrong and exits 1 if anything is.\n"
    "\n"
    "Exit codes: 0 done, 1 failed, 2 usage error.\n";

/* Packs at least this large (or this many entries) report progress on any stderr. */
static const uint64_t largeBytes = 64ull << 20;
// Either limit is enough: 1000 tiny files report progress, and so does a single file of 64 MiB.
static const size_t largeEntries = 1000;

// Returns the exit code 2, so that a command can end with "return usage(...)". With a null fmt
// only the usage text is printed.
static int usage(const char* fmt, ...)
{
    if (fmt) {
        va_list args;
        va_start(args, fmt);
        std::fputs("tvlpack: ", stderr);
        std::vfprintf(stderr, fmt, args);
        std::fputc('\n', stderr);
        va_end(args);
    }
    std::fputs(usageText, stderr);
    return 2;
}

/* Progress on stderr: a rewritten line on a terminal, a line per quarter otherwise. */
class Progress {
public:
    // Members are initialised in the order they are declared, so tty_ has to stay above on_, which
    // reads it. The pointer in what is kept, not the text, so it must outlive the object; the
    // callers pass literals.
    Progress(const char* what, size_t total, uint64_t bytes)
        : what_(what), total_(total), tty_(tvlpackErrorIsTerminal()),
          on_(tty_ || bytes >= largeBytes || total >= largeEntries)
    {
    }
    void step(size_t done)
    {
        if (!on_ || total_ == 0)
            return;
        // A terminal line is rewritten through "\r" on every 16th entry and on the last one, which
        // also ends the line.
        if (tty_) {
            if (done != total_ && done % 16 != 0)
                return;
            std::fprintf(stderr, "\rtvlpack: %s %zu/%zu entries", what_, done, total_);
            if (done == total_)
                std::fputc('\n', stderr);
        } else {
            // With 1000 entries this gives lines at 250, 500, 750 and 1000. Small totals can jump
            // a quarter: with 3 entries the steps give 1, 2 and 4. Quarter 0 is never printed,
            // since lastQuarter_ starts there.
            int quarter = static_cast<int>(done * 4 / total_);
            if (quarter == lastQuarter_)
                return;
            lastQuarter_ = quarter;
            std::fprintf(stderr, "tvlpack: %s %zu/%zu entries\n", what_, done, total_);
        }
        std::fflush(stderr);
    }

private:
    const char* what_;
    size_t total_;
    bool tty_;
    bool on_;
    int lastQuarter_ = 0;
};

// Stores the low byte first whatever the byte order of the machine: 0x01020304 becomes 04 03 02
// 01.
static void putLE32(uint8_t* p, uint32_t v)
{
    p[0] = v & 0xff;
    p[1] = (v >> 8) & 0xff;
    p[2] = (v >> 16) & 0xff;
    p[3] = v >> 24;
}

/* ---- create --------------------------------------------------------------------- */

struct Item {
    std::string name; /* relative, "/" between parts */
    fs::path path;
    bool store = false;
    /* filled by a worker */
    bool ready = false;
    // Becomes SYS_PACK_FLAG_Z in the record, so it must be true only when bytes holds a Z block.
    bool compressed = false;
    uint32_t size = 0;
    std::vector<uint8_t> bytes; /* what goes into the data area */
    // Empty means success; the writer stops the whole pack at the first item, in name order, that
    // has a text here.
    std::string error;
};

/* Reads the file and, unless stored plain, tries a Z block; the smaller one wins. */
static void prepare(Item& item)
{
    std::vector<uint8_t> raw;
    if (!tvlpackReadWhole(item.path, raw, item.error))
        return;
    // Record fields are 32 bits wide, so the size is checked before the cast below could cut it.
    if (raw.size() >= UINT32_MAX) {
        item.error = "file is larger than a pack entry can be";
        return;
    }
    item.size = static_cast<uint32_t>(raw.size());
    // An empty file skips compression and is stored plain with 0 bytes.
    if (!item.store && !raw.empty()) {
        uint8_t* block = nullptr;
        uint32_t blockLength = 0;
        if (SYS_ZCompress(raw.data(), item.size, &block, &blockLength) != 0) {
            item.error = "compression failed (error " + std::to_string(errGetLastError()) + ")";
            return;
        }
        // A tie goes to plain: a 100-byte file whose block also takes 100 bytes is stored as it
        // is, which spares the reader an inflate.
        if (blockLength < raw.size()) {
            item.bytes.assign(block, block + blockLength);
            item.compressed = true;
        }
        // The block comes from SYS_ZCompress and is released here whether it was copied or found
        // too large.
        SYS_MemFree(&block);
    }
    if (!item.compressed)
        item.bytes = std::move(raw);
}

/* A Z block of nothing, which SYS_ZCompress does not make: the empty catalog. */
static std::vector<uint8_t> emptyZBlock(int level)
{
    // An empty zlib stream is a 2-byte header, one empty final block and a 4-byte checksum, so it
    // fits in 32 bytes at every level.
    uint8_t stream[32];
    uLongf length = sizeof(stream);
    compress2(stream, &length, nullptr, 0, level);
    std::vector<uint8_t> block(SYS_ZBLOCK_HEADER + length);
    // The header is three little-endian words: content length (0 here), stream length, and the CRC
    // of the compressed stream rather than of the content.
    putLE32(block.data(), 0);
    putLE32(block.data() + 4, static_cast<uint32_t>(length));
    putLE32(block.data() + 8, static_cast<uint32_t>(crc32(0, stream, static_cast<uInt>(length))));
    std::memcpy(block.data() + SYS_ZBLOCK_HEADER, stream, length);
    return block;
}

// Zero bytes succeed without a call, so the null data pointer an empty vector may give never
// reaches fwrite(). A short write counts as failure.
static bool writeAll(FILE* f, const void* data, size_t length)
{
    return length == 0 || std::fwrite(data, 1, length, f) == length;
}

static int cmdCreate(const std::vector<std::string>& args)
{
    std::vector<std::string> positional, storeGlobs;
    int level = SYS_ZLEVEL_DEFAULT;
    for (size_t i = 0; i < args.size(); i++) {
        const std::string& a = args[i];
        if (a == "--level" || a == "--store") {
            if (i + 1 >= args.size())
                return usage("%s needs a value", a.c_str());
            const std::string& v = args[++i];
            if (a == "--store") {
                storeGlobs.push_back(v);
            } else {
                // One digit only, so "10" and "-1" are both refused.
                if (v.size() != 1 || v[0] < '0' || v[0] > '9')
                    return usage("--level takes 0-9, not '%s'", v.c_str());
                level = v[0] - '0';
            }
        } else if (a.size() > 1 && a[0] == '-' && a.rfind("--", 0) == 0) {
            // Only a leading "--" marks an option; an argument such as "-x" is taken as a path.
            return usage("unknown option '%s'", a.c_str());
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2)
        return usage("create needs OUT.dat and DIR");
    const std::string out = positional[0];
    const fs::path dir = positional[1];
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::fprintf(stderr, "tvlpack: %s is not a directory\n", dir.string().c_str());
        return 1;
    }
    // The level is set in the compression layer rather than passed to each call, so this must come
    // before the workers start. Only emptyZBlock gets it as an argument.
    SYS_ZSetCompLevel(level);

    /* every regular file (links to files too), never following directory links */
    std::vector<Item> items;
    uint64_t totalBytes = 0;
    fs::recursive_directory_iterator it(dir, fs::directory_options::none, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        Item item;
        item.path = it->path();
        item.name = fs::relative(it->path(), dir, ec).generic_string();
        if (ec)
            break;
        // The record keeps the name length in two bytes, so 65535 is the longest name it can
        // describe.
        if (item.name.size() > 0xffff) {
            std::fprintf(stderr, "tvlpack: name too long for a pack: %s\n", item.name.c_str());
            return 1;
        }
        for (const std::string& g : storeGlobs)
            if (tvlpackMatch(g.c_str(), item.name.c_str()))
                item.store = true;
        // Used only to decide whether progress is shown; files left out further down are still
        // counted in it.
        totalBytes += it->file_size(ec);
        items.push_back(std::move(item));
    }
    if (ec) {
        std::fprintf(stderr, "tvlpack: cannot list %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    const std::string outPath = out, tmpPath = outPath + ".tmp";
    {
        /* an earlier pack written into the tree itself is not packed again */
        std::erase_if(items, [&](const Item& item) {
            // equivalent() reports an error when outPath or tmpPath does not exist yet; it then
            // returns false and the item stays. Comparing the files themselves, not their names,
            // also finds the pack when it is reached by another path.
            std::error_code e;
            bool same = fs::equivalent(item.path, outPath, e) || fs::equivalent(item.path, tmpPath, e);
            if (same)
                std::fprintf(stderr, "tvlpack: leaving out %s (the pack being written)\n", item.name.c_str());
            return same;
        });
    }
    // Directory iteration has no fixed order. Sorting by the bytes of the name makes the layout
    // independent of it, and of which worker finishes first.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });

    // Opened only after the tree has been listed, so the new temporary cannot turn up among the
    // items.
    FILE* f = tvlpackOpenWrite(tmpPath);
    if (!f) {
        std::fprintf(stderr, "tvlpack: cannot write %s: %s\n", tmpPath.c_str(), std::strerror(errno));
        return 1;
    }
    // The stream uses this memory until fclose(), so the vector must live longer than f, and
    // setvbuf() has to come before the first write.
    std::vector<char> streamBuffer(1 << 20);
    setvbuf(f, streamBuffer.data(), _IOFBF, streamBuffer.size());

    /* Workers read and compress ahead of the writer, within a bounded window so that
     * memory stays small; the writer takes the entries in name order. */
    const size_t window = 64;
    std::mutex lock;
    // One condition serves both directions: workers wait for room in the window, the writer for
    // its next item. That is why every change is announced with notify_all(); notify_one() could
    // wake a thread that still has to wait.
    std::condition_variable changed;
    size_t nextToPrepare = 0, written = 0;
    bool stop = false;
    // hardware_concurrency() may return 0 when the count is unknown, which gives one worker; 16
    // cores give four.
    unsigned workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; w++) {
        pool.emplace_back([&] {
            for (;;) {
                size_t i;
                {
                    std::unique_lock<std::mutex> hold(lock);
                    changed.wait(hold, [&] {
                        return stop || nextToPrepare >= items.size() || nextToPrepare < written + window;
                    });
                    if (stop || nextToPrepare >= items.size())
                        return;
                    // Taking the index under the lock gives each item to exactly one worker, so
                    // prepare can then run without the lock.
                    i = nextToPrepare++;
                }
                prepare(items[i]);
                {
                    std::lock_guard<std::mutex> hold(lock);
                    // Setting the flag under the lock hands the item over: the writer sees all
                    // that prepare stored, and the worker does not touch the item again.
                    items[i].ready = true;
                }
                changed.notify_all();
            }
        });
    }

    // The bytes after the mark are zero for now. This first write reserves the space; the entry
    // count and catalog offset are known only at the end, when the header is written again.
    uint8_t header[SYS_PACK_HEADER] = {'T', 'V', 'L', 'P'};
    bool ok = writeAll(f, header, sizeof(header));
    uint64_t offset = SYS_PACK_HEADER;
    std::vector<uint8_t> catalog;
    std::string failure;
    Progress progress("create", items.size(), totalBytes);
    for (size_t i = 0; i < items.size() && ok; i++) {
        {
            // Waits for this very item even if later ones are ready, which keeps the data area in
            // name order.
            std::unique_lock<std::mutex> hold(lock);
            changed.wait(hold, [&] { return items[i].ready; });
        }
        Item& item = items[i];
        if (!item.error.empty()) {
            failure = item.path.string() + ": " + item.error;
            ok = false;
            break;
        }
        // The sum is made in 64 bits and so cannot wrap; past this check both casts to 32 bits
        // below keep their value.
        if (offset + item.bytes.size() >= UINT32_MAX) {
            failure = "the pack would not fit in 4 GiB";
            ok = false;
            break;
        }
        // Stored size, offset, flag and name length, followed by the name without a terminator. A
        // plain 300-byte first entry "a/b.txt" starts with 2C 01 00 00, then its offset, a 0 flag
        // and 07 00. The content size has no field here; for a Z block it is in the block's own
        // header.
        uint8_t record[SYS_PACK_RECORD];
        putLE32(record, static_cast<uint32_t>(item.bytes.size()));
        putLE32(record + 4, static_cast<uint32_t>(offset));
        record[8] = item.compressed ? SYS_PACK_FLAG_Z : 0;
        record[9] = item.name.size() & 0xff;
        record[10] = (item.name.size() >> 8) & 0xff;
        catalog.insert(catalog.end(), record, record + sizeof(record));
        catalog.insert(catalog.end(), item.name.begin(), item.name.end());
        if (!writeAll(f, item.bytes.data(), item.bytes.size())) {
            failure = std::string("write failed: ") + std::strerror(errno);
            ok = false;
        }
        offset += item.bytes.size();
        // Swapping with an empty vector gives the memory back, which clear() would not, so written
        // entries do not pile up.
        std::vector<uint8_t>().swap(item.bytes);
        {
            std::lock_guard<std::mutex> hold(lock);
            // Moves the window on by one, which lets a waiting worker take the next item.
            written = i + 1;
        }
        changed.notify_all();
        progress.step(i + 1);
    }
    {
        std::lock_guard<std::mutex> hold(lock);
        // Needed when the loop ended early: workers waiting for room would otherwise never wake,
        // and join() would hang. A worker inside prepare finishes its item first.
        stop = true;
    }
    changed.notify_all();
    // The workers use the locals of this function by reference, so they must all have ended before
    // it returns.
    for (std::thread& t : pool)
        t.join();

    if (ok) {
        std::vector<uint8_t> block;
        if (catalog.empty()) {
            block = emptyZBlock(level);
        } else {
            uint8_t* z = nullptr;
            uint32_t zLength = 0;
            // The size is tested first, so the cast in the call never cuts it.
            if (catalog.size() >= UINT32_MAX ||
                SYS_ZCompress(catalog.data(), static_cast<uint32_t>(catalog.size()), &z, &zLength) != 0) {
                failure = "catalog compression failed";
                ok = false;
            } else {
                block.assign(z, z + zLength);
                SYS_MemFree(&z);
            }
        }
        if (ok && offset + block.size() >= UINT32_MAX) {
            failure = "the pack would not fit in 4 GiB";
            ok = false;
        }
        if (ok) {
            putLE32(header + 4, static_cast<uint32_t>(items.size()));
            putLE32(header + 8, static_cast<uint32_t>(offset));
            // The catalog goes directly after the last entry, at offset, and only then is the real
            // header written over the first one.
            ok = writeAll(f, block.data(), block.size()) && std::fseek(f, 0, SEEK_SET) == 0 &&
                 writeAll(f, header, sizeof(header));
            if (!ok)
                failure = std::string("write failed: ") + std::strerror(errno);
        }
    }
    // Buffered data may reach the disk only here, so a failure counts. An error found earlier
    // keeps its own message. The file must also be closed before it is renamed or removed.
    if (std::fclose(f) != 0 && ok) {
        failure = std::string("write failed: ") + std::strerror(errno);
        ok = false;
    }
    /* the finished pack replaces the old one in one step: a reader never sees half */
    if (ok && SYS_FileReplace(tmpPath.c_str(), outPath.c_str()) != 0) {
        failure = std::string("cannot rename into place: ") + std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        // Only the temporary is removed; a pack already at outPath is left as it was.
        tvlpackRemove(tmpPath);
        std::fprintf(stderr, "tvlpack: %s: %s\n", out.c_str(), failure.c_str());
        return 1;
    }
    return 0;
}

/* ---- reading packs ------------------------------------------------------------- */

static void* mountPack(const std::string& path)
{
    if (SYS_FilePackOpen_pack(path.c_str()) != 0) {
        // Fetched before printing, so that no later call can change the error being reported.
        int code = errGetLastError();
        std::fprintf(stderr, "tvlpack: %s: %s (error %d)\n", path.c_str(), SYS_FilePackLastFault(), code);
        return nullptr;
    }
    return SYS_FilePackFind(path.c_str());
}

/* Reads entry index whole; false with the reason when it cannot be served. */
static bool readEntry(void* pack, uint32_t index, std::vector<uint8_t>& out, std::string& why)
{
    SYS_FilePackEntryInfo_t info;
    SYS_FilePackEntry(pack, index, &info);
    SYS_File_t* file = SYS_FilePackOpenEntry(pack, index);
    if (!file) {
        why = "cannot be opened (error " + std::to_string(errGetLastError()) + ")";
        return false;
    }
    out.resize(info.size);
    long got = SYS_FileRead(file, out.data(), out.size());
    // Saved before the close, which could set another error.
    int code = errGetLastError();
    SYS_FileClose(file);
    // A failed or short read both end here. The entry's info is then asked for again, and its
    // fault text, if there is one, is preferred to the bare error number.
    if (got != static_cast<long>(info.size)) {
        SYS_FilePackEntry(pack, index, &info); /* the load may have found a fault */
        why = info.fault ? info.fault : "reads fail (error " + std::to_string(code) + ")";
        return false;
    }
    return true;
}

static int cmdList(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return usage("list needs PACK");
    void* pack = mountPack(args[0]);
    if (!pack)
        return 1;
    SYS_FilePackInfo_t info;
    SYS_FilePackInfo(pack, &info);
    for (uint32_t i = 0; i < info.count; i++) {
        SYS_FilePackEntryInfo_t e;
        SYS_FilePackEntry(pack, i, &e);
        std::printf("%s\t%u\t%u\t%s\n", e.name, e.size, e.stored, (e.flags & SYS_PACK_FLAG_Z) ? "z" : "-");
    }
    SYS_FileUnmountAll();
    // The final flush is part of the result: if the listing cannot be written out, the exit code
    // is 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

/* A name that stays under the target: relative, no "..", no empty or "." parts. */
static const char* unsafeName(const std::string& name)
{
    if (name.empty())
        return "empty name";
    if (name[0] == '/')
        return "absolute name";
    size_t start = 0;
    // The "<=" lets a trailing slash be seen: for "a/" the second round starts at 2, the size of
    // the name, finds an empty part and refuses it. For "a/b" start ends at 4 and the loop stops.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        std::string part = name.substr(start, end - start);
        if (part == "..")
            return "name with a \"..\" part";
        if (part.empty() || part == ".")
            return "name with an empty or \".\" part";
        start = end + 1;
    }
    return nullptr;
}

static int cmdExtract(const std::vector<std::string>& args)
{
    if (args.size() < 2)
        return usage("extract needs PACK and DIR");
    const std::string target = args[1];
    void* pack = mountPack(args[0]);
    if (!pack)
        return 1;
    SYS_FilePackInfo_t info;
    SYS_FilePackInfo(pack, &info);

    /* the first record of a name is the one the file layer serves */
    std::vector<uint32_t> chosen;
    std::vector<std::string> seen;
    int failures = 0;
    if (args.size() > 2) {
        for (size_t a = 2; a < args.size(); a++) {
            bool found = false;
            // Stops at the first record with the name, and a NAME given twice is extracted once. A
            // name that is not found counts as a failure, but the others are still extracted.
            for (uint32_t i = 0; i < info.count && !found; i++) {
                SYS_FilePackEntryInfo_t e;
                SYS_FilePackEntry(pack, i, &e);
                if (args[a] == e.name) {
                    found = true;
                    if (std::find(chosen.begin(), chosen.end(), i) == chosen.end())
                        chosen.push_back(i);
                }
            }
            if (!found) {
                std::fprintf(stderr, "tvlpack: %s: no entry %s\n", args[0].c_str(), args[a].c_str());
                failures++;
            }
        }
    } else {
        std::vector<std::string> names;
        for (uint32_t i = 0; i < info.count; i++) {
            SYS_FilePackEntryInfo_t e;
            SYS_FilePackEntry(pack, i, &e);
            names.emplace_back(e.name);
        }
        std::vector<uint32_t> order(info.count);
        for (uint32_t i = 0; i < info.count; i++)
            order[i] = i;
        // The sort has to be stable: equal names then keep their record order, so the first of
        // each run is the lowest record. Records "b", "a", "b" sort to 1, 0, 2; record 2 is
        // skipped as a repeat and 0 and 1 remain.
        std::stable_sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) { return names[x] < names[y]; });
        for (size_t k = 0; k < order.size(); k++) {
            if (k > 0 && names[order[k]] == names[order[k - 1]]) {
                std::fprintf(stderr, "tvlpack: %s: skipping repeated entry %s (record %u)\n", args[0].c_str(),
                             names[order[k]].c_str(), order[k]);
                continue;
            }
            chosen.push_back(order[k]);
        }
        // Back from name order to catalog order for the extraction.
        std::sort(chosen.begin(), chosen.end());
    }

    // A failed SYS_MkDir is accepted when the folder is already there.
    if (SYS_MkDir(target.c_str()) != 0 && !fs::is_directory(target)) {
        std::fprintf(stderr, "tvlpack: cannot make %s\n", target.c_str());
        SYS_FileUnmountAll();
        return 1;
    }
    TvlpackRoot* root = tvlpackOpenRoot(target);
    if (!root) {
        std::fprintf(stderr, "tvlpack: cannot open %s: %s\n", target.c_str(), std::strerror(errno));
        SYS_FileUnmountAll();
        return 1;
    }
    Progress progress("extract", chosen.size(), info.fileSize);
    std::vector<uint8_t> data;
    size_t done = 0;
    for (uint32_t i : chosen) {
        SYS_FilePackEntryInfo_t e;
        SYS_FilePackEntry(pack, i, &e);
        std::string name = e.name, why;
        // The check comes before any read or write, and a refused name only skips its own entry;
        // the rest go on and the exit code becomes 1.
        if (const char* bad = unsafeName(name)) {
            std::fprintf(stderr, "tvlpack: refusing %s: %s\n", name.c_str(), bad);
            // The entry is read completely before the target is opened, so one that cannot be read
            // neither creates a file nor cuts an existing one short.
            failures++;
        } else if (!readEntry(pack, i, data, why) || !tvlpackWriteUnder(root, name, data, why)) {
            std::fprintf(stderr, "tvlpack: %s: %s\n", name.c_str(), why.c_str());
            failures++;
        }
        progress.step(++done);
    }
    tvlpackCloseRoot(root);
    SYS_FileUnmountAll();
    return failures ? 1 : 0;
}

static int cmdVerify(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return usage("verify needs PACK");
    const std::string& path = args[0];
    void* pack = mountPack(path);
    if (!pack)
        return 1;
    SYS_FilePackInfo_t info;
    SYS_FilePackInfo(pack, &info);
    int problems = 0;
    // Prints one problem on standard output and counts it; the count decides the exit code, and
    // checking goes on after each.
    auto fault = [&](const char* fmt, auto... a) {
        std::printf("%s: ", path.c_str());
        std::printf(fmt, a...);
        std::printf("\n");
        problems++;
    };
    if (info.count == 0)
        fault("pack has no entries");
    if (info.catalogUsed < info.catalogSize)
        fault("catalog has %u bytes after its last record", info.catalogSize - info.catalogUsed);

    Progress progress("verify", info.count, info.fileSize);
    std::vector<uint8_t> data;
    for (uint32_t i = 0; i < info.count; i++) {
        SYS_FilePackEntryInfo_t e;
        SYS_FilePackEntry(pack, i, &e);
        // The checks run from cheap to costly and stop at the first that fails, so an entry is
        // reported at most once and its content is read only when its place in the file is
        // plausible.
        if (e.fault) {
            // Added in 64 bits: offset 4294967290 with 10 stored bytes gives 4294967300, where 32
            // bits would wrap to 4 and pass. An entry may end exactly at the catalog.
            fault("entry %s: %s (offset %u, stored %u, file size %u)", e.name, e.fault, e.offset, e.stored,
                  info.fileSize);
        } else if (e.offset < SYS_PACK_HEADER || static_cast<uint64_t>(e.offset) + e.stored > info.catalogOffset) {
            fault("entry %s: stored bytes (offset %u, %u bytes) lie outside the data area 12..%u", e.name, e.offset,
                  e.stored, info.catalogOffset);
        } else {
            std::string why;
            if (!readEntry(pack, i, data, why))
                fault("entry %s: %s", e.name, why.c_str());
        }
        progress.step(i + 1);
    }
    SYS_FileUnmountAll();
    if (problems) {
        std::printf("%s: %d problem%s\n", path.c_str(), problems, problems == 1 ? "" : "s");
        return 1;
    }
    std::printf("%s: ok, %u entries\n", path.c_str(), info.count);
    return 0;
}

int main(int argc, char** argv)
{
    // Comes first so that it holds for everything printed below.
    tvlpackPlainOutput();
    if (argc < 2)
        return usage(nullptr);
    std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(usageText, stdout);
        std::fputs(helpText, stdout);
        return 0;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    // "--help" anywhere after the command wins, even as the value of an option or as a NAME to
    // extract.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::fputs(usageText, stdout);
        std::fputs(helpText, stdout);
        return 0;
    }
    if (cmd == "create")
        return cmdCreate(args);
    if (cmd == "list")
        return cmdList(args);
    if (cmd == "extract")
        return cmdExtract(args);
    if (cmd == "verify")
        return cmdVerify(args);
    return usage("unknown command '%s'", cmd.c_str());
}
