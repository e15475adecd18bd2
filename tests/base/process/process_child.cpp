// A small program the portable process tests start, so that they need no shell: each
// argument is a step, done in order.
//   exit N      ends with exit code N
//   out TEXT    writes TEXT on the standard output; err TEXT the same on standard error
//   fill N      writes N times 'x' on the standard output
//   cat         copies the standard input to the standard output up to its end
//   args        writes each of its arguments after argv[0] on a line of its own, between
//               [ and ] (UTF-8; on Windows as the system splits its wide command line), and ends
//   sleep MS    waits MS milliseconds
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Bytes as they are, no CR added before LF.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
#endif
    for (int i = 1; i < argc; i++) {
        const std::string step = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (step == "exit") {
            std::fflush(nullptr);
            return std::atoi(value);
        } else if (step == "out" || step == "err") {
            std::fputs(value, step == "out" ? stdout : stderr);
            i++;
        } else if (step == "fill") {
            const std::string x(std::strtoul(value, nullptr, 10), 'x');
            std::fwrite(x.data(), 1, x.size(), stdout);
            i++;
        } else if (step == "cat") {
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
                std::fwrite(buffer, 1, n, stdout);
        } else if (step == "args") {
#ifdef _WIN32
            int n = 0;
            wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &n);
            for (int a = 1; wide && a < n; a++) {
                char text[4096];
                const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[a], -1, text, sizeof text, nullptr, nullptr);
                std::printf("[%s]\n", bytes > 0 ? text : "?");
            }
            LocalFree(wide);
#else
            for (int a = 1; a < argc; a++)
                std::printf("[%s]\n", argv[a]);
#endif
            std::fflush(nullptr);
            return 0;
        } else if (step == "sleep") {
            std::fflush(nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(value)));
            i++;
        } else {
            std::fprintf(stderr, "process_child: unknown step %s\n", argv[i]);
            return 100;
        }
    }
    std::fflush(nullptr);
    return 0;
}
