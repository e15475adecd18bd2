// run_tool.h - runs a program of the build with arguments in a folder, its standard output
// and error into files, and returns its exit code (-1 when it did not end normally): one
// call for the tool tests on both systems.
#pragma once

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tvltest {

#ifdef _WIN32
// Starts the tool, waits for it without a time limit and turns its end into one int. The Windows
// branch must fold the arguments into a single quoted UTF-16 command line and hand over
// inheritable file handles; the POSIX branch forks, redirects descriptors in the child and passes
// the arguments as they are.
inline std::wstring toolWide(const std::string& utf8)
{
    // MultiByteToWideChar rejects a length of 0, so empty text returns early.
    if (utf8.empty())
        return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}

// One argument quoted as the C runtime splits a command line.
inline std::wstring toolQuote(const std::wstring& a)
{
    std::wstring q = L"\"";
    size_t slashes = 0;
    for (wchar_t c : a) {
        if (c == L'\\') {
            slashes++;
            continue;
        }
        // Backslashes count as escapes only before a quote: there a run is doubled and one more
        // added, so a\"b gets three backslashes before its quote, while those in C:\dir stay
        // single.
        q.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
        slashes = 0;
        q += c;
    }
    // A trailing run is doubled too, or its last backslash would escape the closing quote.
    q.append(slashes * 2, L'\\');
    return q + L"\"";
}
#endif

inline int runTool(const std::string& tool, const std::vector<std::string>& args, const std::string& cwd,
                   const std::string& outPath, const std::string& errPath)
{
#ifdef _WIN32
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE out = CreateFileW(toolWide(outPath).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE err = CreateFileW(toolWide(errPath).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    std::wstring line = toolQuote(toolWide(tool));
    for (const std::string& a : args)
        line += L" " + toolQuote(toolWide(a));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = out;
    si.hStdError = err;
    PROCESS_INFORMATION pi{};
    const bool started = CreateProcessW(toolWide(tool).c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        toolWide(cwd).c_str(), &si, &pi);
    // The child has its own inherited copies, so ours are closed whether or not it started.
    CloseHandle(out);
    CloseHandle(err);
    if (!started)
        return -1;
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(code);
#else
    const pid_t pid = fork();
    if (pid == 0) {
        // The folder changes first, so relative tool and output paths resolve against cwd here,
        // while the Windows branch opens its files from the caller's folder.
        if (chdir(cwd.c_str()) != 0)
            _exit(126);
        const int o = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(o, 1);
        dup2(e, 2);
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(tool.c_str(), argv.data());
        // Reached only when execv fails; _exit keeps the forked copy from running the test
        // program's exit handlers.
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    // A tool ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

} // namespace tvltest
