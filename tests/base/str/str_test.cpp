/* str_test.cpp - the text helpers: trimming, swapping, cutting fields, percent
 * encoding, replacing, case.
 */
#include "base/sys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The helpers edit the text where it lies, so the case goes into a writable buffer first. The
// returned pointer must be that same buffer, and the result is read up to its first zero byte.
std::string run(char* (*fn)(char*), std::string text)
{
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back(0);
    char* r = fn(buf.data());
    EXPECT_EQ(r, buf.data());
    return buf.data();
}

struct InPlaceCase {
    const char* name;
    char* (*fn)(char*);
    const char* in;
    const char* out;
};

// Trimming removes blanks only: in "\t a" the leading tab stops it, so the blank behind the tab
// stays too. The case rows use the neighbours of the letter ranges ('@' and '[' around A to Z, '`'
// and '{' around a to z) to catch a range that is one too wide, and a byte above 127 that must not
// change.
const InPlaceCase kInPlace[] = {
    {"trimleft blanks", SYS_TrimLeft, "   a b ", "a b "},
    {"trimleft keeps tab", SYS_TrimLeft, "\t a", "\t a"},
    {"trimleft all blanks", SYS_TrimLeft, "   ", ""},
    {"trimleft empty", SYS_TrimLeft, "", ""},
    {"trim both ends", SYS_Trim, "  a b  ", "a b"},
    {"trim keeps tabs", SYS_Trim, "\ta\t", "\ta\t"},
    {"trim one char", SYS_Trim, "x ", "x"},
    {"trim all blanks", SYS_Trim, "    ", ""},
    {"lower ascii only", SYS_StrLwr, "AbZ@[\xC4", "abz@[\xC4"},
    {"upper ascii only", SYS_StrUpr, "aBz`{\xE4", "ABZ`{\xE4"},
};

TEST(StrInPlace, Table)
{
    for (const InPlaceCase& c : kInPlace)
        EXPECT_EQ(run(c.fn, c.in), c.out) << c.name;
}

TEST(StrInPlace, NoneGivesNone)
{
    EXPECT_EQ(SYS_TrimLeft(nullptr), nullptr);
    EXPECT_EQ(SYS_Trim(nullptr), nullptr);
    EXPECT_EQ(SYS_StrLwr(nullptr), nullptr);
    EXPECT_EQ(SYS_StrUpr(nullptr), nullptr);
    EXPECT_EQ(SYS_StrSwap(nullptr, 'a', 'b'), nullptr);
    EXPECT_EQ(SYS_Items(nullptr, '='), 0);
}

TEST(StrSwap, Table)
{
    // A replacement of 0 ends the text at the first match: "a#b#d" then reads back as "a".
    struct {
        const char* in;
        char c, rep;
        const char* out;
    } cases[] = {
        {"a#b#d", '#', 0, "a"},
        {"a#b#d", '#', '-', "a-b-d"},
        {"abc", 'x', 'y', "abc"},
        {"#", '#', 0, ""},
    };
    for (auto& c : cases) {
        std::string s = c.in;
        std::vector<char> buf(s.begin(), s.end());
        buf.push_back(0);
        EXPECT_EQ(SYS_StrSwap(buf.data(), c.c, c.rep), buf.data());
        EXPECT_STREQ(buf.data(), c.out) << c.in;
    }
}

TEST(StrItems, Table)
{
    // The count is of separators, not fields, so the three fields of "a=b=c" give 2.
    EXPECT_EQ(SYS_Items("a=b=c", '='), 2);
    EXPECT_EQ(SYS_Items("", '='), 0);
    EXPECT_EQ(SYS_Items("abc", '='), 0);
    EXPECT_EQ(SYS_Items("===", '='), 3);
}

struct CutCase {
    const char* text;
    char sep;
    int index;
    const char* out;
};

// Fields count from 0, and an index past the last one gives an empty string, not an error. Text
// without the separator is all field 0. With a quote as separator, x = "v" splits into 'x = ', 'v'
// and an empty field, so index 1 picks out the quoted value.
const CutCase kCuts[] = {
    {"a=b=c", '=', 0, "a"},
    {"a=b=c", '=', 1, "b"},
    {"a=b=c", '=', 2, "c"},
    {"a=b=c", '=', 3, ""},
    {"x = \"v\"", '"', 1, "v"},
    {"x = v", '"', 1, ""},
    {"a==b", '=', 1, ""}, /* a separator right after the field's start */
    {"key=value with blanks", '=', 1, "value with blanks"},
    {"", '=', 0, ""},
    {"abc", '=', 0, "abc"},
};

TEST(StrCut, Table)
{
    for (const CutCase& c : kCuts) {
        // The buffer starts with "junk" so that an empty field passes only if the terminator was
        // really written.
        char out[64] = "junk";
        EXPECT_EQ(SYS_Cut(c.text, out, c.sep, c.index), out);
        EXPECT_STREQ(out, c.out) << c.text << " / " << c.index;
    }
}

TEST(StrCut, InPlace)
{
    char text[] = "one;two;three";
    EXPECT_STREQ(SYS_Cut(text, text, ';', 1), "two");
    // The first cut overwrote its own source, so the second needs a fresh copy of the text.
    char text2[] = "one;two;three";
    EXPECT_STREQ(SYS_Cut(text2, text2, ';', 2), "three");
}

