// The demo started every way a user starts a program: by a relative or absolute path
// from any directory, through a symbolic link, through PATH.
#include <gtest/gtest.h>

#include "tests/demo/demo_launch.h"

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
        Start s{c.program, c.program, c.cwd, args, {}, root + "/out/forms"};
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

} // namespace
