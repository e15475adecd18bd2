// xml_test.cpp - the XML reader: events for documents from a table of cases, malformed
// documents, file sources and argument errors.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/sys.h"
#include "tests/support/tracked_memory.h"

namespace {

/* Every event as one text: "start a [x=1,y=2]", "text a 'hi'", "end a". */
std::vector<std::string> events;

// Pairs the two parallel arrays by index: names {a,b} and values {1,2} with count 2 give
// "[a=1,b=2]". With a count of 0 the loop never reads the arrays and the result is "[]".
std::string attrs(int count, char** names, char** values)
{
    std::string s = "[";
    for (int i = 0; i < count; i++) {
        if (i)
            s += ",";
        s += std::string(names[i]) + "=" + values[i];
    }
    return s + "]";
}

// The three procedures append to the same events vector, so a comparison with an expected list
// checks the order of the calls as well as their arguments.
void onStart(SYS_XML_p, const char* tag, int count, char** names, char** values)
{
    events.push_back("start " + std::string(tag) + " " + attrs(count, names, values));
}

// The reader hands over the element's attributes again with its text, and they are recorded so the
// tests can check that they match those of the start event.
void onText(SYS_XML_p, const char* tag, int count, char** names, char** values, const char* text)
{
    events.push_back("text " + std::string(tag) + " " + attrs(count, names, values) + " '" + text + "'");
}

void onEnd(SYS_XML_p, const char* tag)
{
    events.push_back("end " + std::string(tag));
}

// Runs one document through a fresh handle and returns a copy of its events. The procedures must
// be set before the parse, since without them it reports nothing. The document is passed as a C
// string, so it would end at an embedded zero byte. A failed open is recorded as a test failure
// and gives an empty list.
std::vector<std::string> parse(const std::string& doc)
{
    events.clear();
    SYS_XML_p xml = SYS_XMLOpen(SYS_XML_BUFFER, doc.c_str());
    EXPECT_NE(xml, nullptr);
    if (!xml)
        return {};
    EXPECT_EQ(SYS_XMLSetCB(xml, onStart, onText, onEnd, nullptr), 0);
    EXPECT_EQ(SYS_XMLParse(xml), 0);
    EXPECT_EQ(SYS_XMLClose(xml), 0);
    return events;
}

// The expected texts must be spelled exactly as onStart, onText and onEnd build them, down to the
// blank before the attribute list.
struct Case {
    const char* name;
    const char* doc;
    std::vector<std::string> expected;
};

} // namespace

