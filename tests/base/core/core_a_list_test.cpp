// Linked lists (add, delete, remove, errors) and phrase files from the program's
// directory (parsing, lookup by CRC-32, unknown keys, bad lines).
#include "core_a_util.h"

#include "base/sys_cfg.h"
#include "base/sys_file.h"
#include "base/sys_list.h"
#include "base/sys_log.h"
#include "base/sys_main.h"
#include "base/sys_mem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Checks the linked list and the phrase files built on it. The list tests use addresses of local
// integers as items and turn a list into a vector with this walk, which also confirms that each
// node's prev is the node just passed, so that a broken back link fails even when the order is
// right. The phrase tests write a file into the program's directory, load it by its bare name and
// compare the resulting list of keys and phrases, or look phrases up in it. A list is held by its
// first node and null is the empty list, so calls that may change the first node return the new
// one.
std::vector<int*> items(SYS_List_p list)
{
    std::vector<int*> out;
    SYS_List_p prev = nullptr;
    for (SYS_List_p n = list; n; n = n->next) {
        EXPECT_EQ(n->prev, prev);
        out.push_back((int*)n->data);
        prev = n;
    }
    return out;
}

TEST(List, AddFirstToEmpty)
{
    int a = 1;
    SYS_List_p list = SYS_ListAddFirst(nullptr, &a);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->data, &a);
    EXPECT_EQ(list->prev, nullptr);
    EXPECT_EQ(list->next, nullptr);
    // The allocation record names the list function itself, so a leaked node can be traced to the
    // call that made it.
    EXPECT_NE(std::string(SYS_MemGetInfo(list)).find("] SYS_ListAddFirst"), std::string::npos);
    EXPECT_EQ(SYS_ListRemove(list), 0);
}

TEST(List, AddAndDelete)
{
    int a = 1, b = 2, c = 3, d = 4;
    SYS_List_p list = SYS_ListAddLast(nullptr, &b);
    EXPECT_NE(std::string(SYS_MemGetInfo(list)).find("] SYS_ListAddLast"), std::string::npos);
    // Adding at the end of a list that has nodes keeps its first node, so the result may be
    // ignored here; SYS_ListAddFirst below returns a new first node, which must be kept.
    EXPECT_EQ(SYS_ListAddLast(list, &c), list);
    list = SYS_ListAddFirst(list, &a);
    EXPECT_EQ(items(list), (std::vector<int*>{&a, &b, &c}));

    // The rows run in order on one list, each starting from what the row before left: a b c,
    // unchanged, then a c, then a, then nothing.
    struct Case {
        int* del;
        std::vector<int*> after;
    } cases[] = {
        {&d, {&a, &b, &c}}, // not in the list
        {&b, {&a, &c}},     // middle
        {&c, {&a}},         // last
        {&a, {}},           // first and only
    };
    for (const auto& k : cases) {
        // An emptied list is null, which SYS_ListDelItem reports as an error, so there is nothing
        // more to delete from.
        if (!list)
            break;
        list = SYS_ListDelItem(list, k.del);
        EXPECT_EQ(items(list), k.after);
    }
    EXPECT_EQ(list, nullptr);
}

TEST(List, DeletingTheFirstGivesTheSecond)
{
    int a = 1, b = 2, c = 3;
    SYS_List_p list = SYS_ListAddLast(SYS_ListAddLast(SYS_ListAddLast(nullptr, &a), &b), &c);
    // Kept before the deletion to show that the existing second node becomes the first, rather
    // than a new node made in its place.
    SYS_List_p second = list->next;
    list = SYS_ListDelItem(list, &a);
    EXPECT_EQ(list, second);
    EXPECT_EQ(list->prev, nullptr);
    EXPECT_EQ(items(list), (std::vector<int*>{&b, &c}));
    // Only the first node with that data goes.
    list = SYS_ListAddFirst(list, &c);
    list = SYS_ListDelItem(list, &c);
    // The list was c, b, c; the node at the front went and the later c stayed.
    EXPECT_EQ(items(list), (std::vector<int*>{&b, &c}));
    EXPECT_EQ(SYS_ListRemove(list), 0);
}