TEST(StrCut, NoneAndNoSeparator)
{
    char out[8];
    EXPECT_EQ(SYS_Cut(nullptr, out, '=', 0), nullptr);
    EXPECT_EQ(SYS_Cut("a=b", nullptr, '=', 0), nullptr);
    // A separator of 0 is refused with a null result, because it is also the byte that ends the
    // text.
    EXPECT_EQ(SYS_Cut("a=b", out, 0, 0), nullptr);
}

TEST(StrCut, Numbers)
{
    // 4294967295 is the largest 32-bit unsigned value and does not fit a signed int, so that field
    // is read with SYS_Cutu.
    const char* t = "12;-34;4294967295;2.5;x";
    EXPECT_EQ(SYS_Cuti(t, ';', 0), 12);
    EXPECT_EQ(SYS_Cuti(t, ';', 1), -34);
    EXPECT_EQ(SYS_Cutu(t, ';', 2), 4294967295u);
    EXPECT_FLOAT_EQ(SYS_Cutf(t, ';', 3), 2.5f);
    EXPECT_EQ(SYS_Cuti(t, ';', 4), 0); /* not a number */
    EXPECT_EQ(SYS_Cuti(t, ';', 9), 0); /* no such field */
    EXPECT_EQ(SYS_Cuti(nullptr, ';', 0), 0);
    EXPECT_EQ(SYS_Cutu(nullptr, ';', 0), 0u);
    EXPECT_EQ(SYS_Cutf(nullptr, ';', 0), 0.0f);
}

TEST(StrUri, Encode)
{
    // Letters, digits and '.' pass through, while '-', '_' and '/' are encoded. An encoded byte
    // takes three characters, with upper-case hex digits.
    struct {
        const char *in, *out;
    } cases[] = {
        {" ", "%20"},           {".", "."}, {"\xE9", "%E9"}, {"aZ09", "aZ09"}, {"a-b_c/d", "a%2Db%5Fc%2Fd"},
        {"\x01\xFF", "%01%FF"}, {"", ""},
    };
    for (auto& c : cases) {
        char out[64];
        EXPECT_EQ(SYS_Str2Uri(c.in, out), out);
        EXPECT_STREQ(out, c.out) << c.in;
    }
    char out[4];
    EXPECT_EQ(SYS_Str2Uri(nullptr, out), nullptr);
    EXPECT_EQ(SYS_Str2Uri("a", nullptr), nullptr);
}

TEST(StrUri, Decode)
{
    // In "%9e" the 'e' is 101 - 55 = 46, so the byte is 9 * 16 + 46 = 190, which is 0xBE and not
    // 0x9E.
    struct {
        const char *in, *out;
    } cases[] = {
        {"%41%42", "AB"}, {"%9e", "\xBE"}, /* lower-case digits count as c - 55 */
        {"a%20b", "a b"}, {"%4", "%4"},    /* fewer than two characters after % */
        {"%", "%"},       {"x%", "x%"},    {"%E9.", "\xE9."}, {"", ""},
    };
    for (auto& c : cases) {
        char out[64];
        EXPECT_EQ(SYS_Uri2Str(c.in, out), out);
        EXPECT_STREQ(out, c.out) << c.in;
    }
    // Source and target may be the same buffer because decoding never lengthens the text: three
    // characters become one.
    char inPlace[] = "%41b%43";
    EXPECT_STREQ(SYS_Uri2Str(inPlace, inPlace), "AbC");
}

TEST(StrUri, RoundTripEveryByte)
{
    std::string all;
    // Byte 0 is left out, as it would end the string.
    for (int i = 1; i < 256; i++)
        all.push_back(static_cast<char>(i));
    // Room for the worst case, where every byte becomes three characters, plus the terminator: 255
    // * 3 + 1 = 766.
    std::vector<char> enc(all.size() * 3 + 1), dec(all.size() + 1);
    SYS_Str2Uri(all.c_str(), enc.data());
    SYS_Uri2Str(enc.data(), dec.data());
    EXPECT_EQ(std::string(dec.data()), all);
}

TEST(StrRep, Table)
{
    // Matches are taken from the left and do not overlap, so "aaa" gives "b" for the first two
    // letters and keeps the last. Inserted text is not searched again, otherwise "ab" to "abab"
    // would never end.
    struct {
        const char *text, *search, *rep, *out;
    } cases[] = {
        {"aaa", "aa", "b", "ba"},           {"hello world", "o", "0", "hell0 w0rld"},
        {"abc", "b", "XYZ", "aXYZc"},       {"abc", "", "X", "abc"}, /* empty search: a plain copy */
        {"abcabc", "abc", "", ""},          {"", "a", "b", ""},
        {"abab", "ab", "abab", "abababab"},
    };
    for (auto& c : cases) {
        char* r = SYS_StrRep(c.text, c.search, c.rep);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(errGetLastError(), 0);
        EXPECT_STREQ(r, c.out) << c.text << " " << c.search << " " << c.rep;
        // The result is a new block that belongs to the caller, even when nothing was replaced.
        SYS_MemFree(&r);
    }
}

TEST(StrRep, MissingArgument)
{
    EXPECT_EQ(SYS_StrRep(nullptr, "a", "b"), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_StrRep("a", nullptr, "b"), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_StrRep("a", "a", nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

} // namespace
