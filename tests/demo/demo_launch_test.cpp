// The demo started every way a user starts a program: by a relative or absolute path
// from any directory, through a symbolic link, through PATH; and with what a user gets
// wrong around it: no pack, a directory or a damaged file in its place, an odd program
// directory, a first command-line entry that names nothing.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/demo_launch.h"

namespace {

namespace fs = std::filesystem;
using launch::Result;
using launch::Start;

const std::string root = launch::scratch("demo_launch");

// A run of the last two seconds that ends by itself.
const std::vector<std::string> shortPlay = {"-debug", "-start", "112", "-v"};

class Launch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(DEMO_PACK)) << "no data pack at " << DEMO_PACK << ": build it first";
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    }
};

TEST_F(Launch, EveryFormOfTheProgramPathPlays)
{
    const std::string base = root + "/forms";
    const std::string prog = base + "/prog", elsewhere = base + "/elsewhere", links = base + "/links";
    fs::remove_all(base);
    launch::stageProgram(prog, DEMO_EXE, DEMO_PACK);
    fs::create_directories(elsewhere);
    fs::create_directories(links);
    fs::create_symlink(prog + "/ombrel", links + "/show"); // no pack beside the link
    const std::string path = std::string(prog) + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin");

    struct Case {
        const char* name;
        std::string cwd, program;
        bool throughPath = false;
    };
    const Case cases[] = {
        {"relative, from the parent", base, "prog/ombrel"},
        {"relative, from a sibling", elsewhere, "../prog/ombrel"},
        {"absolute, from elsewhere", elsewhere, prog + "/ombrel"},
        {"beside it", prog, "./ombrel"},
        {"link, absolute", elsewhere, links + "/show"},
        {"link, relative", base, "links/show"},
        {"through PATH", elsewhere, "ombrel", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(prog + "/debug.log");
        std::vector<std::string> args = shortPlay;
        args.push_back("-debug-base");
        Start s{.program = c.program, .args = args, .cwd = c.cwd, .outDir = root + "/out/forms"};
        if (c.throughPath)
            s.env = {{"PATH", path}};
        const Result r = launch::run(s, 120);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.code, 0) << r.out << r.err;
        // The log lands beside the real program, which ran to the end.
        const std::string log = launch::readFile(prog + "/debug.log");
        EXPECT_NE(log.find("SYSTEM DIR: '" + prog + "/'"), std::string::npos) << log.substr(0, 2000);
        EXPECT_NE(log.find("demo ended at 11"), std::string::npos);
    }
}

// Each case: a program directory made for it, the first command-line entry, and the
// outcome: exit code 0 and the end of the demo, or 1 and a message.
TEST_F(Launch, BadInputEndsWithAMessageOrRuns)
{
    const std::string base = root + "/bad";
    fs::remove_all(base);
    const std::string tree = base + "/tree"; // the pack's files without the image stream
    {
        fs::create_directories(tree);
        std::string names;
        FILE* p = popen(("'" + std::string(DEMO_TVLPACK) + "' list '" + DEMO_PACK + "'").c_str(), "r");
        ASSERT_NE(p, nullptr);
        char line[512];
        while (std::fgets(line, sizeof line, p)) {
            const std::string name = std::string(line).substr(0, std::string(line).find('\t'));
            if (name.rfind("Stream/", 0) != 0)
                names += " '" + name + "'";
        }
        pclose(p);
        ASSERT_EQ(std::system(("'" + std::string(DEMO_TVLPACK) + "' extract '" + DEMO_PACK + "' '" + tree + "'" +
                               names + " >/dev/null")
                                  .c_str()),
                  0);
    }
    auto withPackFile = [](const std::string& bytes) {
        return [bytes](const std::string& dir) { std::ofstream(dir + "/ombrel.dat", std::ios::binary) << bytes; };
    };
    std::string packHead(4096, 0);
    std::ifstream(DEMO_PACK, std::ios::binary).read(packHead.data(), 4096);

    struct Case {
        const char* name;
        std::string dir;                                  // under base
        std::function<void(const std::string& dir)> pack; // null: a link to the real pack
        std::string argv0;                                // "@": the program's absolute path
        std::vector<std::string> args;
        int code;
        std::string text; // in the output (code 1) or the log (code 0); "@" stands for the directory
    };
    const Case cases[] = {
        {"no pack",
         "nopack",
         [](const std::string&) {},
         "@",
         {"-debug"},
         1,
         "Unable to find the data pack: @/ombrel.dat does not exist."},
        {"an empty directory as the pack",
         "emptydir",
         [](const std::string& d) { fs::create_directory(d + "/ombrel.dat"); },
         "@",
         {"-debug"},
         1,
         "Unable to read the data pack @/ombrel.dat: a directory without the demo's files."},
        {"a directory with the demo's files as the pack",
         "fulldir",
         [&](const std::string& d) { fs::create_directory_symlink(tree, d + "/ombrel.dat"); },
         "@",
         {"-debug", "-start", "200", "-v"},
         0,
         "demo ended at 2000"},
        {"a text file as the pack",
         "textpack",
         withPackFile("this is not a pack archive at all\n"),
         "@",
         {"-debug"},
         1,
         "Unable to read the data pack @/ombrel.dat: not a pack archive, or a damaged one (wrong magic)."},
        {"a truncated pack",
         "truncated",
         withPackFile(packHead),
         "@",
         {"-debug"},
         1,
         "Unable to read the data pack @/ombrel.dat: not a pack archive, or a damaged one (catalog offset"},
        {"spaces and non-ASCII in the directory", "a dir with spaces/Grüße ✓ 名前", nullptr, "@", shortPlay, 0,
         "demo ended at 11"},
        {"a directory deeper than 255 bytes",
         std::string(100, 'd') + "/" + std::string(100, 'e') + "/" + std::string(100, 'f'), nullptr, "@", shortPlay, 0,
         "demo ended at 11"},
        {"an empty first entry", "emptyargv0", nullptr, "", shortPlay, 0, "demo ended at 11"},
        {"a first entry naming nothing", "noargv0", nullptr, "/no/such/place/ombrel", shortPlay, 0, "demo ended at 11"},
        {"a bare name that is no program", "bareargv0", nullptr, "no-such-program", shortPlay, 0, "demo ended at 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = base + "/" + c.dir;
        launch::stageProgram(dir, DEMO_EXE, c.pack ? "" : DEMO_PACK);
        if (c.pack)
            c.pack(dir);
        std::string text = c.text;
        if (const size_t at = text.find('@'); at != std::string::npos)
            text.replace(at, 1, dir);
        Start s{.program = dir + "/ombrel",
                .argv0 = c.argv0 == "@" ? dir + "/ombrel" : c.argv0,
                .args = c.args,
                .cwd = base,
                .outDir = root + "/out/bad"};
        const Result r = launch::run(s, 120);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.code, c.code) << r.out << r.err;
        const std::string where = c.code == 0 ? launch::readFile(dir + "/debug.log") : r.out + r.err;
        EXPECT_NE(where.find(text), std::string::npos) << "wanted: " << text << "\ngot:\n" << where.substr(0, 3000);
    }
}

} // namespace
