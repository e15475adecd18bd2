// Folder watching on a scratch tree: files written and moved in, at the top and in a
// subfolder, a new folder (reported, its files not), folders that cannot be watched, and
// a poll that finds nothing.
#include "base/sys_watch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

struct Scratch {
    Scratch()
    {
        std::random_device seed;
        dir = fs::temp_directory_path() / ("tvl_watch_" + std::to_string(seed()));
        fs::create_directories(dir / "a" / "b");
    }
    ~Scratch()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir / fs::path(std::u8string(name.begin(), name.end())), std::ios::binary) << text;
    }
    fs::path dir;
};

struct Seen {
    std::set<std::string> written, folders;
    int missed = 0;
};

// Polls until `until` has been reported as written, or a few seconds have passed.
Seen pollUntil(SYS_Watch_t* w, const std::string& until)
{
    Seen seen;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (!seen.written.count(until) && Clock::now() < deadline) {
        int kind = 0, error = -1;
        const char* name = SYS_WatchNext(w, &kind, &error);
        if (!name) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        EXPECT_EQ(error, 0) << name;
        if (kind == SYS_WATCH_WRITTEN)
            seen.written.insert(name);
        else if (kind == SYS_WATCH_FOLDER)
            seen.folders.insert(name);
        else if (kind == SYS_WATCH_MISSED)
            seen.missed++;
        else
            ADD_FAILURE() << "unexpected kind " << kind << " for " << name;
    }
    return seen;
}

struct Watch {
    explicit Watch(const fs::path& dir)
    {
        const std::u8string name = dir.u8string();
        watch = SYS_WatchOpen(reinterpret_cast<const char*>(name.c_str()), &error);
    }
    ~Watch() { SYS_WatchClose(&watch); }
    SYS_Watch_t* watch = nullptr;
    int error = -1;
};

TEST(Watch, FilesWrittenAndMovedIn)
{
    Scratch s;
    Watch w(s.dir);
    ASSERT_NE(w.watch, nullptr) << w.error;
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(SYS_WatchFolders(w.watch), 3u); // the folder, a, a/b
    int kind = 0;
    EXPECT_EQ(SYS_WatchNext(w.watch, &kind, nullptr), nullptr); // nothing happened yet

    s.write("top.txt", "1");
    s.write("a/b/deep.txt", "2");
    s.write("caf\xc3\xa9.txt", "3");
    fs::create_directories(s.dir.parent_path() / (s.dir.filename().string() + "_out"));
    const fs::path outside = s.dir.parent_path() / (s.dir.filename().string() + "_out") / "moved.txt";
    std::ofstream(outside) << "4";
    fs::rename(outside, s.dir / "a" / "moved.txt");
    fs::remove(outside.parent_path());
    s.write("last.txt", "5");
    const Seen seen = pollUntil(w.watch, "last.txt");
    EXPECT_EQ(seen.written,
              (std::set<std::string>{"top.txt", "a/b/deep.txt", "caf\xc3\xa9.txt", "a/moved.txt", "last.txt"}));
    EXPECT_TRUE(seen.folders.empty());
    EXPECT_EQ(seen.missed, 0);
}

TEST(Watch, NewFolderReportedItsFilesNot)
{
    Scratch s;
    Watch w(s.dir);
    ASSERT_NE(w.watch, nullptr) << w.error;
    fs::create_directory(s.dir / "new");
    // Let the folder's own news arrive before its file: a watch per folder (inotify) could
    // otherwise not yet have been told of it either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    s.write("new/inside.txt", "x");
    s.write("a/marker.txt", "y");
    const Seen seen = pollUntil(w.watch, "a/marker.txt");
    EXPECT_EQ(seen.folders, std::set<std::string>{"new"});
    EXPECT_EQ(seen.written, std::set<std::string>{"a/marker.txt"});
}

TEST(Watch, FoldersThatCannotBeWatched)
{
    Scratch s;
    s.write("plain.txt", "x");
    const struct {
        fs::path dir;
        int error;
    } cases[] = {
        {s.dir / "missing", ENOENT},
        {s.dir / "plain.txt", ENOTDIR},
    };
    for (const auto& c : cases) {
        Watch w(c.dir);
        EXPECT_EQ(w.watch, nullptr) << c.dir;
        EXPECT_EQ(w.error, c.error) << c.dir;
    }
    int error = 0;
    EXPECT_EQ(SYS_WatchOpen("", &error), nullptr);
    EXPECT_EQ(error, EINVAL);
    EXPECT_EQ(SYS_WatchNext(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(SYS_WatchFolders(nullptr), 0u);
    SYS_Watch_t* none = nullptr;
    SYS_WatchClose(&none);
}

} // namespace
