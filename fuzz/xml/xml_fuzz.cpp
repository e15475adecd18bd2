// xml_fuzz.cpp - the XML reader on arbitrary document bytes: every event's texts are read
// whole, so a string that runs past its buffer shows up under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/sys.h"
#include "fuzz/support/tracked.h"

namespace {

size_t sink = 0;

void touch(const char* s)
{
    if (s)
        sink += std::strlen(s);
}

void onStart(SYS_XML_p, const char* tag, int count, char** names, char** values)
{
    touch(tag);
    for (int i = 0; i < count; i++) {
        touch(names[i]);
        touch(values[i]);
    }
}

void onText(SYS_XML_p xml, const char* tag, int count, char** names, char** values, const char* text)
{
    onStart(xml, tag, count, names, values);
    touch(text);
}

void onEnd(SYS_XML_p, const char* tag)
{
    touch(tag);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader takes zero-terminated text: bytes up to the first zero are the document,
    // in a buffer of exactly the bytes and the zero, so that a read past it is seen.
    std::unique_ptr<char[]> doc(new char[size + 1]);
    if (size)
        std::memcpy(doc.get(), data, size);
    doc[size] = 0;
    const FuzzTracked tracked;
    SYS_XML_p xml = SYS_XMLOpen(SYS_XML_BUFFER, doc.get());
    if (xml) {
        SYS_XMLSetCB(xml, onStart, onText, onEnd, nullptr);
        SYS_XMLParse(xml);
        SYS_XMLClose(xml);
    }
    tracked.expectBack("XML reader");
    return 0;
}
