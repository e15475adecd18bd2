/* file_layer_test.cpp - the file layer: handlers and their order, open modes, line
 * reads, packs (mount, lookup, shared position, refusal of writes, damaged packs),
 * directory packs, paths, directory creation and globbing.
 */
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>
#else
#include <grp.h>
#include <sys/wait.h>
#endif

#include "base/file-internal.h"
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_main.h"
#include "base/sys_mem.h"
#include "tests/support/pack_builder.h"
#include "tests/support/portable.h"
#include "tests/support/tracked_memory.h"

namespace fs = std::filesystem;
using namespace packtest;

namespace {

/* Each test runs in its own empty directory; mounts are dropped afterwards. */
class FileLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept for TearDown, because the working directory belongs to the whole process and would
        // otherwise stay changed for later tests.
        old_ = fs::current_path();
        std::string tmpl = (fs::temp_directory_path() / "tvl-file-XXXXXX").string();
        // mkdtemp fills in the X's inside tmpl itself, so tmpl holds the real name from here on.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        fs::current_path(dir_);
        errGetLastError();
    }
    // The order matters: files are closed before their packs are unmounted, and the working
    // directory is left before it is deleted, which Windows would refuse while a process stands in
    // it.
    void TearDown() override
    {
        for (SYS_File_t* f : open_)
            SYS_FileClose(f);
        EXPECT_EQ(SYS_FileUnmountAll(), 0);
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    // Opens through the library and notes the file, so TearDown closes it even when an ASSERT
    // leaves the test early. A failed open is not noted and returns nullptr, which lets tests
    // check refusals with the same helper.
    SYS_File_t* open(const char* name, uint32_t mode = 0)
    {
        SYS_File_t* f = SYS_FileOpen(name, mode);
        if (f)
            open_.push_back(f);
        return f;
    }
    void close(SYS_File_t* f)
    {
        // Taken off the list before closing, or TearDown would close the same file a second time.
        std::erase(open_, f);
        SYS_FileClose(f);
    }
    std::string readAll(SYS_File_t* f)
    {
        // Asks for the full size from the current position, so after a partial read the result is
        // shorter. A failed read gives an empty string.
        std::string s(f->size, '\0');
        long n = SYS_FileRead(f, s.data(), s.size());
        s.resize(n < 0 ? 0 : n);
        return s;
    }
    // Writes a pack into the test's directory and mounts it. An ASSERT that fails here leaves this
    // helper but not the calling test.
    void mountPack(const std::string& name, const std::vector<Entry>& entries)
    {
        ASSERT_TRUE(writeFile(name, build(entries)));
        ASSERT_EQ(SYS_FilePackOpen(name.c_str()), 0);
    }

#ifndef _WIN32
    /* Runs check where permissions hold and returns its result: here for an ordinary
     * user; as root (who reads any file) in a child that has become "nobody". */
    int withoutRoot(int (*check)())
    {
        if (geteuid() != 0)
            return check();
        chmod(dir_.c_str(), 0711); /* nobody may look the name up, nothing more */
        pid_t pid = fork();
        if (pid == 0) {
            const uid_t nobody = 65534;
            // Groups go first, then the group id, then the user id: once the user id is dropped
            // the process may no longer change the others. The last check makes sure that root is
            // really gone.
            if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0 || geteuid() == 0)
                _exit(3);
            // _exit skips the exit handlers and buffered output inherited from the parent, and the
            // child never returns into gtest. The check's result travels as the exit status, so it
            // has to fit in 0 to 255.
            _exit(check());
        }
        int status = 0;
        // -1 stands for a child that could not be started or did not exit normally, 3 for one that
        // could not give up root. Both differ from the 0, 1 and 2 that openLocked returns.
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
#endif

    fs::path old_, dir_;
    // Files opened through open() and not yet closed; TearDown closes what is left here.
    std::vector<SYS_File_t*> open_;
};

// Takes one file through write, append, write with append, and read-only, and checks the bytes on
// disk after each close.
TEST_F(FileLayer, OpenModes)
{
    /* a name nobody has: reading fails with 11, flag 16 creates it on disk */
    EXPECT_EQ(open("new.txt", SYS_FILE_READ), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_SUPPORTED);

    SYS_File_t* w = open("new.txt", SYS_FILE_WRITE);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->handler, &SYS_FileHandlerRegular);
    // A write answers 0 for success, not a count; the read below answers the number of bytes.
    EXPECT_EQ(SYS_FileWrite(w, "abc", 3), 0);
    /* write mode allows reading back */
    EXPECT_EQ(SYS_FileSeek(w, 0), 0);
    char buf[8] = {};
    EXPECT_EQ(SYS_FileRead(w, buf, sizeof(buf)), 3);
    EXPECT_STREQ(buf, "abc");
    // Closed before the next open, so what was written has left the stream's buffer.
    close(w);

    SYS_File_t* a = open("new.txt", SYS_FILE_APPEND | SYS_FILE_TEXT);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(SYS_FilePutStr(a, "%s%d", "de", 5), 0);
    close(a);
    // Append kept "abc" and added the formatted "de5" behind it.
    EXPECT_EQ(readFile("new.txt"), Bytes({'a', 'b', 'c', 'd', 'e', '5'}));

    /* write wins over append: the file is truncated */
    SYS_File_t* wa = open("new.txt", SYS_FILE_WRITE | SYS_FILE_APPEND);
    ASSERT_NE(wa, nullptr);
    EXPECT_EQ(SYS_FileWrite(wa, "x", 1), 0);
    close(wa);
    EXPECT_EQ(readFile("new.txt"), Bytes({'x'}));

    SYS_File_t* r = open("new.txt");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->size, 1u);
    EXPECT_EQ(SYS_FileWrite(r, "y", 1), -1); /* a read-only stream */
    // Still 1: the refused write left the file as it was.
    EXPECT_EQ(SYS_FileSize("new.txt"), 1);
    // SYS_FileExist answers 0 for a name that is found and -1 for one that is not.
    EXPECT_EQ(SYS_FileExist("new.txt"), 0);
}

