/* tvlpack_test.cpp - the pack tool on real files: create, list, extract round trips,
 * refusal of unsafe names, verify on damaged packs, usage errors; and a pack made by
 * the tool mounted and read through the file layer.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file-internal.h"
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "tests/support/pack_builder.h"
#include "tests/support/portable.h"
#include "tests/support/run_tool.h"

namespace fs = std::filesystem;
using namespace packtest;

namespace {

// Runs the tvlpack program as a child process in a temporary directory of its own for each test,
// and judges it by exit code, captured output and the files it leaves. Input comes from two
// sources: makeTree() writes real files for the tool to pack, while build() assembles packs byte
// by byte for the unsafe names and the damage. One test instead mounts a tool-made pack inside
// this process and reads it through the SYS_File functions. The tests expect exit code 0 for
// success, 1 for a command that ran and failed, and 2 for a bad command line.
struct ToolRun {
    int code = -1;
    std::string out, err;
};

// TVLPACK names the program outright and wins; otherwise it is sought in bin under TVL_BINARY_DIR,
// or under the parent directory when that is unset. The result may be relative, so tvlpack() makes
// it absolute.
std::string toolPath()
{
    if (const char* p = getenv("TVLPACK"))
        return p;
    const char* bin = getenv("TVL_BINARY_DIR");
#ifdef _WIN32
    return std::string(bin ? bin : "..") + "/bin/tvlpack.exe";
#else
    return std::string(bin ? bin : "..") + "/bin/tvlpack";
#endif
}

// Built from the byte range and not from a C string, so zero bytes in binary files survive and
// comparisons cover the full length.
std::string slurp(const std::string& path)
{
    Bytes b = readFile(path);
    return std::string(b.begin(), b.end());
}

/* Runs tvlpack with the arguments; stdout and stderr go to files. */
ToolRun tvlpack(const std::vector<std::string>& args, const fs::path& cwd)
{
    // The captures sit in the working directory only during the run and are removed once read, so
    // they don't remain among the files that a test looks at.
    const std::string outPath = (cwd / ".out").string(), errPath = (cwd / ".err").string();
    // A relative tool path is relative to this process's directory, but the tool runs in cwd, so
    // it has to be resolved first.
    const std::string tool = fs::absolute(toolPath()).string();
    ToolRun r;
    r.code = tvltest::runTool(tool, args, cwd.string(), outPath, errPath);
    r.out = slurp(outPath);
    r.err = slurp(errPath);
    fs::remove(outPath);
    fs::remove(errPath);
    return r;
}

class Tvlpack : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and tmpl holds the
        // real directory name only after the call.
        std::string tmpl = fs::temp_directory_path().generic_string() + "/tvl-pack-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    /* A small tree: nested directories, text, incompressible bytes, an empty file. */
    std::vector<std::pair<std::string, std::string>> makeTree(const fs::path& root)
    {
        // The seed is fixed and the C++ standard defines the sequence of mt19937, so the tree has
        // the same bytes on every run and platform.
        std::mt19937 rng(7);
        std::string noise(150000, '\0');
        for (char& c : noise)
            c = static_cast<char>(rng());
        std::string text;
        for (int i = 0; i < 3000; i++)
            text += "line " + std::to_string(i) + " of the credits\n";
        std::vector<std::pair<std::string, std::string>> files = {
            {"credits.ife", text},
            {"Stream/0001.jpg", noise.substr(0, 40000)},
            {"Stream/0002.jpg", std::string(20000, 'j')}, /* compressible, but --store wins */
            {"Shaders/a b.fs", "void main() {}\n"},
            {"deep/er/still/noise.bin", noise},
            {"empty.txt", ""},
            {"v01.ogg", noise.substr(1000, 9000)},
        };
        for (const auto& [name, content] : files) {
            // Makes the nested directories, and for a top-level name such as credits.ife the root
            // itself, before the file is written.
            fs::create_directories((root / name).parent_path());
            EXPECT_TRUE(writeFile((root / name).string(), content));
        }
        // Sorted by name in byte order, capitals first: Shaders/a b.fs, the two Stream files,
        // credits.ife, deep/er/still/noise.bin, empty.txt, v01.ogg. The listing is compared with
        // this order, so the tool must list its entries the same way.
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path dir_;
};

