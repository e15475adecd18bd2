// Fonts and text with GDI: the family's face as the font mapper gives it, the text drawn
// white on black into a DIB section with grey-scale smoothing, its brightness becoming the
// alpha of the asked colour, as SDL_ttf's blended text is on Linux.
#include "demo/shell/text.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

struct TextSystemFont {
    HFONT font;
    int size;
};

namespace {

std::wstring wide(const std::string& utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring out(n > 0 ? static_cast<size_t>(n) : 1, L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, out.data(), n);
    out.resize(out.size() - 1);
    return out;
}

int lineWidth(HDC dc, const std::wstring& line)
{
    SIZE size{};
    return line.empty() || !GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size) ? 0 : size.cx;
}

// The text's lines: its own, each broken at blanks (or anywhere, for a word too long)
// so that none is wider than wrapWidth when that is above 0.
std::vector<std::wstring> layout(HDC dc, const std::wstring& text, int wrapWidth)
{
    std::vector<std::wstring> lines;
    size_t from = 0;
    while (from <= text.size()) {
        size_t to = text.find(L'\n', from);
        if (to == std::wstring::npos)
            to = text.size();
        std::wstring rest = text.substr(from, to - from);
        while (wrapWidth > 0 && lineWidth(dc, rest) > wrapWidth) {
            size_t cut = rest.size();
            while (cut > 1 && lineWidth(dc, rest.substr(0, cut)) > wrapWidth)
                cut--;
            const size_t blank = rest.find_last_of(L' ', cut);
            if (blank != std::wstring::npos && blank > 0 && blank <= cut)
                cut = blank;
            lines.push_back(rest.substr(0, cut));
            rest = rest.substr(cut < rest.size() && rest[cut] == L' ' ? cut + 1 : cut);
        }
        lines.push_back(rest);
        from = to + 1;
    }
    return lines;
}

} // namespace

TextFont TextOpenFont(const char* family, int size, const char* fallback)
{
    (void)fallback; // font files are the font mapper's business here
    TextFont found;
    std::string face = family ? family : "";
    face = face.substr(0, face.find(':'));
    HFONT font = CreateFontW(-size, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, wide(face).c_str());
    if (!font) {
        found.matchError = "the font mapper gives no font for " + face;
        return found;
    }
    // The face the mapper really took, for the log.
    HDC dc = CreateCompatibleDC(nullptr);
    wchar_t name[LF_FACESIZE] = L"";
    if (dc) {
        HGDIOBJ old = SelectObject(dc, font);
        GetTextFaceW(dc, LF_FACESIZE, name);
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    char utf8[LF_FACESIZE * 4] = "";
    WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8, sizeof utf8, nullptr, nullptr);
    found.matched = utf8;
    found.font = new TextSystemFont{font, size};
    return found;
}

void TextCloseFont(TextFontRef font)
{
    if (!font)
        return;
    DeleteObject(font->font);
    delete font;
}

bool TextToTexture(TextFontRef font, const char* text, TextColour colour, int wrapWidth, uint32_t* texture, int* width,
                   int* height)
{
    if (!font || !text)
        return false;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc)
        return false;
    HGDIOBJ oldFont = SelectObject(dc, font->font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const std::vector<std::wstring> lines = layout(dc, wide(text), wrapWidth);
    int w = 1;
    for (const std::wstring& line : lines)
        w = std::max(w, lineWidth(dc, line));
    const int lineHeight = std::max<int>(1, metrics.tmHeight);
    const int h = lineHeight * static_cast<int>(lines.size());

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h; // rows from the top, as the texture's
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        SelectObject(dc, oldFont);
        DeleteDC(dc);
        return false;
    }
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    std::fill_n(static_cast<uint32_t*>(bits), static_cast<size_t>(w) * h, 0u);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    for (size_t i = 0; i < lines.size(); i++)
        TextOutW(dc, 0, static_cast<int>(i) * lineHeight, lines[i].c_str(), static_cast<int>(lines[i].size()));
    GdiFlush();

    // B, G, R, x of white text on black: the brightness is the coverage.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    const uint8_t* src = static_cast<const uint8_t*>(bits);
    for (size_t p = 0; p < static_cast<size_t>(w) * h; p++) {
        const int coverage = std::max({src[p * 4], src[p * 4 + 1], src[p * 4 + 2]});
        rgba[p * 4] = colour.r;
        rgba[p * 4 + 1] = colour.g;
        rgba[p * 4 + 2] = colour.b;
        rgba[p * 4 + 3] = static_cast<uint8_t>(coverage * colour.a / 255);
    }
    SelectObject(dc, oldBitmap);
    SelectObject(dc, oldFont);
    DeleteObject(bitmap);
    DeleteDC(dc);

    TextUpload(rgba.data(), w, h, w, texture);
    *width = w;
    *height = h;
    return true;
}
