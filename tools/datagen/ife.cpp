// Data generator: strict .ife reader, key search and interpolation (see ife.h).
#include "tools/datagen/ife.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace gen {
namespace {

// Cuts bytes up to and including the space from both ends, so tabs and a stray carriage return go
// too. The casts keep bytes above 127 from turning negative and counting as blanks. A line of
// blanks gives an empty string.
std::string trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ')
        ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ')
        --b;
    return s.substr(a, b - a);
}

// Takes an optional sign and then digits only, so a lone "-", "1.0" or inner blanks fail. On
// failure v keeps its old value.
bool isInteger(const std::string& s, int& v)
{
    if (s.empty() || s.size() > 10)
        return false;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size())
        return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9')
            return false;
    v = std::atoi(s.c_str());
    return true;
}

bool isNumber(const std::string& s, float& v)
{
    // The character list shuts out forms strtof would otherwise take: leading blanks, hex, "inf"
    // and "nan".
    if (s.empty() || s.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    char* end = nullptr;
    v = std::strtof(s.c_str(), &end);
    // The end pointer must reach the terminator, so "1-2" fails although its characters pass, and
    // a value that overflows to infinity, such as 1e99, fails too.
    return end && *end == 0 && std::isfinite(v);
}

// Cursor over the split text. lineNo is the 1-based number of the last line taken, skipped
// comments included, and parseIfe puts it in its messages.
struct Lines {
    std::vector<std::string> lines;
    size_t pos = 0;
    int lineNo = 0;
    bool next(std::string& out)
    {
        while (pos < lines.size()) {
            const std::string& l = lines[pos++];
            lineNo = static_cast<int>(pos);
            // The test sees the raw line, so '#' marks a comment only in the first column. A blank
            // line is not skipped but handed out as an empty string.
            if (!l.empty() && l[0] == '#')
                continue;
            out = trim(l);
            return true;
        }
        return false;
    }
};

} // namespace

// Fills out while reading, so after a failure it may hold the header and the layers before the bad
// one; use it only when the result is true.
bool parseIfe(const std::string& text, IfeAnim& out, std::string& error)
{
    Lines in;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r')
                cur.pop_back();
            in.lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // A last line without a newline still counts, while a newline at the very end adds no extra
    // empty line.
    if (!cur.empty())
        in.lines.push_back(cur);
    auto fail = [&](const std::string& what) {
        std::ostringstream m;
        m << "line " << in.lineNo << ": " << what;
        error = m.str();
        return false;
    };
    std::string l;
    int layers = 0;
    if (!in.next(l) || !isInteger(l, layers) || layers < 1)
        return fail("layer count is not a positive integer");
    if (!in.next(l) || !isInteger(l, out.header))
        return fail("header is not an integer");
    out.layers.clear();
    for (int i = 0; i < layers; ++i) {
        IfeLayer layer;
        if (!in.next(layer.texName) || layer.texName.empty() || layer.texName.size() > 255)
            return fail("missing or bad texture name");
        if (!in.next(layer.text1) || !in.next(layer.text2))
            return fail("missing free text line");
        if (layer.text1.size() > 255 || layer.text2.size() > 255)
            return fail("free text longer than 255 characters");
        int keys = 0;
        if (!in.next(l) || !isInteger(l, keys) || keys < 1)
            return fail("key count is not a positive integer");
        if (!in.next(l) || !isInteger(l, layer.blend) || layer.blend < 0 || layer.blend > 5)
            return fail("blend mode is not an integer in 0..5");
        for (int k = 0; k < keys; ++k) {
            if (!in.next(l))
                return fail("missing key line");
            std::vector<std::string> f;
            size_t start = 0;
            // Each single space ends a field, so two in a row give an empty field: "1  2" splits
            // into "1", "" and "2", and the line is refused.
            for (;;) {
                size_t sp = l.find(' ', start);
                f.push_back(l.substr(start, sp == std::string::npos ? std::string::npos : sp - start));
                if (sp == std::string::npos)
                    break;
                start = sp + 1;
            }
            if (f.size() != 11)
                return fail("key line does not have 11 fields separated by single spaces");
            float v[11];
            for (int n = 0; n < 11; ++n)
                if (!isNumber(f[n], v[n]))
                    return fail("key field " + std::to_string(n + 1) + " is not a number");
            IfeKey key;
            // Time and type are written as decimals and rounded here, so the checks below see the
            // rounded values: times 10.2 and 10.4 both become 10 and count as not increasing.
            key.time = static_cast<int>(std::nearbyint(v[0]));
            key.x = v[1];
            key.y = v[2];
            key.interp = static_cast<int>(std::nearbyint(v[3]));
            key.angle = v[4];
            key.width = v[5];
            key.height = v[6];
            key.red = v[7];
            key.green = v[8];
            key.blue = v[9];
            key.alpha = v[10];
            if (key.interp < 0 || key.interp > 2)
                return fail("interpolation type is not 0, 1 or 2");
            if (!layer.keys.empty() && key.time <= layer.keys.back().time)
                return fail("key times do not increase");
            layer.keys.push_back(key);
        }
        out.layers.push_back(std::move(layer));
    }
    // Comments may follow the last key, but a blank line counts as text and fails.
    if (in.next(l))
        return fail("text after the last key line");
    return true;
}

// Exact, case-sensitive matches, except that any name starting with "BUF" is reserved.
bool ifeNeedsTexture(const std::string& n)
{
    return n != "white.tga" && n != "RT" && n != "GLOW" && n.rfind("BUF", 0) != 0;
}

// Picks the last key at or before time (e) and the first at or after it (l). Outside the key range
// both end on the same outer key, so its values hold. The searches rely on keys sorted by time, as
// parseIfe ensures.
IfeKey ifeSample(const IfeLayer& layer, float time)
{
    const auto& k = layer.keys;
    const int count = static_cast<int>(k.size());
    if (count == 0)
        return {};
    int e = 0, l = count - 1;
    for (int j = 0; j < count; ++j)
        if (k[j].time <= time)
            e = j;
    for (int j = count - 1; j >= 0; --j)
        if (k[j].time >= time)
            l = j;
    // With keys at 0 and 100, time 25 gives 0.25. An exact hit has e equal to l and stays at 0,
    // which also avoids dividing by zero.
    float f = 0;
    if (e != l && k[l].time != k[e].time)
        f = (time - k[e].time) / static_cast<float>(k[l].time - k[e].time);
    const float pi = 3.14159265f;
    float g = f;
    // The earlier key's type shapes the whole span. Halfway, type 1 is already at 0.707 (fast
    // start), type 2 only at 0.293 (slow start), and type 0 stays linear.
    if (k[e].interp == 1)
        g = std::sin(pi / 2 * f);
    else if (k[e].interp == 2)
        g = 1 - std::sin(pi / 2 + pi / 2 * f);
    auto lerp = [&](float a, float b) { return a + (b - a) * g; };
    // Starting from a copy keeps the earlier key's time and interp; the returned time is therefore
    // that key's, not the one asked for.
    IfeKey r = k[e];
    r.x = lerp(k[e].x, k[l].x);
    r.y = lerp(k[e].y, k[l].y);
    r.angle = lerp(k[e].angle, k[l].angle);
    r.width = lerp(k[e].width, k[l].width);
    r.height = lerp(k[e].height, k[l].height);
    r.red = lerp(k[e].red, k[l].red);
    r.green = lerp(k[e].green, k[l].green);
    r.blue = lerp(k[e].blue, k[l].blue);
    r.alpha = lerp(k[e].alpha, k[l].alpha);
    return r;
}

} // namespace gen