TEST_F(Tvlpack, CreateListExtractRoundTrip)
{
    auto files = makeTree(dir_ / "src");
    ToolRun c = tvlpack({"create", "out.dat", "src", "--level", "6", "--store", "Stream/*.jpg"}, dir_);
    ASSERT_EQ(c.code, 0) << c.err;
    // The finished pack must be the only result; no temporary file may stay beside it.
    EXPECT_FALSE(fs::exists(dir_ / "out.dat.tmp"));

    ToolRun l = tvlpack({"list", "out.dat"}, dir_);
    ASSERT_EQ(l.code, 0) << l.err;
    std::string expected;
    for (const auto& [name, content] : files) {
        bool z = name == "credits.ife"; /* the short shader gains nothing from a Z block */
        // A listing line is name, size, stored size and a flag, parted by tabs. For the 15-byte
        // shader it is "Shaders/a b.fs", 15, 15 and "-", since stored and real size agree when
        // nothing is compressed.
        std::string stored = z ? "" : std::to_string(content.size());
        expected += name + "\t" + std::to_string(content.size()) + "\t";
        // The compressed size depends on the deflate library, so it is taken from the output and
        // only required to be smaller than the content. The size field starts at line + 12 for the
        // 11-letter name credits.ife; a is the position just after the tab that ends it.
        if (z) {
            size_t line = l.out.find(name + "\t");
            ASSERT_NE(line, std::string::npos);
            size_t a = l.out.find('\t', line + name.size() + 1) + 1;
            stored = l.out.substr(a, l.out.find('\t', a) - a);
            EXPECT_LT(std::stoul(stored), content.size()) << name;
        }
        expected += stored + "\t" + (z ? "z" : "-") + "\n";
    }
    EXPECT_EQ(l.out, expected);

    ToolRun x = tvlpack({"extract", "out.dat", "copy"}, dir_);
    ASSERT_EQ(x.code, 0) << x.err;
    // Counting the files catches extras, which the comparison by name below would miss. The empty
    // file must be extracted too.
    size_t count = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir_ / "copy"))
        if (e.is_regular_file())
            count++;
    EXPECT_EQ(count, files.size());
    for (const auto& [name, content] : files)
        EXPECT_EQ(slurp((dir_ / "copy" / name).string()), content) << name;

    /* the same tree gives the same bytes */
    ToolRun again = tvlpack({"create", "again.dat", "copy", "--level", "6", "--store", "Stream/*.jpg"}, dir_);
    ASSERT_EQ(again.code, 0) << again.err;
    // The second pack is made from the extracted copy, not from src, so the files' times and the
    // order in which the directory returns them must not influence the bytes.
    EXPECT_EQ(readFile((dir_ / "out.dat").string()), readFile((dir_ / "again.dat").string()));

    ToolRun v = tvlpack({"verify", "out.dat"}, dir_);
    EXPECT_EQ(v.code, 0) << v.out;

    /* only the names asked for */
    ToolRun one = tvlpack({"extract", "out.dat", "some", "v01.ogg", "Shaders/a b.fs"}, dir_);
    EXPECT_EQ(one.code, 0) << one.err;
    EXPECT_TRUE(fs::exists(dir_ / "some/v01.ogg"));
    EXPECT_TRUE(fs::exists(dir_ / "some/Shaders/a b.fs"));
    // With names given after the target directory, nothing else may be extracted.
    EXPECT_FALSE(fs::exists(dir_ / "some/credits.ife"));
    ToolRun missing = tvlpack({"extract", "out.dat", "none", "not-there"}, dir_);
    // A name the pack doesn't have is an error, and the message must say which.
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("not-there"), std::string::npos);
}

/* The layer serves every file of a tool-made pack byte for byte. */
TEST_F(Tvlpack, PackServesEveryFile)
{
    auto files = makeTree(dir_ / "src");
    ASSERT_EQ(tvlpack({"create", "data.dat", "src"}, dir_).code, 0);
    fs::create_directory(dir_ / "run");
    // The current directory belongs to the whole process, so it is saved here and put back before
    // TearDown deletes the tree that contains run.
    const fs::path old = fs::current_path();
    fs::current_path(dir_ / "run"); /* nothing on disk shadows the entries */
    ASSERT_EQ(SYS_FilePackOpen("../data.dat"), 0);
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        // The size reported is that of the unpacked content, also for an entry stored compressed.
        EXPECT_EQ(SYS_FileSize(name.c_str()), static_cast<long>(content.size()));
        SYS_File_t* f = SYS_FileOpen(name.c_str(), SYS_FILE_READ);
        ASSERT_NE(f, nullptr);
        // Proves that the data came from the pack and not from a file on disk.
        EXPECT_EQ(f->handler, &SYS_FileHandlerPack);
        // The buffer has 16 bytes to spare, so a read that returns too much shows up as a longer
        // string in place of being cut to the right length. For empty.txt the read gives 0 and got
        // becomes empty.
        std::string got(content.size() + 16, '\0');
        long n = SYS_FileRead(f, got.data(), got.size());
        ASSERT_GE(n, 0);
        got.resize(n);
        // Compared as a bool so that a failure doesn't print up to 150000 bytes of binary data.
        EXPECT_TRUE(got == content);
        SYS_FileClose(f);
    }
    EXPECT_EQ(SYS_FileUnmountAll(), 0);
    fs::current_path(old);
}

