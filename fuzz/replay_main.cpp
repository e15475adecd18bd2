/*
 * Arguments are taken in order; runOne loads each file whole and hands it to the linked harness,
 * while main adds up the files that could not be opened for the exit code. A harness that aborts
 * ends the whole run at that input.
 */
#include <algorithm>
// Replays fuzz inputs without libFuzzer: every file named, or every file in every
// directory named, goes once through LLVMFuzzerTestOneInput.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static int runOne(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", p.c_str());
        return 1;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file arrives as a null pointer with size 0; the harness's return value is not
    // looked at.
    LLVMFuzzerTestOneInput(bytes.empty() ? nullptr : bytes.data(), bytes.size());
    return 0;
}

int main(int argc, char** argv)
{
    int failures = 0, count = 0;
    for (int i = 1; i < argc; i++) {
        std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            std::vector<std::filesystem::path> files;
            for (auto& e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file())
                    files.push_back(e.path());
            // Directory iteration has no specified order; sorting makes runs repeatable.
            std::sort(files.begin(), files.end());
            for (auto& f : files) {
                failures += runOne(f);
                count++;
            }
        } else {
            failures += runOne(p);
            count++;
        }
    }
    // An empty directory or no arguments counts as failure; unreadable files are in the count.
    if (count == 0) {
        std::fprintf(stderr, "no inputs replayed\n");
        return 1;
    }
    std::printf("replayed %d inputs\n", count);
    return failures ? 1 : 0;
}