TEST(XmlReader, ReportsEventsOfSimpleDocuments)
{
    // Text belongs to the start tag just before it, and an empty element such as <br/> has no text
    // event at all. That differs from an open tag directly followed by another tag, which does get
    // one, with empty text, as the comment row shows.
    const std::vector<Case> cases = {
        {"element with attributes and text",
         "<a a=\"1\" b=\"2\">hi</a>",
         {"start a [a=1,b=2]", "text a [a=1,b=2] 'hi'", "end a"}},
        {"empty element", "<br/>", {"start br []", "end br"}},
        {"empty element with a blank", "<img src=\"x.png\" />", {"start img [src=x.png]", "end img"}},
        {"entities stay undecoded",
         "<p v=\"&lt;\">a &amp; b</p>",
         {"start p [v=&lt;]", "text p [v=&lt;] 'a &amp; b'", "end p"}},
        {"single quotes are not values", "<a b='1'>t</a>", {"start a []", "text a [] 't'", "end a"}},
        {"declaration skipped", "<?xml version=\"1.0\"?><r>t</r>", {"start r []", "text r [] 't'", "end r"}},
        {"comment is a start tag", "<!-- c --><r/>", {"start !-- []", "text !-- [] ''", "start r []", "end r"}},
        {"nested elements",
         "<r>\n <a>1</a><b>2</b></r>",
         {"start r []", "text r [] '\n '", "start a []", "text a [] '1'", "end a", "start b []", "text b [] '2'",
          "end b", "end r"}},
        {"blanks around attribute names", "<a\n  x\t=\n\"1\"\r\n y =\"2\"/>", {"start a [x=1,y=2]", "end a"}},
        {"name ends at a tab", "<a\tb=\"1\">z</a>", {"start a [b=1]", "text a [b=1] 'z'", "end a"}},
        {"value keeps slashes", "<a href=\"x/y\">z</a>", {"start a [href=x/y]", "text a [href=x/y] 'z'", "end a"}},
        {"empty end tag", "</>", {"end "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse(c.doc), c.expected);
    }
}

TEST(XmlReader, MalformedDocumentsEndTheScanWithoutHarm)
{
    // These rows pin what the scan does today. A tag ends at the first '>', even inside quotes: <a
    // t="x>y">z</a> loses the attribute t and the text becomes y">z. An attribute name runs up to
    // its '=', so b c="1" is one attribute called "b c". A start tag with no later tag, as in
    // <a>text, gives its start event but no text.
    const std::vector<Case> cases = {
        {"no tags at all", "just some text", {}},
        {"empty document", "", {}},
        {"unclosed tag", "<a b=\"1\"", {}},
        {"unclosed tag after an element", "<a>x</a><b", {"start a []", "text a [] 'x'", "end a"}},
        {"start tag without a following tag", "<a>text", {"start a []"}},
        {"'>' inside a value cuts the tag", "<a t=\"x>y\">z</a>", {"start a []", "text a [] 'y\">z'", "end a"}},
        {"quote that never closes", "<a t=\"x>body</a>", {"start a []", "text a [] 'body'", "end a"}},
        {"attribute without a value", "<a b c=\"1\">t</a>", {"start a [b c=1]", "text a [b c=1] 't'", "end a"}},
        {"attribute without '='", "<a b>t</a>", {"start a []", "text a [] 't'", "end a"}},
        {"lone '<'", "<", {}},
        {"lone '>'", ">", {}},
        {"empty tag", "<>x<y/>", {"start  []", "text  [] 'x'", "start y []", "end y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrackedMemory tracked;
        EXPECT_EQ(parse(c.doc), c.expected);
    }
}

TEST(XmlReader, AbsentProceduresAreSkipped)
{
    events.clear();
    SYS_XML_p xml = SYS_XMLOpen(SYS_XML_BUFFER, "<a x=\"1\">t</a><b/>");
    ASSERT_NE(xml, nullptr);
    // Must leave events empty, or the comparison below would find extra entries. The second parse
    // of the same handle then shows that each parse begins at the top of the document.
    EXPECT_EQ(SYS_XMLParse(xml), 0); // no procedures at all
    ASSERT_EQ(SYS_XMLSetCB(xml, nullptr, nullptr, onEnd, nullptr), 0);
    EXPECT_EQ(SYS_XMLParse(xml), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"end a", "end b"}));
    EXPECT_EQ(SYS_XMLClose(xml), 0);
}

TEST(XmlReader, ProceduresSeeTheHandleAndItsUserData)
{
    int calls = 0;
    SYS_XML_p xml = SYS_XMLOpen(SYS_XML_BUFFER, "<a/>");
    ASSERT_NE(xml, nullptr);
    // Lambdas without captures convert to plain function pointers, so the counter can reach them
    // only through h->user. The element <a/> makes one start and one end call, hence 2.
    ASSERT_EQ(SYS_XMLSetCB(
                  xml, [](SYS_XML_p h, const char*, int, char**, char**) { ++*static_cast<int*>(h->user); }, nullptr,
                  [](SYS_XML_p h, const char*) { ++*static_cast<int*>(h->user); }, &calls),
              0);
    EXPECT_EQ(SYS_XMLParse(xml), 0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(SYS_XMLClose(xml), 0);
}

TEST(XmlReader, CopiesTheTextItIsGiven)
{
    std::string doc = "<a>x</a>";
    SYS_XML_p xml = SYS_XMLOpen(SYS_XML_BUFFER, doc.c_str());
    ASSERT_NE(xml, nullptr);
    // The new text has the same length as the old, eight characters, so a reader that had kept
    // only the pointer would report b and y here.
    doc = "<b>y</b>";
    events.clear();
    SYS_XMLSetCB(xml, onStart, onText, onEnd, nullptr);
    EXPECT_EQ(SYS_XMLParse(xml), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"start a []", "text a [] 'x'", "end a"}));
    SYS_XMLClose(xml);
}

