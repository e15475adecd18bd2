/* cfg.cpp - the option store (every command-line entry, the program path first) and the
 * reader and writer of configuration files made of name = "value" lines.
 */
#include "base/sys_bail.h"
#include "base/sys_cfg.h"
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <strings.h>

// Keeps the command-line entries in one growing list and moves typed values between a caller's
// table and text files. SYS_CfgAdd stores a copy of each entry; SYS_CfgGet looks for an option
// marked by a dash or slash and reads the entry after it as the kind asked for. SYS_CfgLoad tidies
// each line, lets cfgSplit cut it in place and hands the value to cfgAssign, while SYS_CfgSave
// prints a table back in the same form. Both input paths read numbers through readInt and
// readDouble.
static char** cfgEntries = nullptr; /* tracked list of tracked copies */
static int cfgCount = 0;

int SYS_CfgAdd(const char* text)
{
    errClear();
    SYS_BAIL_IF(!text, SYS_ERR_ARGUMENT, -1);
    char* copy = SYS_StrDup(text);
    SYS_BAIL_IF(!copy, SYS_ERR_NO_MEMORY, -1);
    // The copy is not in the list yet, so a failed growth has to release it here. The count rises
    // only once the new slot is filled.
    SYS_BAIL_IF_DO(!SYS_MemRealloc(&cfgEntries, sizeof(char*) * (size_t)(cfgCount + 1), "SYS_CfgAdd: list"),
                   SYS_ERR_NO_MEMORY, -1, SYS_MemFree(&copy));
    cfgEntries[cfgCount++] = copy;
    return 0;
}

int SYS_CfgCount(void)
{
    return cfgCount;
}

const char* SYS_CfgEntry(int index)
{
    return index >= 0 && index < cfgCount ? cfgEntries[index] : nullptr;
}

int SYS_CfgDone(void)
{
    // The texts go before the list, because the list holds the only pointers to them.
    for (int i = 0; i < cfgCount; i++)
        SYS_MemFree(&cfgEntries[i]);
    SYS_MemFree(&cfgEntries);
    cfgCount = 0;
    return 0;
}

/* Decimal readings in the manner of atoi/atof (leading blanks, a sign, then as much as
 * reads; nothing readable is 0) but independent of the locale and defined on overflow. */
static const char* numberStart(const char* text)
{
    while (*text && isspace((unsigned char)*text))
        text++;
    // from_chars takes a minus but no plus, so a plus is stepped over. Before a minus it stays,
    // which makes "+-5" read as 0 and not as -5.
    if (*text == '+' && text[1] != '-')
        text++;
    return text;
}

// Reads into 64 bits and then clamps to 32. "3000000000" fits the wide type and is cut to
// INT32_MAX below; a number too long even for 64 bits is settled by its sign alone.
static int32_t readInt(const char* text)
{
    const char* p = numberStart(text);
    long long value = 0;
    auto r = std::from_chars(p, p + strlen(p), value, 10);
    if (r.ec == std::errc::result_out_of_range)
        return *p == '-' ? INT32_MIN : INT32_MAX;
    if (r.ec != std::errc())
        return 0;
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return (int32_t)value;
}

static double readDouble(const char* text)
{
    const char* p = numberStart(text);
    double value = 0;
    auto r = std::from_chars(p, p + strlen(p), value);
    if (r.ec == std::errc::result_out_of_range)
        return *p == '-' ? -HUGE_VAL : HUGE_VAL;
    return r.ec == std::errc() ? value : 0.0;
}

// The first matching entry decides, and case does not matter in the name. A string comes back as a
// pointer into the store, so it stays valid until SYS_CfgDone and is not the caller's to free. An
// absent option gives 0, the same as a stored zero.
intptr_t SYS_CfgGet(const char* name, int kind)
{
    errClear();
    SYS_BAIL_IF(!name, SYS_ERR_ARGUMENT, -1);
    if (kind < SYS_CFG_BOOL || kind > SYS_CFG_FLOAT)
        return 0;
    for (int i = 0; i < cfgCount; i++) {
        const char* entry = cfgEntries[i];
        if ((entry[0] != '-' && entry[0] != '/') || strcasecmp(entry + 1, name) != 0)
            continue;
        if (kind == SYS_CFG_BOOL)
            return 1;
        SYS_BAIL_IF(i + 1 >= cfgCount, SYS_ERR_ARGUMENT, -1);
        const char* value = cfgEntries[i + 1];
        if (kind == SYS_CFG_STRING)
            return (intptr_t)value;
        if (kind == SYS_CFG_INT)
            return readInt(value);
        double d = readDouble(value);
        // from_chars also accepts "nan" and "inf", and converting either to an integer is
        // undefined, so NaN becomes 0 here and the limits below catch the infinities. A plain
        // "2.75" ends as 2.
        if (std::isnan(d))
            return 0;
        if (d >= 2147483647.0)
            return INT32_MAX;
        if (d <= -2147483648.0)
            return INT32_MIN;
        return (int32_t)d; /* truncation toward zero */
    }
    return 0;
}

/* Splits one line in place into name and value: the name is the text before the first
 * "=" cut at its first blank; the value the text between the first and the second
 * double quote of the part after that "=" (up to a second "=", if any). */