TEST_F(Tvlpack, ExtractRefusesNamesOutsideTheTarget)
{
    Bytes pack = build({{"/abs.txt", "a"},
                        {"../up.txt", "u"},
                        {"sub/../../twice.txt", "t"},
                        {"link/inside.txt", "l"},
                        {"good/file.txt", "fine"}});
    ASSERT_TRUE(writeFile((dir_ / "evil.dat").string(), pack));
    // link/inside.txt has no ".." in it, yet following the link planted in target would write into
    // elsewhere. The tool therefore has to look at the directories on disk as well as at the name.
    fs::create_directories(dir_ / "target");
    fs::create_directories(dir_ / "elsewhere");
    std::error_code linkError;
    fs::create_directory_symlink(dir_ / "elsewhere", dir_ / "target" / "link", linkError);
#ifdef _WIN32
    // Wine makes no directory links: the names outside the target are still refused.
    const bool linked = !linkError;
#else
    ASSERT_FALSE(linkError) << linkError.message();
    const bool linked = true;
#endif

    ToolRun r = tvlpack({"extract", "evil.dat", "target"}, dir_);
    EXPECT_EQ(r.code, 1);
    for (const char* name : {"/abs.txt", "../up.txt", "sub/../../twice.txt"})
        EXPECT_NE(r.err.find(std::string("refusing ") + name), std::string::npos) << r.err;
    if (linked) {
        EXPECT_NE(r.err.find("link/inside.txt"), std::string::npos) << r.err;
    }
    // Refusing an entry must not stop the run: the last entry of the pack is still extracted,
    // although the exit code is 1.
    EXPECT_EQ(slurp((dir_ / "target/good/file.txt").string()), "fine");
    // The machine may have an /abs.txt of its own, so only one with this pack's content counts as
    // a failure.
    EXPECT_FALSE(fs::exists("/abs.txt") && slurp("/abs.txt") == "a");
    // From target, "../up.txt" would land in dir_, and so would "sub/../../twice.txt", whose
    // second ".." climbs out after the first has cancelled sub.
    EXPECT_FALSE(fs::exists(dir_ / "up.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "twice.txt"));
    EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
}

/* verify names each fault and exits 1; the good pack passes. */
TEST_F(Tvlpack, VerifyCatchesDamage)
{
    const std::vector<Entry> entries = {{"plain.txt", "plain content"},
                                        {"packed.txt", std::string(2000, 'p') + "end", true}};
    Layout layout;
    const Bytes good = build(entries, &layout);
    // Each edit works on a fresh copy of the good pack, so a case has only its own damage.
    auto damaged = [&](auto edit) {
        Bytes b = good;
        edit(b);
        return b;
    };
    // Start of the compressed block of packed.txt, the second entry. The edits below use its
    // layout: the stream length at +4, the CRC at +8 and the stream itself from +12. A bit flipped
    // at +20 is thus inside the stream and breaks the CRC.
    const uint32_t zoff = layout.offsets[1];
    struct Case {
        const char* what;
        Bytes bytes;
        const char* says;
    } cases[] = {
        {"good", good, "ok, 2 entries"},
        {"truncated header", Bytes(good.begin(), good.begin() + 7), "header is truncated"},
        {"wrong magic", damaged([](Bytes& b) { b[3] = 'Q'; }), "wrong magic"},
        {"catalog offset beyond the file", damaged([](Bytes& b) { putLE32(b.data() + 8, 0x10000000); }),
         "outside the file"},
        {"catalog shorter than its count", build(entries, nullptr, {.count = 40}), "too few for 40 entries"},
        {"catalog record cut",
         build(entries, nullptr, {.count = 3, .catalog = [](Bytes& c) { c.resize(c.size() + 3); }}),
         "catalog ends inside record 2 of 3"},
        {"entry offset outside the file", damaged([&](Bytes&) {}), ""},
        {"damaged Z block", damaged([&](Bytes& b) { b[zoff + 20] ^= 0x10; }), "entry packed.txt: Z block CRC"},
        {"damaged Z stream", damaged([&](Bytes& b) {
             // The CRC is computed again over the altered stream, so the checksum passes and the
             // fault is only found when the data is inflated. Without this step the case would
             // repeat the CRC case above.
             uint32_t clen = getLE32(b.data() + zoff + 4);
             b[zoff + 12 + 2] ^= 0xff;
             putLE32(b.data() + zoff + 8, crc32(0, b.data() + zoff + 12, clen));
         }),
         "entry packed.txt: Z block does not inflate"},
        {"name length past the catalog",
         build(entries, nullptr, {.catalog = [](Bytes& c) { c[c.size() - 10 - 2] = 0xff; }}), "runs past the catalog"},
        {"zero entries", build({}), "no entries"},
        {"left-over catalog bytes", build(entries, nullptr, {.catalog = [](Bytes& c) { c.push_back(0); }}),
         "1 bytes after its last record"},
        {"entry over the header", build(entries, nullptr, {.catalog = [](Bytes& c) { putLE32(c.data() + 4, 0); }}),
         "outside the data area"},
    };
    /* entries whose place lies outside the file, plain and compressed */
    cases[6].bytes = build(entries, nullptr, {.catalog = [](Bytes& c) { putLE32(c.data() + 4, 0x40000000); }});
    // Index 6 is the row "entry offset outside the file", which is filled in here. Inserting a row
    // above it in the table means changing both indices.
    cases[6].says = "entry plain.txt: stored bytes lie outside the file";
    Bytes longZ = build(entries, nullptr, {.catalog = [](Bytes& c) { putLE32(c.data() + 20, 0x40000000); }});

    int n = 0;
    // Each case gets its own file, v0.dat to v12.dat. An empty pack must also exit with 1 here,
    // although the tool can create and list one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = "v" + std::to_string(n++) + ".dat";
        ASSERT_TRUE(writeFile((dir_ / name).string(), c.bytes));
        ToolRun r = tvlpack({"verify", name}, dir_);
        EXPECT_EQ(r.code, std::string(c.what) == "good" ? 0 : 1);
        // Both streams are searched together, so the table need not say which of them carries a
        // message.
        EXPECT_NE((r.out + r.err).find(c.says), std::string::npos) << r.out << r.err;
    }
    ASSERT_TRUE(writeFile((dir_ / "longz.dat").string(), longZ));
    ToolRun r = tvlpack({"verify", "longz.dat"}, dir_);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("entry packed.txt: stored bytes lie outside the file"), std::string::npos) << r.out;
}

