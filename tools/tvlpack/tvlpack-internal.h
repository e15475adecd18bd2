/* tvlpack-internal.h - what the pack tool asks of the system, one twin per system
 * (posix/system.cpp, win32/system.cpp): reading a file whole, the --store patterns,
 * writing the pack's temporary, and extracting into a folder without following links.
 */
#ifndef TVL_TOOLS_TVLPACK_INTERNAL_H
#define TVL_TOOLS_TVLPACK_INTERNAL_H

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

/* The file's bytes (a file that grows meanwhile is read to its end); false with the
 * system's reason. */
bool tvlpackReadWhole(const std::filesystem::path& path, std::vector<uint8_t>& out, std::string& error);
/* Whether a pack name matches a --store pattern as fnmatch() without flags matches it:
 * "*", "?", "[...]" and "\\" escapes, "*" also across "/". */
bool tvlpackMatch(const char* pattern, const char* name);
/* A new (or truncated) file for writing in binary, or none with errno set. */
FILE* tvlpackOpenWrite(const std::string& path);
void tvlpackRemove(const std::string& path);
/* Standard output and error as plain bytes: lists and reports end their lines with "\n"
 * on every system, so that they compare equal across them. */
void tvlpackPlainOutput(void);
/* Whether standard error is a terminal (the progress lines go there then). */
bool tvlpackErrorIsTerminal(void);

/* The folder extracted into; none with errno set. */
struct TvlpackRoot;
TvlpackRoot* tvlpackOpenRoot(const std::string& folder);
void tvlpackCloseRoot(TvlpackRoot* root);
/* Writes data to root/name (a name unsafeName has passed), making its folders, without
 * following any link, so nothing lands outside root; false with why. */
bool tvlpackWriteUnder(TvlpackRoot* root, const std::string& name, const std::vector<uint8_t>& data, std::string& why);

#endif