static void cfgSplit(char* line, char** name, char** value)
{
    char* equals = strchr(line, '=');
    char* rest = nullptr;
    if (equals) {
        *equals = 0;
        rest = equals + 1;
        char* second = strchr(rest, '=');
        if (second)
            *second = 0;
    }
    // The "=" is already a terminator, so this search stays inside the name. For width = "640" the
    // name is cut to width and the value becomes 640.
    char* blank = strchr(line, ' ');
    if (blank)
        *blank = 0;
    *name = line;

    *value = (char*)"";
    if (!rest)
        return;
    char* open = strchr(rest, '"');
    if (!open)
        return;
    // Without a closing quote the value runs to the end of the remaining text.
    char* close = strchr(open + 1, '"');
    if (close)
        *close = 0;
    *value = open + 1;
}

// The row's kind tells what var->value points to: an int32_t, a char pointer, a float, or the
// handler function itself. The value usually lies in SYS_CfgLoad's line buffer, so a handler that
// wants to keep it must copy it.
static void cfgAssign(SYS_CFG_t* var, const char* value)
{
    switch (var->kind) {
    case SYS_CFG_BOOL:
        if (var->value)
            *(int32_t*)var->value = (!strcmp(value, "yes") || !strcmp(value, "true") || !strcmp(value, "1")) ? 1 : 0;
        break;
    case SYS_CFG_STRING:
        /* An earlier text in that place belongs to the caller. */
        if (var->value)
            *(char**)var->value = SYS_StrDup(value);
        break;
    case SYS_CFG_INT:
        if (var->value)
            *(int32_t*)var->value = readInt(value);
        break;
    case SYS_CFG_FLOAT:
        if (var->value)
            *(float*)var->value = (float)readDouble(value);
        break;
    case SYS_CFG_HANDLER:
        if (var->value)
            ((SYS_CfgHandler_t)var->value)(value);
        break;
    default: break;
    }
}

int SYS_CfgLoad(const char* name, SYS_CFG_t* table)
{
    errClear();
    setlocale(LC_NUMERIC, "C");
    SYS_BAIL_IF(!name, SYS_ERR_ARGUMENT, -1);
    SYS_File_t* file = SYS_FileOpen(name, SYS_FILE_TEXT);
    if (!file)
        return -1;
    SYS_LOG(2, "[cfg]", "load config file: %s...\n", name);

    char line[SYS_CFG_LINE_MAX];
    int loaded = 0;
    while (SYS_FileGetStr(file, line, sizeof(line))) {
        line[sizeof(line) - 1] = 0;
        line[strcspn(line, "\r\n")] = 0;
        if (!line[0])
            continue;
        char* hash = strchr(line, '#');
        if (hash)
            *hash = 0;
        if (!line[0])
            continue;
        // cfgSplit ends a name only at a blank, so tabs must become blanks first.
        for (char* p = line; *p; p++)
            if (*p == '\t')
                *p = ' ';
        char* text = line;
        while (*text == ' ')
            text++;

        char *varName, *value;
        cfgSplit(text, &varName, &value);
        // The table ends at the row without a name. Each row with this name gets the value, and a
        // name without a row is passed over.
        if (table)
            for (SYS_CFG_t* var = table; var->name; var++)
                if (!strcmp(var->name, varName))
                    cfgAssign(var, value);
        loaded++;
    }
    SYS_FileClose(file);
    SYS_LOG(2, "[cfg]", "...%d variables loaded.\n", loaded);
    setlocale(LC_NUMERIC, "");
    return 0;
}

int SYS_CfgSave(const char* name, const SYS_CFG_t* table)
{
    errClear();
    // The "C" locale makes %f print a decimal point, the only separator readDouble understands.
    setlocale(LC_NUMERIC, "C");
    SYS_BAIL_IF(!name, SYS_ERR_ARGUMENT, -1);
    SYS_File_t* file = SYS_FileOpen(name, SYS_FILE_WRITE | SYS_FILE_TEXT);
    if (!file)
        return -1;
    SYS_LOG(2, "[cfg]", "save config file: %s...\n", name);

    int saved = 0;
    for (const SYS_CFG_t* var = table; var && var->name; var++) {
        // A row without a save pointer is written on each save; one whose pointer leads to 0 is
        // left out.
        if (var->save && *var->save == 0)
            continue;
        switch (var->kind) {
        case SYS_CFG_BOOL:
            if (var->value)
                SYS_FilePutStr(file, "%s = \"%s\"\n", var->name, *(const int32_t*)var->value ? "true" : "false");
            break;
        case SYS_CFG_STRING:
            if (var->value && *(char* const*)var->value)
                SYS_FilePutStr(file, "%s = \"%s\"\n", var->name, *(char* const*)var->value);
            break;
        case SYS_CFG_INT:
            if (var->value)
                SYS_FilePutStr(file, "%s = \"%d\"\n", var->name, *(const int32_t*)var->value);
            break;
        case SYS_CFG_FLOAT:
            if (var->value)
                SYS_FilePutStr(file, "%s = \"%f\"\n", var->name, (double)*(const float*)var->value);
            break;
        default: break;
        }
        saved++;
    }
    SYS_FileClose(file);
    SYS_LOG(2, "[cfg]", "... saved %d variable.\n", saved);
    setlocale(LC_NUMERIC, "");
    return 0;
}
