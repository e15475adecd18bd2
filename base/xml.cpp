/* xml.cpp - the XML reader: walks the tags of a document in memory and reports start
 * tags with their attributes, end tags and the text after each start tag.
 *
 * Every search stays inside the zero-terminated document copy or inside the copy of the
 * tag being parsed, so malformed input can end the scan early but never read past it.
 */
#include "base/sys_xml.h"

#include <cinttypes>
#include <cstring>

#include "base/sys_bail.h"
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

namespace {

int xmlSeverity()
{
    return SYS_DbgFlagXml * 2;
}

void freeAttributes(SYS_XML_p xml)
{
    for (int i = 0; i < xml->attrCount; i++) {
        if (xml->attrNames)
            SYS_MemFree(&xml->attrNames[i]);
        if (xml->attrValues)
            SYS_MemFree(&xml->attrValues[i]);
    }
    SYS_MemFree(&xml->attrNames);
    SYS_MemFree(&xml->attrValues);
    xml->attrCount = 0;
}

char* copyRange(const char* from, const char* to, const char* purpose)
{
    size_t n = static_cast<size_t>(to - from);
    char* s = static_cast<char*>(SYS_MemGet(n + 1, purpose));
    if (!s)
        return nullptr;
    std::memcpy(s, from, n);
    s[n] = 0;
    return s;
}

bool isNameEnd(char c)
{
    /* A "/" ends the name too, so that "<br/>" names the element "br". */
    return c == 0 || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>' || c == '/';
}

/* Appends one attribute; false when memory ran out. */
bool addAttribute(SYS_XML_p xml, char* name, char* value)
{
    int n = xml->attrCount + 1;
    if (!SYS_MemRealloc(&xml->attrNames, sizeof(char*) * n, "XML attribute names") ||
        !SYS_MemRealloc(&xml->attrValues, sizeof(char*) * n, "XML attribute values")) {
        SYS_MemFree(&name);
        SYS_MemFree(&value);
        return false;
    }
    xml->attrNames[n - 1] = name;
    xml->attrValues[n - 1] = value;
    xml->attrCount = n;
    return true;
}

/* Parses the zero-terminated tag text "<...>" in place: terminates the name inside it and
 * fills the handle's attributes. Returns the name, or none when memory ran out. */
const char* parseTag(SYS_XML_p xml, char* tag)
{
    freeAttributes(xml);

    char* p = tag + 1;
    if (*p == '/')
        p++;
    char* name = p;
    while (!isNameEnd(*p))
        p++;
    char* nameEnd = p;

    /* Attributes are read from the rest before the name is cut off in place. */
    char* rest = p;
    bool ok = true;
    while (*rest) {
        while (*rest == ' ' || *rest == '\t' || *rest == '\r' || *rest == '\n')
            rest++;
        if (*rest == 0 || *rest == '/' || *rest == '>')
            break;
        char* eq = std::strchr(rest, '=');
        if (!eq)
            break;
        char* q1 = std::strchr(eq + 1, '"');
        if (!q1)
            break;
        char* q2 = std::strchr(q1 + 1, '"');
        if (!q2)
            break;

        char* an = copyRange(rest, eq, "XML attribute name");
        char* av = copyRange(q1 + 1, q2, "XML attribute value");
        if (!an || !av) {
            SYS_MemFree(&an);
            SYS_MemFree(&av);
            ok = false;
            break;
        }
        for (char* c = an; *c; c++)
            if (*c == '\r' || *c == '\n' || *c == '\t')
                *c = ' ';
        /* Trim the name's blanks on both sides. */
        char* s = an;
        while (*s == ' ')
            s++;
        size_t len = std::strlen(s);
        while (len > 0 && s[len - 1] == ' ')
            len--;
        std::memmove(an, s, len);
        an[len] = 0;

        if (!addAttribute(xml, an, av)) {
            ok = false;
            break;
        }
        rest = q2 + 1;
    }
    *nameEnd = 0;
    return ok ? name : nullptr;
}

} // namespace