/* A pack written into its own tree is not packed into the next one. */
TEST_F(Tvlpack, PackInsideItsTreeIsLeftOut)
{
    fs::create_directory(dir_ / "src");
    ASSERT_TRUE(writeFile((dir_ / "src/a.txt").string(), std::string("a")));
    ASSERT_EQ(tvlpack({"create", "src/self.dat", "src"}, dir_).code, 0);
    // self.dat exists by now and lies in the tree being packed, so this run has to recognise its
    // own output. The message gives the name relative to src, and the listing then holds a.txt
    // alone.
    ToolRun again = tvlpack({"create", "src/self.dat", "src"}, dir_);
    ASSERT_EQ(again.code, 0);
    EXPECT_NE(again.err.find("leaving out self.dat"), std::string::npos) << again.err;
    EXPECT_EQ(tvlpack({"list", "src/self.dat"}, dir_).out, "a.txt\t1\t1\t-\n");
}

TEST_F(Tvlpack, UsageErrors)
{
    // src exists, so the option cases can fail only on their options. x.dat is never made:
    // "extract x.dat" must give 2 for the missing target before the pack is even opened.
    fs::create_directory(dir_ / "src");
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{}, 2, "usage:"},
        {{"pack"}, 2, "unknown command"},
        {{"create", "x.dat"}, 2, "create needs"},
        {{"create", "x.dat", "src", "--level", "12"}, 2, "--level takes 0-9"},
        {{"create", "x.dat", "src", "--store"}, 2, "--store needs a value"},
        {{"create", "x.dat", "src", "--fast"}, 2, "unknown option"},
        {{"list"}, 2, "list needs"},
        {{"extract", "x.dat"}, 2, "extract needs"},
        {{"verify"}, 2, "verify needs"},
        {{"create", "x.dat", "no-such-dir"}, 1, "not a directory"},
        {{"list", "no-such.dat"}, 1, "no-such.dat"},
    };
    for (const Case& c : cases) {
        // The cases have no names, so the argument list is what identifies a failing one.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ToolRun r = tvlpack(c.args, dir_);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    ToolRun h = tvlpack({"--help"}, dir_);
    // Help that was asked for goes to stdout with code 0, while the first case above, with no
    // arguments, gets its usage text on stderr with code 2.
    EXPECT_EQ(h.code, 0);
    EXPECT_NE(h.out.find("tvlpack create OUT.dat DIR"), std::string::npos);
    EXPECT_TRUE(h.err.empty());

    /* an empty tree makes a valid pack with no entries, which verify points out */
    ASSERT_EQ(tvlpack({"create", "empty.dat", "src"}, dir_).code, 0);
    ToolRun l = tvlpack({"list", "empty.dat"}, dir_);
    EXPECT_EQ(l.code, 0);
    // The listing has no heading line, so no entries means no output at all.
    EXPECT_TRUE(l.out.empty());
}

} // namespace