TEST(List, Errors)
{
    int a = 1;
    struct Case {
        const char* what;
        bool failed;
    };
    // Starts from no error, so that the codes below come from the calls made here.
    errClear();
    EXPECT_EQ(SYS_ListAddFirst(nullptr, nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_ListAddLast(nullptr, nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    SYS_List_p list = SYS_ListAddFirst(nullptr, &a);
    // A successful call clears the code left by the failure before it.
    EXPECT_EQ(errGetLastError(), 0);
    // Null here reports the error, not an empty list. The list still exists and is removed below,
    // so a caller that stored this result would lose it.
    EXPECT_EQ(SYS_ListDelItem(list, nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_ListDelItem(nullptr, &a), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_ListRemove(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_ListRemove(list), 0);
    EXPECT_EQ(errGetLastError(), 0);
}

// ---- phrase files ----

class LangTest : public ::testing::Test {
protected:
    std::string dir = coreScratchDir("lang");
    std::string logPath = dir + "/lang.log";
    // The file lies in the program's directory, which test processes running at the same time
    // share, so the process id keeps their names apart.
    std::string name = "core_a_phrases_" + std::to_string(getpid()) + ".txt";
    std::string path;
    void SetUp() override
    {
        // The path comes as an allocated string: it is copied into path and released at once. The
        // tests need the full path to write the file and to find it in the log.
        char* p = SYS_PathGet(SYS_PATH_SYSTEM_DIR, name.c_str());
        ASSERT_NE(p, nullptr);
        path = p;
        SYS_MemFree(&p);
        coreSetCommandLine({"prog", "-v", "-debug-log", logPath});
        SYS_DbgInit();
    }
    void TearDown() override
    {
        // The phrase file is outside the scratch directory, so it has to be deleted by itself.
        remove(path.c_str());
        SYS_DbgDone();
        SYS_DbgSetFlag(0);
        SYS_CfgDone();
    }
    // Writes through the full path but passes only the name, since finding the program's directory
    // is part of what SYS_LangSetFile does.
    SYS_List_p load(const std::string& bytes)
    {
        coreWriteFile(path, bytes);
        return SYS_LangSetFile(name.c_str());
    }
    // Copies keys and phrases in list order, so the result stays usable after the list is
    // destroyed, and repeated keys remain visible. A null list gives an empty vector.
    static std::vector<std::pair<std::string, std::string>> pairs(SYS_List_p list)
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (SYS_List_p n = list; n; n = n->next) {
            auto* item = (SYS_LangItem_t*)n->data;
            out.emplace_back(item->key, item->phrase);
        }
        return out;
    }
};

TEST_F(LangTest, Lines)
{
    using P = std::vector<std::pair<std::string, std::string>>;
    // Unlike in configuration files, an '=' inside the quotes stays in the text, so "x=y" is kept
    // whole. A '#' starts a comment even there: "a#b" gives "a". A repeated key adds another item
    // instead of replacing the first.
    struct Case {
        std::string text;
        P items;
    } cases[] = {
        {"title = \"Intro\" # the opening\n", {{"title", "Intro"}}},
        {"# comment\n\n   \n  # indented comment\nend=\"Bye\"\r\n", {{"end", "Bye"}}},
        {"   spaced   =   \"x y z\"\n", {{"spaced", "x y z"}}},
        {"a = \"1\"\nb = \"2\"\na = \"3\"\n", {{"a", "1"}, {"b", "2"}, {"a", "3"}}},
        {"bare\n", {{"bare", ""}}},
        {"nq = unquoted\n", {{"nq", ""}}},
        {"half = \"open end\n", {{"half", "open end"}}},
        {"hash = \"a#b\"\n", {{"hash", "a"}}},
        {"eq = \"x=y\"\n", {{"eq", "x=y"}}},
        {"two words = \"w\"\n", {{"two", "w"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SYS_List_p list = load(c.text);
        EXPECT_EQ(pairs(list), c.items);
        // A text without items may give a null list, for which SYS_LangDestroy returns -1.
        if (list) {
            EXPECT_EQ(SYS_LangDestroy(list), 0);
        }
    }
    // One log covers all rows. The 3 items are those of the row a, b, a, so the repeated key is
    // counted.
    std::string log = coreReadFile(logPath);
    EXPECT_NE(log.find(":SYS_LangSetFile()] language file: " + path + "...\n"), std::string::npos) << log;
    EXPECT_NE(log.find(":SYS_LangSetFile()] ...added 3 items.\n"), std::string::npos) << log;
}

TEST_F(LangTest, Lookup)
{
    // plumless and buckeroo are different words with one CRC-32. Lookup compares only that
    // checksum, so the two share the phrase that comes first.
    SYS_List_p list = load("title = \"Intro\"\nplumless = \"first\"\nbuckeroo = \"second\"\nquit = \"Leave\"\n");
    ASSERT_NE(list, nullptr);
    struct Case {
        const char* key;
        const char* phrase;
    } cases[] = {
        {"title", "Intro"},
        {"quit", "Leave"},
        {"plumless", "first"},
        {"buckeroo", "first"}, // same CRC-32 as plumless: the first in the file wins
    };
    for (const auto& c : cases)
        EXPECT_STREQ(SYS_LangGetPhrase(list, c.key), c.phrase) << c.key;

    const char* key = "no such key";
    // Compares pointers: an unknown key is handed back itself, not a copy, so the caller always
    // has some text to show and must not free it as a phrase.
    EXPECT_EQ(SYS_LangGetPhrase(list, key), key);
    EXPECT_NE(coreReadFile(logPath).find(":SYS_LangGetPhrase()] unknown phrase: 'no such key'\n"), std::string::npos);

    errClear();
    EXPECT_EQ(SYS_LangGetPhrase(nullptr, "title"), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_LangGetPhrase(list, nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_LangDestroy(list), 0);
    EXPECT_EQ(SYS_LangDestroy(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

TEST_F(LangTest, MissingFile)
{
    // Makes sure that no file of this name is there, even one left by an earlier process with the
    // same id.
    remove(path.c_str());
    EXPECT_EQ(SYS_LangSetFile(name.c_str()), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_FOUND);
    EXPECT_NE(coreReadFile(logPath).find(":SYS_LangSetFile()] ...not found.\n"), std::string::npos);
    EXPECT_EQ(SYS_LangSetFile(nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

TEST_F(LangTest, BadInputLoadsWhatItCan)
{
    // Each row puts a usable line after the damage, and finding its phrase shows that reading went
    // on. A doubled '=' does no harm here: after == "ok" gives "ok", where a configuration file
    // takes the value as empty. The 25 bytes of the binary row include the zero byte and stop
    // before the last line end, so its final line is unterminated.
    struct Case {
        const char* name;
        std::string bytes;
        const char* key; // a key that must be found after the bad part
        const char* phrase;
    } cases[] = {
        {"long line", "k = \"" + std::string(10000, 'p') + "\"\nafter = \"ok\"\n", "after", "ok"},
        {"binary", std::string("\x00\x01\x02 = \"\xff\"\n\xfe\xfd\nafter = \"ok\"\n", 25), "after", "ok"},
        {"stray equals", "= = =\n==\"\"==\nafter == \"ok\"\n", "after", "ok"},
        {"only quotes", "\"\"\"\"\nafter = \"ok\"\n", "after", "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SYS_List_p list = load(c.bytes);
        ASSERT_NE(list, nullptr);
        EXPECT_STREQ(SYS_LangGetPhrase(list, c.key), c.phrase);
        // Whatever was made of the damaged lines, the 10000-letter phrase included, each key and
        // phrase must be shorter than the line limit.
        for (SYS_List_p n = list; n; n = n->next) {
            auto* item = (SYS_LangItem_t*)n->data;
            EXPECT_LT(strlen(item->key), (size_t)SYS_LANG_LINE_MAX);
            EXPECT_LT(strlen(item->phrase), (size_t)SYS_LANG_LINE_MAX);
        }
        EXPECT_EQ(SYS_LangDestroy(list), 0);
    }
}

} // namespace