// Pairs each refusal with its error code: a missing argument, a name nobody has and a file that
// may not be opened must stay distinguishable.
TEST_F(FileLayer, MissingArgumentsAndNames)
{
    EXPECT_EQ(SYS_FileSeek(nullptr, 0), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_FilePutStr(nullptr, "x"), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_FileClose(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_FileExist("nowhere"), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_FOUND);
    EXPECT_EQ(SYS_FileSize("nowhere"), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_FOUND);
    EXPECT_EQ(SYS_FilePackOpen("nowhere.dat"), -1);
    // The general opener reports "not supported" even for a missing file; the pack opener called
    // directly reports "not found", as DamagedPacksAreRefused checks.
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_SUPPORTED);

    /* a file that exists but cannot be opened reports why, not success */
    ASSERT_TRUE(writeFile("locked", std::string("x")));
    // Returns a number instead of using EXPECT, because it may run in a forked child whose gtest
    // failures would be lost. It captures nothing, so it converts to the plain function pointer
    // that withoutRoot takes.
    auto openLocked = [] {
        SYS_File_t* f = SYS_FileOpen("locked", 0);
        if (f)
            return 1;
        return errGetLastError() == SYS_ERR_OPEN ? 0 : 2;
    };
#ifdef _WIN32
    /* held open without sharing: no one else may open it meanwhile */
    HANDLE held = CreateFileA("locked", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const int lockedResult = openLocked();
    CloseHandle(held);
#else
    // Mode 0 does not stop root, so the open is tried through withoutRoot.
    chmod("locked", 0);
    const int lockedResult = withoutRoot(openLocked);
#endif
    EXPECT_EQ(lockedResult, 0) << "1: the unreadable file was opened; 2: another error than SYS_ERR_OPEN";
    EXPECT_EQ(open("missing-dir/new.txt", SYS_FILE_WRITE), nullptr);
    // Write mode creates the file but not the folder it should lie in.
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_FOUND);

    SYS_File_t* f = open("formatted.txt", SYS_FILE_WRITE);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(SYS_FilePutStr(f, nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    std::string longText(5000, 'q');
    // Longer text is cut and the call still answers 0: 5000 characters go in and 2047 reach the
    // file.
    EXPECT_EQ(SYS_FilePutStr(f, "%s", longText.c_str()), 0);
    close(f);
    EXPECT_EQ(readFile("formatted.txt").size(), 2047u); /* the format buffer's limit */
}

/* Disk files drop the line end ("\r\n" and "\n" alike). */
TEST_F(FileLayer, DiskLinesDropTheLineEnd)
{
    // size is what SYS_FileGetStr is told and may not exceed the 64 bytes of buf. With size 4,
    // "abcdef\n" comes in pieces of three: "abc", "def", then the newline alone, which is dropped
    // and leaves "". In "a\r\r\n" just the last \r belongs to the line end, so "a\r" stays.
    struct Case {
        const char* text;
        size_t size;
        std::vector<std::string> lines;
    } cases[] = {
        {"abc\r\n", 64, {"abc"}},
        {"abc\n", 64, {"abc"}},
        {"abc", 64, {"abc"}},
        {"\r\n\n", 64, {"", ""}},
        {"a\r\r\n", 64, {"a\r"}},
        {"one\ntwo\r\nthree", 64, {"one", "two", "three"}},
        {"abcdef\n", 4, {"abc", "def", ""}}, /* size - 1 characters per read */
        {"", 64, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        ASSERT_TRUE(writeFile("lines.txt", std::string(c.text)));
        SYS_File_t* f = open("lines.txt", SYS_FILE_TEXT);
        ASSERT_NE(f, nullptr);
        std::vector<std::string> got;
        char buf[64];
        // An empty line gives an empty string and the end of the file gives nullptr, so blank
        // lines do not stop the loop.
        while (SYS_FileGetStr(f, buf, c.size))
            got.emplace_back(buf);
        EXPECT_EQ(got, c.lines);
        close(f);
    }
}

/* Pack entries keep it. */
TEST_F(FileLayer, PackLinesKeepTheLineEnd)
{
    // The cases mirror those for disk files, except that the line end counts as content: with size
    // 4, the third piece of "abcdef\n" is "\n" instead of an empty string.
    struct Case {
        std::string text;
        size_t size;
        std::vector<std::string> lines;
    } cases[] = {
        {"first\nsecond\n", 64, {"first\n", "second\n"}},
        {"crlf\r\nend", 64, {"crlf\r\n", "end"}},
        {"abcdef\n", 4, {"abc", "def", "\n"}},
        {"\n\n", 64, {"\n", "\n"}},
        {"", 64, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        // Packs from earlier cases stay mounted until TearDown, so each case reads an entry name
        // of its own.
        std::string name = "lines" + std::to_string(n) + ".txt";
        mountPack("lines" + std::to_string(n++) + ".dat", {{name, c.text, n % 2 == 0}});
        SYS_File_t* f = open(name.c_str(), SYS_FILE_TEXT);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->handler, &SYS_FileHandlerPack);
        std::vector<std::string> got;
        char buf[64];
        while (SYS_FileGetStr(f, buf, c.size))
            got.emplace_back(buf);
        EXPECT_EQ(got, c.lines);
        // With size 0 there is no room even for the terminator, so nothing is returned.
        EXPECT_EQ(SYS_FileGetStr(f, buf, 0), nullptr);
        close(f);
    }
    /* the same name read through each handler: the pack keeps "\n", the disk drops it */
    mountPack("same.dat", {{"same.txt", "line\r\n"}});
    SYS_File_t* fromPack = open("same.txt");
    ASSERT_NE(fromPack, nullptr);
    char buf[32];
    ASSERT_NE(SYS_FileGetStr(fromPack, buf, sizeof(buf)), nullptr);
    EXPECT_STREQ(buf, "line\r\n");
    close(fromPack);
    // The pack stays mounted; the new disk file simply comes before it when the name is opened
    // again.
    ASSERT_TRUE(writeFile("same.txt", std::string("line\r\n")));
    SYS_File_t* fromDisk = open("same.txt");
    ASSERT_NE(fromDisk, nullptr);
    ASSERT_NE(SYS_FileGetStr(fromDisk, buf, sizeof(buf)), nullptr);
    EXPECT_STREQ(buf, "line");
}

// Name lookup runs from the disk to the packs, the newest mount first. Each step here adds a
// nearer source for a name and checks that the nearer one answers.
TEST_F(FileLayer, DiskWinsOverPackAndNewestPackWins)
{
    // both.txt is in both packs, while twice.txt is recorded two times in this one.
    mountPack("old.dat", {{"both.txt", "old pack"}, {"twice.txt", "first"}, {"twice.txt", "second"}});
    mountPack("new.dat", {{"both.txt", "new pack", true}});
    SYS_File_t* f = open("both.txt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(readAll(f), "new pack");
    close(f);
    /* inside one pack the first record of a name wins */
    f = open("twice.txt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(readAll(f), "first");
    close(f);

    ASSERT_TRUE(writeFile("both.txt", std::string("on disk")));
    f = open("both.txt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->handler, &SYS_FileHandlerRegular);
    EXPECT_EQ(readAll(f), "on disk");
    // The size follows the same order as the open: "on disk" has 7 bytes, "new pack" has 8.
    EXPECT_EQ(SYS_FileSize("both.txt"), 7);
}

// Pack entries are read from memory that all files open on the entry share, together with one
// position. The test covers the limits of seeking, that sharing, and entries with no content.
TEST_F(FileLayer, PackEntrySeekReadAndSharedPosition)
{
    const std::string text = "0123456789";
    mountPack(
        "p.dat",
        {{"plain.bin", text}, {"z.bin", std::string(5000, 'z') + "end", true}, {"empty", ""}, {"emptyz", "", true}});

    /* a compressed entry knows its size before it is ever opened */
    EXPECT_EQ(SYS_FileSize("z.bin"), 5003);
    EXPECT_EQ(SYS_FileExist("z.bin"), 0);

    SYS_File_t* a = open("plain.bin");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->stream != nullptr, true);
    char buf[16] = {};
    // Seeking to the exact end is allowed and leaves nothing to read. Beyond the end or below
    // zero, the position becomes the last byte: 11, 1000 and -1 all give 9 with one byte readable,
    // and the seek still answers 0.
    struct Seek {
        long to;
        long tell;
        long readable;
    } seeks[] = {{0, 0, 10}, {4, 4, 6}, {10, 10, 0}, {11, 9, 1}, {1000, 9, 1}, {-1, 9, 1}};
    for (const Seek& s : seeks) {
        SCOPED_TRACE(s.to);
        EXPECT_EQ(SYS_FileSeek(a, s.to), 0);
        EXPECT_EQ(SYS_FileTell(a), s.tell);
        EXPECT_EQ(SYS_FileRead(a, buf, sizeof(buf)), s.readable);
    }

    /* one position per entry: a second open restarts it for both */
    EXPECT_EQ(SYS_FileSeek(a, 3), 0);
    SYS_File_t* b = open("plain.bin");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SYS_FileTell(a), 0);
    EXPECT_EQ(SYS_FileRead(a, buf, 4), 4);
    // Reading four bytes through a moved b as well, so b goes on with "45".
    EXPECT_EQ(SYS_FileTell(b), 4);
    EXPECT_EQ(SYS_FileRead(b, buf, 2), 2);
    EXPECT_EQ(std::string(buf, 2), "45");
    close(a);
    /* the content stays while another file uses the entry */
    EXPECT_EQ(SYS_FileRead(b, buf, 2), 2);
    EXPECT_EQ(std::string(buf, 2), "67");
    close(b);

    SYS_File_t* z = open("z.bin");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->size, 5003u);
    // The content is longer than one small read and ends in different letters, so a result cut
    // short or padded would show.
    EXPECT_EQ(readAll(z), std::string(5000, 'z') + "end");

    for (const char* name : {"empty", "emptyz"}) {
        SCOPED_TRACE(name);
        SYS_File_t* e = open(name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->size, 0u);
        EXPECT_EQ(SYS_FileSeek(e, 5), 0);
        // With no last byte to fall back to, the position stays 0 rather than becoming -1.
        EXPECT_EQ(SYS_FileTell(e), 0);
        EXPECT_EQ(SYS_FileRead(e, buf, sizeof(buf)), 0);
        EXPECT_EQ(SYS_FileGetStr(e, buf, sizeof(buf)), nullptr);
    }
}

// A new name opened for writing is created on disk, as OpenModes shows. A name held by a mounted
// pack is refused instead, so no disk file appears that would hide the entry.
TEST_F(FileLayer, PackRefusesWrites)
{
    mountPack("p.dat", {{"ro.txt", "read only"}});
    for (uint32_t mode : {SYS_FILE_WRITE, SYS_FILE_APPEND, SYS_FILE_WRITE | SYS_FILE_TEXT}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(open("ro.txt", mode), nullptr);
        EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_SUPPORTED);
    }
    SYS_File_t* f = open("ro.txt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(SYS_FileWrite(f, "x", 1), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_SUPPORTED);
    EXPECT_EQ(SYS_FilePutStr(f, "x"), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_SUPPORTED);
    // The refused writes moved nothing: the entry still reads whole from its start.
    EXPECT_EQ(readAll(f), "read only");
}

/* The memory manager hands every block back after the file layer's shutdown, so that
 * shutdown leaves nothing behind: files still open are closed, every mount released. */
TEST_F(FileLayer, ShutdownClosesWhatIsLeftOpen)
{
    mountPack("idle.dat", {{"idle.txt", "idle"}});
    mountPack("busy.dat", {{"busy.txt", "busy"}});
    // Opened with the library call instead of open(), because SYS_FileDone closes these files and
    // TearDown must not close them again.
    ASSERT_NE(SYS_FileOpen("busy.txt", 0), nullptr);
    ASSERT_NE(SYS_FileOpen("disk.txt", SYS_FILE_WRITE), nullptr);
    // A planted code, so that the 0 expected below shows the shutdown cleared it.
    errSetLastError(SYS_ERR_DAMAGED);
    SYS_FileDone();
    EXPECT_EQ(errGetLastError(), 0);
    EXPECT_EQ(SYS_FileExist("idle.txt"), -1);
    EXPECT_EQ(SYS_FileExist("busy.txt"), -1);
    // Unmounting with nothing mounted is a success.
    EXPECT_EQ(SYS_FileUnmountAll(), 0);
    /* the layer serves again once mounted again */
    ASSERT_EQ(SYS_FilePackOpen("busy.dat"), 0);
    SYS_File_t* f = open("busy.txt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(readAll(f), "busy");
}

/* A library started again after a shutdown that found files open walks no freed memory
 * (the AddressSanitizer build tells). */
/* In a child: 0 when the library started again walks nothing the shutdown freed. */
[[noreturn]] void restartWithFilesOpen()
{
    // argv takes char*, so the name sits in a writable array; the list ends with nullptr as main's
    // does.
    char prog[] = "prog";
    char* argv[] = {prog, nullptr};
    SYS_BaseInit(nullptr, 1, argv, nullptr);
    // Each stage ends with its own exit code, which tells from the parent's failure message how
    // far the child came. 2 means that the setup itself failed.
    if (SYS_FilePackOpen("busy.dat") != 0 || !SYS_FileOpen("busy.txt", 0) || !SYS_FileOpen("disk.txt", SYS_FILE_WRITE))
        std::_Exit(2);
    SYS_BaseDone();
    SYS_BaseInit(nullptr, 1, argv, nullptr);
    // The mount must not survive the shutdown, so the name that was served before is unknown now.
    if (SYS_FileExist("busy.txt") != -1)
        std::_Exit(3);
    // The file exists on disk because the first run opened it for writing. Closing it checks that
    // the new list of open files works.
    SYS_File_t* f = SYS_FileOpen("disk.txt", 0);
    if (!f || SYS_FileClose(f) != 0)
        std::_Exit(4);
    // Ends at once without exit handlers or static destructors, so the status reflects this
    // function alone.
    std::_Exit(0);
}

TEST_F(FileLayer, RestartAfterShutdownWithFilesOpen)
{
    ASSERT_TRUE(writeFile("busy.dat", build({{"busy.txt", "busy"}})));
    // EXPECT_EXIT runs the call in a process of its own, so starting and stopping the library
    // there does not disturb this one.
    EXPECT_EXIT(restartWithFilesOpen(), ::testing::ExitedWithCode(0), "");
}

TEST_F(FileLayer, EmptyPackMountsAndServesNothing)
{
    ASSERT_TRUE(writeFile("empty.dat", build({})));
    // A pack with no entries is valid and mounts, unlike the empty file of zero bytes that the
    // next test refuses.
    EXPECT_EQ(SYS_FilePackOpen("empty.dat"), 0);
    EXPECT_EQ(SYS_FileExist("anything"), -1);
}

/* Damaged packs: the handler's code, and 11 through SYS_FilePackOpen. */
TEST_F(FileLayer, DamagedPacksAreRefused)
{
    const std::vector<Entry> entries = {{"a.txt", "alpha"}, {"b.txt", std::string(300, 'b'), true}};
    Layout layout;
    const Bytes good = build(entries, &layout);
    // Each edit works on a fresh copy of the good pack, so a case carries one fault and no trace
    // of the others.
    auto patched = [&](auto edit) {
        Bytes b = good;
        edit(b);
        return b;
    };
    // code is what the pack opener itself reports. The catalog offset sits at byte 8: a value
    // inside the header or past the file means that this is no pack, while one equal to the file
    // size is accepted as a place but leaves no room for a block header, hence damaged. The CRC
    // case changes byte 14 of the catalog block, which lies behind its 12-byte header, in the
    // packed data.
    struct Case {
        const char* what;
        Bytes bytes;
        int code;
        const char* fault; /* part of the reason tvlpack prints */
    } cases[] = {
        {"empty file", {}, SYS_ERR_NOT_PACK, "truncated"},
        {"truncated header", Bytes(good.begin(), good.begin() + 9), SYS_ERR_NOT_PACK, "truncated"},
        {"wrong magic", patched([](Bytes& b) { b[0] = 'X'; }), SYS_ERR_NOT_PACK, "magic"},
        {"catalog offset beyond the file", patched([](Bytes& b) { putLE32(b.data() + 8, b.size() + 1); }),
         SYS_ERR_NOT_PACK, "outside the file"},
        {"catalog offset inside the header", patched([](Bytes& b) { putLE32(b.data() + 8, 4); }), SYS_ERR_NOT_PACK,
         "outside the file"},
        {"catalog offset at the end", patched([](Bytes& b) { putLE32(b.data() + 8, b.size()); }), SYS_ERR_DAMAGED,
         "shorter than a Z block header"},
        {"catalog CRC", patched([&](Bytes& b) { b[layout.catalogOffset + 14] ^= 0x55; }), SYS_ERR_DAMAGED, "CRC"},
        {"catalog cut short", Bytes(good.begin(), good.end() - 3), SYS_ERR_DAMAGED, "runs past"},
        {"more entries than the catalog holds",
         build({{std::string(40, 'n'), "1"}, {std::string(40, 'm'), "2"}}, nullptr, {.count = 3}), SYS_ERR_DAMAGED,
         "catalog ends inside record 2 of 3"},
        {"huge entry count", build(entries, nullptr, {.count = 0xffffffff}), SYS_ERR_DAMAGED, "too few"},
        {"name length past the catalog",
         build(entries, nullptr, {.catalog = [](Bytes& c) { c[c.size() - 5 - 2] = 0x40; }}), SYS_ERR_DAMAGED,
         "runs past the catalog"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = "bad" + std::to_string(n++) + ".dat";
        ASSERT_TRUE(writeFile(name, c.bytes));
        // Declared inside the loop, so its span is one case: it covers both refused mounts and
        // ends before the next file is written.
        const TrackedMemory tracked;
        EXPECT_EQ(SYS_FilePackOpen_pack(name.c_str()), -1);
        EXPECT_EQ(errGetLastError(), c.code);
        // Read before the next open attempt, so the reason belongs to the direct call above.
        EXPECT_NE(std::string(SYS_FilePackLastFault()).find(c.fault), std::string::npos) << SYS_FilePackLastFault();
        EXPECT_EQ(SYS_FilePackOpen(name.c_str()), -1);
        // The general opener hides the exact reason behind one code, which is why the direct
        // opener is tried first.
        EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_SUPPORTED);
        // A refused pack leaves no names behind, not even those that could still be read from its
        // catalog.
        EXPECT_EQ(SYS_FileExist("a.txt"), -1);
    }
    EXPECT_EQ(SYS_FilePackOpen_pack("no-such.dat"), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_FOUND);
    EXPECT_EQ(SYS_FilePackOpen_pack(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

/* Entries whose place or block is bad: the pack mounts, the entry opens, reads fail with 1. */
TEST_F(FileLayer, DamagedEntriesFailToRead)
{
    // ok.txt is left intact in each damaged pack, to show that one bad entry does not spoil its
    // neighbours.
    const std::vector<Entry> entries = {{"ok.txt", "fine"}, {"bad.txt", std::string(400, 'x'), true}};
    Layout layout;
    const Bytes good = build(entries, &layout);
    // damage edits the block of bad.txt, which starts at layout.offsets[1]: content size at 0,
    // packed length at 4, CRC at 8, packed data from 12.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"Z block CRC", [&](Bytes& b) { b[layout.offsets[1] + 13] ^= 0x01; }},
        {"Z stream with a matching CRC",
         [&](Bytes& b) {
             uint32_t off = layout.offsets[1];
             uint32_t clen = getLE32(b.data() + off + 4);
             // Changes a byte in the middle of the packed data; the line below then writes a
             // matching CRC, so the checksum passes and unpacking itself has to notice the fault.
             b[off + 12 + clen / 2] ^= 0xff;
             putLE32(b.data() + off + 8, crc32(0, b.data() + off + 12, clen));
         }},
        {"content size larger than the stream gives", [&](Bytes& b) { putLE32(b.data() + layout.offsets[1], 401); }},
        {"absurd content size", [&](Bytes& b) { putLE32(b.data() + layout.offsets[1], 0xfffffff0); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = good;
        c.damage(b);
        std::string name = "entry" + std::to_string(n++) + ".dat";
        ASSERT_TRUE(writeFile(name, b));
        const TrackedMemory tracked; /* the unmount below gives back all the mount took */
        // Mounting succeeds because the catalog is intact; the content of an entry is not judged
        // until it is read.
        ASSERT_EQ(SYS_FilePackOpen(name.c_str()), 0);
        SYS_File_t* f = open("bad.txt");
        ASSERT_NE(f, nullptr);
        char buf[512];
        // The whole read fails rather than giving the part that could be unpacked, and the line
        // read below fails in the same way.
        EXPECT_EQ(SYS_FileRead(f, buf, sizeof(buf)), -1);
        EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_FOUND);
        EXPECT_EQ(SYS_FileGetStr(f, buf, sizeof(buf)), nullptr);
        // Closed before the unmount at the end of the case, which is expected to release
        // everything.
        close(f);
        SYS_File_t* ok = open("ok.txt");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(readAll(ok), "fine");
        close(ok);
        // Unmounted inside the loop, while tracked is still alive, so what the mount took is given
        // back within its span.
        EXPECT_EQ(SYS_FileUnmountAll(), 0);
    }

    /* records that point outside the file: one plain, one compressed */
    Bytes outside =
        build({{"far.txt", "plain"}, {"farz.txt", std::string(100, 'q'), true}}, nullptr, {.catalog = [](Bytes& c) {
                  // A catalog record is 11 bytes followed by the name, with the stored length at
                  // byte 0 and the offset at byte 4.
                  putLE32(c.data() + 4, 0x7fffffff);       /* offset */
                  // The first record takes 11 bytes and the 7 letters of "far.txt", so the second
                  // starts at 18. The length written there, 65536, is far more than this small
                  // pack holds.
                  putLE32(c.data() + 11 + 7 + 0, 0x10000); /* stored length */
              }});
    ASSERT_TRUE(writeFile("outside.dat", outside));
    ASSERT_EQ(SYS_FilePackOpen("outside.dat"), 0);
    for (const char* name : {"far.txt", "farz.txt"}) {
        SCOPED_TRACE(name);
        SYS_File_t* f = open(name);
        ASSERT_NE(f, nullptr);
        char buf[16];
        // As with damaged blocks, the names open and the fault shows on the first read.
        EXPECT_EQ(SYS_FileRead(f, buf, sizeof(buf)), -1);
        EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_FOUND);
        close(f);
    }
}

// A mounted folder serves its files under names relative to it. The list of names is taken when it
// is mounted, and the files themselves are then read from disk.
TEST_F(FileLayer, DirectoryPacks)
{
    fs::create_directories("assets/sub");
    ASSERT_TRUE(writeFile("assets/top.txt", std::string("top")));
    ASSERT_TRUE(writeFile("assets/sub/inner.txt", std::string("inner\n")));
    EXPECT_EQ(SYS_FilePackOpen_dir("assets/top.txt"), -1); /* not a directory */
    // The general opener takes a folder as well as a pack file.
    ASSERT_EQ(SYS_FilePackOpen("assets"), 0);

    SYS_File_t* f = open("sub/inner.txt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->handler, &SYS_FileHandlerDir);
    // The file keeps the name it was asked for, without "assets/" in front.
    EXPECT_STREQ(f->name, "sub/inner.txt");
    char buf[32];
    ASSERT_NE(SYS_FileGetStr(f, buf, sizeof(buf)), nullptr);
    EXPECT_STREQ(buf, "inner"); /* disk files underneath: the line end goes */
    close(f);
    EXPECT_EQ(SYS_FileSize("top.txt"), 3);
    EXPECT_EQ(SYS_FileExist("Top.txt"), -1); /* names compare exactly */

    /* a second mount of the same directory does not list it again */
    ASSERT_TRUE(writeFile("assets/later.txt", std::string("later")));
    EXPECT_EQ(SYS_FilePackOpen("assets"), 0);
    // later.txt is on disk but was not there when the folder was listed, and the repeated mount
    // kept the old list.
    EXPECT_EQ(SYS_FileExist("later.txt"), -1);
    /* the same files under another name are a new listing */
    EXPECT_EQ(SYS_FilePackOpen("assets/"), 0);
    EXPECT_EQ(SYS_FileExist("later.txt"), 0);
}

/* The lines a mount and an open write with "debug-file", call sites left out. */
TEST_F(FileLayer, LogLines)
{
    // build fills in where the catalog begins, because that number appears in one of the expected
    // lines.
    Layout layout;
    ASSERT_TRUE(writeFile("log.dat", build({{"a.txt", "alpha"}, {"b.txt", std::string(100, 'b'), true}}, &layout)));
    const std::string offsetLine = "[file-pack]  - catalog's offset: " + std::to_string(layout.catalogOffset);
    fs::create_directory("dir");
    ASSERT_TRUE(writeFile("dir/d.txt", std::string("d")));
    const std::string logPath = (dir_ / "file.log").string();
    // An absolute path inside the test's folder, so TearDown removes the log with everything else.
    ASSERT_EQ(SYS_DbgLogFile(logPath.c_str()), 0);
    SYS_DbgSetFlag(SYS_DBG_LOG);
    // Set together with the log flag above and taken back below, because both are process-wide and
    // would make later tests write to the log.
    SYS_DbgFlagFile = 1;
    EXPECT_EQ(SYS_FilePackOpen("log.dat"), 0);
    EXPECT_EQ(SYS_FilePackOpen("dir"), 0);
    // The opens are made for the lines they log; TearDown closes the two that succeed.
    EXPECT_EQ(open("nothing.txt", SYS_FILE_WRITE | SYS_FILE_TEXT) != nullptr, true);
    EXPECT_NE(open("d.txt"), nullptr);
    EXPECT_EQ(open("no-dir/x.txt", SYS_FILE_WRITE), nullptr);
    SYS_DbgFlagFile = 0;
    SYS_DbgSetFlag(0);

    /* "[tag][file:line:function()] text" with the call site cut out */
    std::vector<std::string> lines;
    Bytes log = readFile(logPath);
    std::string text(log.begin(), log.end()), line;
    // Splits by hand. Text after the last newline would be dropped, so a line counts once it is
    // complete.
    for (char c : text) {
        if (c != '\n') {
            line += c;
            continue;
        }
        // Finds the end of the tag and the end of the call site: "[file][a.cpp:7:f()] opening x"
        // becomes "[file] opening x". Lines without a call site are kept as they are.
        size_t open = line.find("]["), close = line.find("()] ");
        if (open != std::string::npos && close != std::string::npos)
            line = line.substr(0, open + 1) + line.substr(close + 3);
        lines.push_back(line);
        line.clear();
    }
    auto has = [&](const std::string& want) { return std::find(lines.begin(), lines.end(), want) != lines.end(); };
    // Opening d.txt leaves several lines: the folder handler turns the name into dir/d.txt, and
    // the regular handler then opens that path and logs it again.
    const std::string expected[] = {
        "[file] opening log.dat...",
        "[file-regularfile] [SYS_FileOpen_reg] open : log.dat -> log.dat",
        "[file-pack] log.dat",
        "[file-pack]  - number of entrys: 2",
        offsetLine,
        "[file-pack]  - files:",
        "[file-pack]     - a.txt",
        "[file-pack]     - b.txt",
        "[file-dir] open new pack: dir",
        "[file] [glob] filter: dir/*",
        "[file] [glob] 1 file(s) found.",
        "[file] [glob] base: dir/",
        "[file] [glob] entry 0: dir/d.txt",
        "[file] opening nothing.txt...",
        "[file-regularfile] [SYS_FileOpen_reg] open : nothing.txt -> nothing.txt",
        "[file] opening d.txt...",
        "[file-dir] [SYS_FileOpen_dir] open : d.txt -> dir/d.txt",
        "[file-regularfile] [SYS_FileOpen_reg] open : dir/d.txt -> dir/d.txt",
        "[file-regularfile] file open error: no-dir/x.txt (wb+) -> No such file or directory (2)",
    };
    // Looks for whole lines at any place, so further log lines do no harm; on failure the full log
    // is printed.
    for (const std::string& want : expected)
        EXPECT_TRUE(has(want)) << want << "\n" << text;
    /* the file list follows the count and the offset, in catalog order */
    auto at = [&](const char* l) { return std::find(lines.begin(), lines.end(), l) - lines.begin(); };
    // at() gives a line's index, or the number of lines when it is missing. The loop above has
    // already checked that these lines are there, so the comparisons are about order alone.
    EXPECT_LT(at("[file-pack] log.dat"), at("[file-pack]  - number of entrys: 2"));
    EXPECT_LT(at("[file-pack]  - files:"), at("[file-pack]     - a.txt"));
    EXPECT_LT(at("[file-pack]     - a.txt"), at("[file-pack]     - b.txt"));
}

// 0 means that the folder was made, 1 that it was not: because it exists, because a plain file
// stands in the way, or because the name is empty.
TEST_F(FileLayer, MkDir)
{
    fs::create_directory("one");
    // Creates both missing levels below the folder that is already there.
    EXPECT_EQ(SYS_MkDir("one/two/three"), 0);
    EXPECT_TRUE(fs::is_directory("one/two/three"));
    EXPECT_EQ(SYS_MkDir("one/two/three"), 1); /* exists */
    ASSERT_TRUE(writeFile("plain", std::string("x")));
    EXPECT_EQ(SYS_MkDir("plain/below"), 1);
    EXPECT_EQ(SYS_MkDir("fresh"), 0);
    EXPECT_EQ(SYS_MkDir(""), 1);
}

// Results come sorted, include folders, and keep the folder part exactly as the pattern spells it.
TEST_F(FileLayer, Glob)
{
    fs::create_directories("d/sub");
    for (const char* n : {"b.txt", "a.txt", "c.png", "d/x.txt", "d/y.png"})
        ASSERT_TRUE(writeFile(n, std::string(n)));

    // A pattern that matches nothing, even in a folder that does not exist, is a success with an
    // empty list and not an error.
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*.txt", {"a.txt", "b.txt"}}, /* no directory part: bare names */
        {"d/*", {"d/sub", "d/x.txt", "d/y.png"}},
        {"d/*.png", {"d/y.png"}},
        {"*.none", {}},
        {"nodir/*", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        SYS_Glob_t* g = nullptr;
        ASSERT_EQ(SYS_Glob(c.pattern, &g), 0);
        ASSERT_NE(g, nullptr);
        std::vector<std::string> got(g->names, g->names + g->count);
        EXPECT_EQ(got, c.names);
        // Takes the address of the pointer, so it can set it to null after freeing the list.
        EXPECT_EQ(SYS_GlobFree(&g), 0);
        EXPECT_EQ(g, nullptr);
    }
    // Starts from a non-null value that points at no list, so the null found below must come from
    // the failed call.
    SYS_Glob_t* g = reinterpret_cast<SYS_Glob_t*>(&g);
    EXPECT_EQ(SYS_Glob("", &g), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(SYS_Glob("*", nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    // g is null here, and freeing a null list is an argument error, as is passing no address at
    // all.
    EXPECT_EQ(SYS_GlobFree(&g), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_GlobFree(nullptr), -1);
}

/* Names are UTF-8 throughout: spaces and letters beyond ASCII reach the system whole in
 * folders made, files written, sized and listed, and directory packs. */
TEST_F(FileLayer, NamesWithSpacesAndLettersBeyondAscii)
{
    const std::string folder = "Grüße und Ölfässer";
    const std::string name = "Straße 1 – ñ.txt";
    const std::string file = folder + "/" + name;
    EXPECT_EQ(SYS_MkDir((folder + "/tief/unten").c_str()), 0);
    SYS_File_t* w = open(file.c_str(), SYS_FILE_WRITE);
    ASSERT_NE(w, nullptr);
    // Three letters of two bytes each in UTF-8, hence 6 here and in the size below.
    EXPECT_EQ(SYS_FileWrite(w, "äöü", 6), 0);
    close(w);
    /* the system holds the very name, as UTF-8 spells it */
    const auto onDisk = [](const std::string& utf8) {
        // char8_t tells the path that the text is UTF-8; from plain char, Windows would read it in
        // the process's code page and look for another name.
        return fs::path(reinterpret_cast<const char8_t*>(utf8.c_str()));
    };
    EXPECT_TRUE(fs::is_regular_file(onDisk(file)));
    EXPECT_TRUE(fs::is_directory(onDisk(folder + "/tief/unten")));
    EXPECT_EQ(SYS_FileExist(file.c_str()), 0);
    EXPECT_EQ(SYS_FileSize(file.c_str()), 6);

    SYS_Glob_t* g = nullptr;
    ASSERT_EQ(SYS_Glob((folder + "/*").c_str(), &g), 0);
    ASSERT_NE(g, nullptr);
    // Byte order puts the capital S before the small t. The list stops at the first level, so
    // "unten" inside "tief" is absent.
    EXPECT_EQ(std::vector<std::string>(g->names, g->names + g->count),
              (std::vector<std::string>{file, folder + "/tief"}));
    SYS_GlobFree(&g);

    ASSERT_EQ(SYS_FilePackOpen(folder.c_str()), 0);
    // With the folder mounted, the bare name is enough; no such file lies directly in the working
    // directory.
    SYS_File_t* r = open(name.c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->handler, &SYS_FileHandlerDir);
    EXPECT_EQ(readAll(r), "äöü");
}

/* Sets environment variables for one scope and puts the old values back. */
class EnvScope {
public:
    // A null value removes the variable. The old state is saved on each call, so one name may be
    // set several times.
    void set(const char* name, const char* value)
    {
        const char* old = getenv(name);
        // Copied into a string before the change, because setenv may invalidate the text that
        // getenv pointed to.
        saved_.push_back({name, old ? old : "", old != nullptr});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvScope()
    {
        // Goes backwards, so for a name set several times, as HOME is in PathKinds, the value from
        // before the first change is put back last and stays.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had)
                setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                unsetenv(it->name.c_str());
        }
    }

private:
    struct Saved {
        std::string name, value;
        // Tells a variable that was empty from one that was not set, which needs unsetenv to
        // restore.
        bool had;
    };
    std::vector<Saved> saved_;
};

// Turns the library's allocated path into a string and frees the original, so tests can compare
// directly. "(none)" stands for a null result and cannot be taken for a path.
static std::string pathGet(int kind, const char* name)
{
    char* p = SYS_PathGet(kind, name);
    std::string s = p ? p : "(none)";
    SYS_MemFree(&p);
    return s;
}

TEST_F(FileLayer, PathKinds)
{
    const std::string cwd = fs::current_path().string();
    // The file lies in the test's own folder, which becomes XDG_CONFIG_HOME below; its "$HOME"
    // must be expanded to give /home/me/Schreibtisch.
    ASSERT_TRUE(writeFile(cwd + "/user-dirs.dirs", std::string("# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n")));
    EnvScope env;
    // Fixed values, so that the expected paths do not depend on who runs the tests.
    env.set("HOME", "/home/me");
    env.set("XDG_CONFIG_HOME", cwd.c_str());
    env.set("TMPDIR", "/scratch");
#ifdef _WIN32
    /* the desktop is a known folder there, asked here through the older call */
    wchar_t desktop[MAX_PATH] = L"";
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop), S_OK);
    std::string desktopShot = fs::path(desktop).generic_string() + "/shot.png";
    /* the settings folder is the roaming application data, whatever XDG says */
    wchar_t appData[MAX_PATH] = L"";
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, appData), S_OK);
    const std::string userConfig = fs::path(appData).generic_string() + "/ombrel/settings.conf";
    /* the temporary folder follows TMP */
    env.set("TMP", "C:\\scratch");
    const std::string tmpT = "C:/scratch/t";
#else
    const std::string desktopShot = "/home/me/Schreibtisch/shot.png";
    const std::string userConfig = cwd + "/ombrel/settings.conf";
    const std::string tmpT = "/scratch/t";
#endif

    // A backslash in the name comes back as a slash, and an empty name gives the folder with its
    // slash at the end.
    struct Case {
        int kind;
        const char* name;
        const char* expected;
    } cases[] = {
        {SYS_PATH_HOME_DIR, "x.cfg", "/home/me/x.cfg"},
        {SYS_PATH_HOME_DIR, "", "/home/me/"},
        {SYS_PATH_HOME_CFGDIR, "opts.cfg", "/home/me/.tarvolin/config/opts.cfg"},
        {SYS_PATH_DESKTOP, "shot.png", desktopShot.c_str()},
        {SYS_PATH_TMP, "t", tmpT.c_str()},
        {SYS_PATH_HOME_DIR, "sub\\file", "/home/me/sub/file"},
        {SYS_PATH_USER_CONFIG, "ombrel/settings.conf", userConfig.c_str()},
        {0, "x", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(pathGet(c.kind, c.name), c.expected);
        // Kind 0 gives no path and also no error, unlike the unknown kind 7 tested after the loop.
        EXPECT_EQ(errGetLastError(), 0);
    }
    EXPECT_EQ(pathGet(7, "x"), "(none)");
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);

    static const char base[] = "myapp";
    SYS_PathSetHomeBase(base);
    EXPECT_EQ(pathGet(SYS_PATH_HOME_CFGDIR, "a"), "/home/me/myapp/config/a");
    // The base is a process-wide setting that no fixture restores, so it goes back to the name the
    // table above expects.
    SYS_PathSetHomeBase(".tarvolin");

#ifndef _WIN32
    /* fall-backs: no desktop entry, no TMPDIR */
    env.set("XDG_CONFIG_HOME", "/nonexistent");
    // Removed as well, so that a value from the user's own session cannot stand in for the missing
    // desktop entry.
    env.set("XDG_DESKTOP_DIR", nullptr);
    env.set("TMPDIR", nullptr);
    EXPECT_EQ(pathGet(SYS_PATH_DESKTOP, "d"), "/home/me/Desktop/d");
    EXPECT_EQ(pathGet(SYS_PATH_TMP, "t"), "/tmp/t");
    /* the settings folder: a relative XDG_CONFIG_HOME is ignored for ~/.config, and
     * without a home there is none */
    env.set("XDG_CONFIG_HOME", "relative");
    EXPECT_EQ(pathGet(SYS_PATH_USER_CONFIG, "a"), "/home/me/.config/a");
    env.set("HOME", nullptr);
    EXPECT_EQ(pathGet(SYS_PATH_USER_CONFIG, "a"), "(none)");
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_FOUND);
    // An absolute folder is enough by itself: HOME is still unset here.
    env.set("XDG_CONFIG_HOME", "/etc/xdg-here");
    EXPECT_EQ(pathGet(SYS_PATH_USER_CONFIG, "a"), "/etc/xdg-here/a");
#endif
    /* a home that is only the root */
    env.set("HOME", "/");
    // Removed so that HOMEPATH alone decides; with HOME at "/", the path is taken from there
    // instead.
    env.set("HOMEDRIVE", nullptr);
    env.set("HOMEPATH", "/from/homepath");
    EXPECT_EQ(pathGet(SYS_PATH_HOME_DIR, "h"), "/from/homepath/h");
}

/* The program directory is where the running program's file lies, whatever first
 * command-line entry it was started under and wherever it was started from; where that
 * file cannot be read the first entry decides. A child started under a chosen argv[0],
 * in a scratch directory, prints both. */
TEST(FilePaths, ProgramDirectory)
{
    // The same test plays both parts. When this variable is set, the process is the child: it
    // writes its two answers to the file named there and ends before reaching the code that would
    // start another child.
    if (const char* child = getenv("TVL_FILE_PATH_CHILD")) {
        // One line with the normal answer, and one for a link that cannot be read, which forces
        // the fallback to argv[0].
        std::string got = pathGet(SYS_PATH_SYSTEM_DIR, "ombrel.dat") + "\n" + sysFileProgramDir("/nonexistent/link");
        FILE* out = std::fopen(child, "wb");
        if (out) {
            std::fputs(got.c_str(), out);
            std::fclose(out);
        }
        // Leaves without gtest's closing report; the parent judges by the file and the exit
        // status.
        _exit(0);
    }
#ifdef _WIN32
    wchar_t self[MAX_PATH];
    const DWORD selfLength = GetModuleFileNameW(nullptr, self, MAX_PATH);
    // A length equal to the buffer size means that the name was cut.
    ASSERT_TRUE(selfLength > 0 && selfLength < MAX_PATH);
    const std::string real = fs::path(self).parent_path().generic_string();
#else
    char self[PATH_MAX];
    // The full path without links is what the child has to arrive at, whatever argv[0] says.
    ASSERT_NE(realpath("/proc/self/exe", self), nullptr);
    const std::string real = fs::path(self).parent_path().string();
#endif
    // The fallback is the folder part of argv[0], or "." when it names no folder, as with "ombrel"
    // and the empty string.
    struct Case {
        const char* argv0;
        const char* fallback; /* without the program's file */
    } cases[] = {
        {"/show/demo/ombrel", "/show/demo"}, {"ombrel", "."}, {"./ombrel", "."}, {"bin/ombrel", "bin"}, {"", "."},
    };
    std::string tmpl = (fs::temp_directory_path() / "tvl-path-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::string result = tmpl + "/child.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv0);
        // Removes the last case's answer, so that a child that writes nothing cannot pass with it.
        std::remove(result.c_str());
#ifdef _WIN32
        /* the program again, under the chosen first entry and in the scratch folder */
        setenv("TVL_FILE_PATH_CHILD", result.c_str(), 1);
        // Built as a writable string, since CreateProcessW may change its command line; the quotes
        // keep an empty argv[0] in place as an argument.
        std::wstring line = L"\"" + fs::path(c.argv0).wstring() + L"\" --gtest_filter=FilePaths.ProgramDirectory";
        STARTUPINFOW start{};
        start.cb = sizeof start;
        PROCESS_INFORMATION child{};
        const bool started = CreateProcessW(self, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                            fs::path(tmpl).wstring().c_str(), &start, &child);
        // Cleared at once in the parent: the child has its own copy, and this process must not
        // take itself for one.
        unsetenv("TVL_FILE_PATH_CHILD");
        ASSERT_TRUE(started);
        // Starts as a failure, so a status that cannot be fetched does not count as success.
        DWORD code = 1;
        WaitForSingleObject(child.hProcess, 60000);
        GetExitCodeProcess(child.hProcess, &code);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
        ASSERT_EQ(code, 0u);
#else
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            setenv("TVL_FILE_PATH_CHILD", result.c_str(), 1);
            // Run from another folder, so an answer taken from the working directory would be
            // wrong.
            if (chdir(tmpl.c_str()) != 0)
                _exit(126);
            // Starts this very program under the chosen argv[0]; the filter limits it to this
            // test, where the variable set above sends it down the child's path. The next line is
            // reached only if the start fails.
            execl("/proc/self/exe", c.argv0, "--gtest_filter=FilePaths.ProgramDirectory", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
#endif
        Bytes got = readFile(result);
        // The first line is the same in each case, while the second follows argv[0].
        EXPECT_EQ(std::string(got.begin(), got.end()), real + "/ombrel.dat\n" + c.fallback);
    }
    fs::remove_all(tmpl);
}

/* The link is read, not followed further: its target's directory, "" for the root. */
TEST(FilePaths, ProgramDirectoryFromTheLink)
{
#ifdef _WIN32
    GTEST_SKIP() << "Linux names the running program by a link (/proc/self/exe); Windows by GetModuleFileNameW, "
                    "which the ProgramDirectory case covers";
#else
    char tmpl[] = "/tmp/tvl-link-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string link = std::string(tmpl) + "/exe";
    // The answer with no link to read, taken from the command line. A relative target must lead to
    // the same result.
    const std::string commandLine = sysFileProgramDir(nullptr);
    struct Case {
        const char* target;
        std::string expected;
    } cases[] = {
        {"/opt/my show/bin/ombrel", "/opt/my show/bin"},
        {"/ombrel", ""},
        {"relative/ombrel", commandLine}, /* not a running program's name */
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // symlink refuses a name that exists, so the last case's link goes first. The targets need
        // not exist, because the link's text alone is read.
        fs::remove(link);
        ASSERT_EQ(symlink(c.target, link.c_str()), 0);
        EXPECT_EQ(sysFileProgramDir(link.c_str()), c.expected);
    }
    fs::remove_all(tmpl);
#endif
}

} // namespace

/* A file written in one piece: the temporary is always a new file, and putting it in the
 * target's place replaces a file there (Windows' rename() refuses that; the seam uses
 * MoveFileExW) and leaves no temporary behind; a missing temporary changes nothing. */
TEST_F(FileLayer, NewTemporaryReplacesTheTarget)
{
    const std::string target = (dir_ / "out.txt").generic_string(), temp = target + ".tmp1";
    ASSERT_TRUE(writeFile(target, "old contents"));
    ASSERT_TRUE(writeFile(temp, "someone else's"));
    // Cleared so that an EEXIST found below can come from this call alone.
    errno = 0;
    EXPECT_EQ(SYS_FileCreateNew(temp.c_str(), target.c_str()), nullptr); /* never an existing file */
    EXPECT_EQ(errno, EEXIST);
    // Makes room for the real attempt, which needs the temporary's name to be free.
    ASSERT_EQ(std::remove(temp.c_str()), 0);

    FILE* f = SYS_FileCreateNew(temp.c_str(), target.c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_GE(std::fputs("new\ncontents", f), 0);
    // Closed before the replacement, so the bytes are written out and Windows, which will not move
    // a file held open this way, can put it in place.
    ASSERT_EQ(std::fclose(f), 0);
    const Bytes before = readFile(target);
    EXPECT_EQ(std::string(before.begin(), before.end()), "old contents"); /* untouched until replaced */
    ASSERT_EQ(SYS_FileReplace(temp.c_str(), target.c_str()), 0);
    const Bytes got = readFile(target);
    EXPECT_EQ(std::string(got.begin(), got.end()), "new\ncontents"); /* the bytes as written */
    // The temporary was moved and not copied, so its name is free again.
    EXPECT_FALSE(fs::exists(temp));

    // Now there is nothing to move: the call fails with ENOENT, and the target keeps what the
    // first replacement gave it.
    EXPECT_EQ(SYS_FileReplace(temp.c_str(), target.c_str()), -1);
    EXPECT_EQ(errno, ENOENT);
    const Bytes still = readFile(target);
    EXPECT_EQ(std::string(still.begin(), still.end()), "new\ncontents");
    EXPECT_GT(SYS_ProcessId(), 0ul);
}
