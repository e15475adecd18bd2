/* sys_xml.h - XML reader.
 *
 * A minimal event-driven reader for simple XML-like text held in memory: start tags with
 * their attributes, end tags and the text after a start tag are reported through the
 * caller's procedures. No tree, no well-formedness check, no entity decoding.
 */
#ifndef TVL_BASE_SYS_XML_H
#define TVL_BASE_SYS_XML_H

#ifdef __cplusplus
extern "C" {
#endif

/* Source kinds of SYS_XMLOpen. */
#define SYS_XML_BUFFER 0
#define SYS_XML_FILE   1

typedef struct SYS_XML_s SYS_XML_t, *SYS_XML_p;

typedef void (*SYS_XMLStart_t)(SYS_XML_p xml, const char* tag, int count, char** names, char** values);
typedef void (*SYS_XMLText_t)(SYS_XML_p xml, const char* tag, int count, char** names, char** values, const char* text);
typedef void (*SYS_XMLEnd_t)(SYS_XML_p xml, const char* tag);

struct SYS_XML_s {
    SYS_XMLStart_t start;
    SYS_XMLText_t text;
    SYS_XMLEnd_t end;
    void* user;     /* caller's data, untouched by the reader */
    int kind;       /* SYS_XML_BUFFER or SYS_XML_FILE */
    char* doc;      /* owned, zero-terminated copy of the document */
    char* fileName; /* owned copy, file source only */
    int attrCount;  /* attributes of the tag being reported */
    char** attrNames;
    char** attrValues;
};

/* Kind 0: copies the zero-terminated text; kind 1: reads the named file through the file
 * layer. Handle, or none: error 10 (bad kind or no source), 5 (out of memory), or the file
 * layer's code. */
SYS_XML_p SYS_XMLOpen(int kind, const char* source);

/* Stores the procedures (any may be none) and the user data. 0; -1 with error 10. */
int SYS_XMLSetCB(SYS_XML_p xml, SYS_XMLStart_t start, SYS_XMLText_t text, SYS_XMLEnd_t end, void* user);

/* Walks the document and calls the procedures. 0; -1 with error 10 or 5. */
int SYS_XMLParse(SYS_XML_p xml);

/* Releases the document, the file name, the attributes and the handle. 0; -1 with 10. */
int SYS_XMLClose(SYS_XML_p xml);

#ifdef __cplusplus
}
#endif

#endif