SYS_XML_p SYS_XMLOpen(int kind, const char* source)
{
    errClear();
    SYS_BAIL_IF((kind != SYS_XML_BUFFER && kind != SYS_XML_FILE) || !source, SYS_ERR_ARGUMENT, nullptr);
    SYS_XML_p xml = static_cast<SYS_XML_p>(SYS_MemGet(sizeof(SYS_XML_t), "XML handle"));
    SYS_BAIL_IF(!xml, SYS_ERR_NO_MEMORY, nullptr);
    xml->kind = kind;

    if (kind == SYS_XML_BUFFER) {
        SYS_LOG(xmlSeverity(), "[xml]", "open input buffer: 0x%" PRIxPTR "\n", reinterpret_cast<uintptr_t>(source));
        size_t n = std::strlen(source);
        xml->doc = static_cast<char*>(SYS_MemGet(n + 1, "XML document"));
        SYS_BAIL_IF_DO(!xml->doc, SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&xml));
        std::memcpy(xml->doc, source, n);
        return xml;
    }

    SYS_LOG(xmlSeverity(), "[xml]", "open input file: %s\n", source);
    xml->fileName = SYS_StrDup(source);
    SYS_BAIL_IF_DO(!xml->fileName, SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&xml));
    SYS_File_t* f = SYS_FileOpen(source, SYS_FILE_TEXT);
    if (!f) {
        /* The file layer's code stays set for the caller. */
        int code = errGetLastError();
        SYS_MemFree(&xml->fileName);
        SYS_MemFree(&xml);
        SYS_BAIL(code, nullptr);
    }
    /* Read until the layer delivers nothing more: the size it reports is only a hint. */
    size_t cap = static_cast<size_t>(f->size) + 1, used = 0;
    if (cap < 256)
        cap = 256;
    xml->doc = static_cast<char*>(SYS_MemGet(cap, "XML document"));
    bool ok = xml->doc != nullptr;
    while (ok) {
        if (used == cap - 1) {
            ok = SYS_MemRealloc(&xml->doc, cap * 2, "XML document") != nullptr;
            if (!ok)
                break;
            cap *= 2;
        }
        size_t room = cap - 1 - used;
        long got = SYS_FileRead(f, xml->doc + used, room);
        if (got <= 0)
            break;
        used += static_cast<size_t>(got) < room ? static_cast<size_t>(got) : room;
    }
    SYS_FileClose(f);
    SYS_BAIL_IF_DO(!ok, SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&xml->doc); SYS_MemFree(&xml->fileName);
                   SYS_MemFree(&xml));
    xml->doc[used] = 0;
    errClear();
    return xml;
}

int SYS_XMLSetCB(SYS_XML_p xml, SYS_XMLStart_t start, SYS_XMLText_t text, SYS_XMLEnd_t end, void* user)
{
    errClear();
    SYS_BAIL_IF(!xml, SYS_ERR_ARGUMENT, -1);
    xml->start = start;
    xml->text = text;
    xml->end = end;
    xml->user = user;
    return 0;
}

int SYS_XMLParse(SYS_XML_p xml)
{
    errClear();
    SYS_BAIL_IF(!xml || !xml->doc, SYS_ERR_ARGUMENT, -1);
    size_t docLen = std::strlen(xml->doc);
    char* tagBuf = static_cast<char*>(SYS_MemGet(docLen + 1, "XML tag buffer"));
    char* valueBuf = static_cast<char*>(SYS_MemGet(docLen + 1, "XML value buffer"));
    SYS_BAIL_IF_DO(!tagBuf || !valueBuf, SYS_ERR_NO_MEMORY, -1, SYS_MemFree(&tagBuf); SYS_MemFree(&valueBuf));

    int result = 0;
    const char* pos = xml->doc;
    for (;;) {
        const char* lt = std::strchr(pos, '<');
        if (!lt)
            break;
        const char* gt = std::strchr(lt, '>');
        if (!gt)
            break;

        size_t tagLen = static_cast<size_t>(gt - lt) + 1;
        std::memcpy(tagBuf, lt, tagLen);
        tagBuf[tagLen] = 0;
        pos = gt + 1;

        if (tagBuf[1] == '/') {
            if (xml->end) {
                const char* name = parseTag(xml, tagBuf);
                if (!name) {
                    result = -1;
                    break;
                }
                xml->end(xml, name);
            }
            continue;
        }
        if (tagBuf[1] == '?')
            continue;

        bool empty = tagLen >= 3 && tagBuf[tagLen - 2] == '/';
        const char* name = parseTag(xml, tagBuf);
        if (!name) {
            result = -1;
            break;
        }
        if (xml->start)
            xml->start(xml, name, xml->attrCount, xml->attrNames, xml->attrValues);
        if (empty) {
            if (xml->end)
                xml->end(xml, name);
            continue;
        }

        const char* next = std::strchr(pos, '<');
        if (!next)
            break;
        size_t textLen = static_cast<size_t>(next - pos);
        std::memcpy(valueBuf, pos, textLen);
        valueBuf[textLen] = 0;
        if (xml->text)
            xml->text(xml, name, xml->attrCount, xml->attrNames, xml->attrValues, valueBuf);
        pos = next;
    }

    freeAttributes(xml);
    SYS_MemFree(&tagBuf);
    SYS_MemFree(&valueBuf);
    if (result < 0)
        errSetLastError(SYS_ERR_NO_MEMORY);
    return result;
}

int SYS_XMLClose(SYS_XML_p xml)
{
    errClear();
    SYS_BAIL_IF(!xml, SYS_ERR_ARGUMENT, -1);
    freeAttributes(xml);
    SYS_MemFree(&xml->doc);
    SYS_MemFree(&xml->fileName);
    SYS_MemFree(&xml);
    return 0;
}