TEST(XmlReader, ReadsADocumentFile)
{
    const char* bin = std::getenv("TVL_BINARY_DIR");
    // The process id keeps test processes running at the same time from sharing the file.
    std::string path = std::string(bin ? bin : "/tmp") + "/xml_test_" + std::to_string(::getpid()) + ".xml";
    std::string doc = "<?xml version=\"1.0\"?>\n<list>";
    for (int i = 0; i < 300; i++)
        doc += "<item n=\"" + std::to_string(i) + "\">v" + std::to_string(i) + "</item>\n";
    doc += "</list>\n";
    {
        // The inner block closes the stream, so the whole document is on disk before the reader
        // opens it.
        std::ofstream out(path, std::ios::binary);
        out << doc;
    }
    SYS_XML_p xml = SYS_XMLOpen(SYS_XML_FILE, path.c_str());
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->kind, SYS_XML_FILE);
    EXPECT_STREQ(xml->fileName, path.c_str());
    EXPECT_STREQ(xml->doc, doc.c_str());
    events.clear();
    SYS_XMLSetCB(xml, onStart, onText, onEnd, nullptr);
    EXPECT_EQ(SYS_XMLParse(xml), 0);
    // Two events for list (its start and an empty text), three for each of the 300 items and one
    // end make 903. The line breaks after each </item> follow an end tag and give no event.
    ASSERT_EQ(events.size(), 2u + 300u * 3u + 1u);
    // Item i has its start at index 2 + 3i and its text at 3 + 3i, so the last item's text is at
    // 900.
    EXPECT_EQ(events[3 + 3 * 299], "text item [n=299] 'v299'");
    EXPECT_EQ(events.back(), "end list");
    EXPECT_EQ(SYS_XMLClose(xml), 0);
    std::remove(path.c_str());

    EXPECT_EQ(SYS_XMLOpen(SYS_XML_FILE, "/no/such/dir/doc.xml"), nullptr);
    EXPECT_NE(errGetLastError(), 0);
}

TEST(XmlReader, ArgumentErrors)
{
    const TrackedMemory tracked;
    // The kinds 2 and -1 are values the reader must refuse, one from either side of zero.
    EXPECT_EQ(SYS_XMLOpen(2, "<a/>"), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_XMLOpen(-1, "<a/>"), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_XMLOpen(SYS_XML_BUFFER, nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_XMLSetCB(nullptr, onStart, onText, onEnd, nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_XMLParse(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_XMLClose(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

// Opens a buffer and a file with the reader's log lines on; ends the process.
[[noreturn]] static void openLogged(const std::string& log, const std::string& doc)
{
    // The arguments live in std::string objects because argv needs writable characters, which
    // string literals are not. The closing null pointer is not part of the count of 5.
    std::string a0 = "prog", a1 = "-v", a2 = "-debug-xml", a3 = "-debug-log", a4 = log;
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
    SYS_BaseInit(nullptr, 5, argv, nullptr);
    SYS_XMLClose(SYS_XMLOpen(SYS_XML_BUFFER, "<a/>"));
    SYS_XMLClose(SYS_XMLOpen(SYS_XML_FILE, doc.c_str()));
    // The exit code 0 is what the death test waits for.
    std::exit(0);
}

TEST(XmlReaderDeath, OpenIsLoggedWithDebugXml)
{
    // In this style the child runs the test program again from its start and repeats the lines
    // before EXPECT_EXIT. The paths must therefore come out the same in both processes, so they
    // hold no process id, unlike the file test's.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* bin = std::getenv("TVL_BINARY_DIR");
    const std::string dir = bin ? bin : "/tmp";
    const std::string log = dir + "/xml_test_log.txt";
    const std::string doc = dir + "/xml_test_log_doc.xml";
    {
        std::ofstream out(doc);
        out << "<a/>";
    }
    // Only the child runs openLogged. The parent waits for it to end, so the log is complete when
    // it is read below.
    EXPECT_EXIT({ openLogged(log, doc); }, ::testing::ExitedWithCode(0), "");
    std::ifstream f(log);
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::remove(log.c_str());
    std::remove(doc.c_str());
    // The pattern stops before the line number, and the next one after "0x", because both the line
    // and the buffer's address may change.
    EXPECT_NE(text.find("[xml][xml.cpp:"), std::string::npos) << text;
    EXPECT_NE(text.find("SYS_XMLOpen()] open input buffer: 0x"), std::string::npos) << text;
    EXPECT_NE(text.find("SYS_XMLOpen()] open input file: " + doc + "\n"), std::string::npos) << text;
}
