#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/ui/UILayout.h"

namespace Engine
{
namespace
{
struct NamedColor
{
    std::string_view name;
    unsigned rgb;
};
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
}};

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool ParseColor(std::string_view value, Color& out)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.starts_with('#'))
    {
        value.remove_prefix(1);
        const std::size_t n = value.size();
        if (n != 3 && n != 4 && n != 6 && n != 8)
            return false;
        const bool shortForm = n <= 4;
        const std::size_t channels = shortForm ? n : n / 2;
        std::array<float, 4> c{1, 1, 1, 1};
        for (std::size_t i = 0; i < channels; ++i)
        {
            int v;
            if (shortForm)
            {
                const int d = HexDigit(value[i]);
                if (d < 0)
                    return false;
                v = d * 17;
            }
            else
            {
                const int hi = HexDigit(value[2 * i]), lo = HexDigit(value[2 * i + 1]);
                if (hi < 0 || lo < 0)
                    return false;
                v = hi * 16 + lo;
            }
            c[i] = static_cast<float>(v) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    for (const NamedColor& named : kNamedColors)
        if (EqualsNoCase(value, named.name))
        {
            out = {static_cast<float>((named.rgb >> 16) & 0xff) / 255.0f,
                   static_cast<float>((named.rgb >> 8) & 0xff) / 255.0f,
                   static_cast<float>(named.rgb & 0xff) / 255.0f, 1};
            return true;
        }
    return false;
}

enum class Tag
{
    Bold,
    Italic,
    Size,
    Color,
};

struct Style
{
    Tag tag = Tag::Bold;  // the tag that opened this level (unused at the base)
    Color color;
    int size = 0;
    bool bold = false;
    bool italic = false;
};

bool TagFromName(std::string_view name, Tag& tag)
{
    if (EqualsNoCase(name, "b"))
        tag = Tag::Bold;
    else if (EqualsNoCase(name, "i"))
        tag = Tag::Italic;
    else if (EqualsNoCase(name, "size"))
        tag = Tag::Size;
    else if (EqualsNoCase(name, "color"))
        tag = Tag::Color;
    else
        return false;
    return true;
}

// An opening tag's body ("b", "size=30", "color=#ff0000") applied on top of `style`.
bool OpenTag(std::string_view body, Style& style)
{
    const std::size_t eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    Tag tag;
    if (!TagFromName(name, tag))
        return false;
    style.tag = tag;
    switch (tag)
    {
        case Tag::Bold:
            style.bold = true;
            return eq == std::string_view::npos;
        case Tag::Italic:
            style.italic = true;
            return eq == std::string_view::npos;
        case Tag::Size:
        {
            int size = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
            if (ec != std::errc() || end != value.data() + value.size() || size <= 0)
                return false;
            style.size = size;
            return true;
        }
        case Tag::Color:
        {
            Color c;
            if (!ParseColor(value, c))
                return false;
            style.color = c;
            return true;
        }
    }
    return false;
}

void Append(std::vector<TextRun>& runs, std::string_view text, const Style& style, float alpha)
{
    if (text.empty())
        return;
    Color color = style.color;
    color.a *= alpha;
    if (!runs.empty())
    {
        TextRun& last = runs.back();
        if (last.color == color && last.fontSize == style.size && last.bold == style.bold &&
            last.italic == style.italic)
        {
            last.text.append(text);
            return;
        }
    }
    runs.push_back({std::string(text), color, style.size, style.bold, style.italic});
}

// The next code point of `text` from `i` (advanced past it); -1 for a byte that does not start
// a well-formed UTF-8 sequence (then one byte is consumed).
long NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    long cp = 0;
    if (lead < 0x80)
    {
        ++i;
        return lead;
    }
    if ((lead & 0xe0) == 0xc0)
    {
        extra = 1;
        cp = lead & 0x1f;
    }
    else if ((lead & 0xf0) == 0xe0)
    {
        extra = 2;
        cp = lead & 0x0f;
    }
    else if ((lead & 0xf8) == 0xf0)
    {
        extra = 3;
        cp = lead & 0x07;
    }
    else
    {
        ++i;
        return -1;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size())
    {
        ++i;
        return -1;
    }
    for (int k = 1; k <= extra; ++k)
        if ((byte(i + k) & 0xc0) != 0x80)
        {
            ++i;
            return -1;
        }
    for (int k = 1; k <= extra; ++k)
        cp = (cp << 6) | (byte(i + k) & 0x3f);
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Advances in hundredths of an em, each an upper bound of what the window's faces give the
// character (Noto Sans, Noto Sans Thai and Noto Sans CJK; regular, and bold divided by
// kBoldWidening) from 10 px up, where hinting rounds every glyph to whole pixels: alone (with
// the overhang of its ink) and inside a word. Printable ASCII, U+0020 ... U+007E; digits and
// punctuation also as the Thai and CJK faces draw them.
constexpr std::array<std::uint8_t, 95> kAscii = {
    30, 38, 57, 70, 60, 95, 82, 35,  40, 40, 60, 60, 35, 40, 35, 48,  //  !"#$%&'()*+,-./
    60, 60, 60, 60, 64, 60, 60, 60,  60, 60, 35, 35, 60, 60, 60, 52,  // 0123456789:;<=>?
    97, 73, 70, 70, 75, 60, 55, 75,  77, 40, 48, 70, 57, 94, 80, 82,  // @ABCDEFGHIJKLMNO
    64, 82, 70, 60, 62, 77, 69, 100, 69, 67, 60, 40, 48, 40, 60, 62,  // PQRSTUVWXYZ[\]^_
    64, 60, 65, 52, 65, 60, 48, 65,  67, 32, 42, 67, 32, 96, 67, 64,  // `abcdefghijklmno
    65, 65, 48, 52, 48, 67, 60, 87,  61, 60, 52, 42, 60, 43, 60,      // pqrstuvwxyz{|}~
};
// Accented and other Latin letters by an ASCII letter at least as wide, alone (an accent may
// reach past a narrow letter) and inside a word: their base letter when that is wide enough,
// else the narrowest wider one. U+00C0 ... U+017F ('+' for the signs x and /), then the
// Vietnamese letters U+1EA0 ... U+1EF9; the horned O and U (U+01A0 ...) are in the code.
constexpr std::string_view kLatinLetters =
    "AAAAAAWCEEEEIJLjDNOOOOO+OUUUUYPAaaaaaaMceeeeIIcfonooooo+ouuuuyby"   // U+00C0
    "AaAaAaCcCcCcCLDNDBEeEeEeEeEeGgGgGgGgHHOhccjfJfIiIiAxFcKkhLILlEfL"   // U+0100
    "fLfNnNnNnHNhOoOoOhmWRrRrRcSsSsSsSsTtTaTfUuUuUuUuUuUuWwYyYZzZzZzf";  // U+0140
constexpr std::string_view kVietnameseLetters =
    "AaAaAhAVAxAaAaAaAaAaAaAaEeEeEeYhYVxxEeEeIIIiOoOoOhOVOoOoOoMHMHMHMHMHUuUuMwMwMwMwMwYyYyYyYy";
// Cyrillic U+0400 ... U+045F.
constexpr std::array<std::uint8_t, 96> kCyrillic = {
    60, 60, 79, 59, 70, 60, 40, 41, 48,  96,  100, 79, 71, 81, 70,  77,  // ЀЁЂЃЄЅІЇЈЉЊЋЌЍЎЏ
    73, 65, 70, 59, 78, 60, 95, 67, 81,  81,  71,  75, 94, 77, 82,  77,  // АБВГДЕЖЗИЙКЛМНОП
    64, 70, 62, 70, 85, 69, 80, 73, 108, 112, 73,  90, 67, 67, 110, 76,  // РСТУФХЦЧШЩЪЫЬЭЮЯ
    60, 64, 63, 50, 69, 60, 89, 57, 71,  71,  67,  63, 83, 67, 64,  67,  // абвгдежзийклмноп
    65, 52, 57, 60, 80, 61, 71, 67, 95,  95,  73,  85, 64, 52, 87,  60,  // рстуфхцчшщъыьэюя
    60, 60, 67, 52, 55, 52, 32, 48, 42,  88,  93,  67, 67, 71, 60,  67,  // ѐёђѓєѕіїјљњћќѝўџ
};
// Thai U+0E01 ... U+0E5B; the vowel signs above and below and the tone marks take nothing.
constexpr std::array<std::uint8_t, 91> kThai = {
    64, 60, 60, 65, 67, 64, 58, 57, 64, 60, 60, 94, 94, 64, 64, 60,  // U+0E01
    67, 94, 94, 65, 67, 64, 65, 59, 65, 64, 64, 69, 70, 73, 76, 64,  // U+0E11
    65, 64, 52, 64, 60, 64, 54, 67, 70, 61, 62, 76, 60, 60, 55, 38,  // U+0E21
    0,  45, 78, 0,  0,  0,  0,  0,  0,  0,  64, 64, 64, 64, 62, 38,  // U+0E31
    67, 43, 38, 46, 45, 64, 0,  0,  0,  0,  0,  0,  0,  0,  64, 60,  // U+0E41
    59, 65, 60, 58, 58, 55, 76, 60, 57, 81, 91,                      // U+0E51
};
// What the tables do not name: one em, the advance of an ideograph and of the replacement
// character that stands for a broken byte, and at least that of most other letters.
constexpr int kWide = 100;
constexpr int kRareCyrillic = 135;  // the widest letters of the rest of the Cyrillic block

int Hundredths(char letter)
{
    return kAscii[static_cast<unsigned char>(letter) - 0x20];
}

// Advance of one code point in hundredths of an em (-1: a byte that is not UTF-8).
int AdvanceInHundredths(long cp)
{
    if (cp < 0)
        return kWide;
    if (cp == '\t')
        return Hundredths(' ');
    if (cp < 0x20)
        return 0;
    if (cp < 0x7f)
        return Hundredths(static_cast<char>(cp));
    if (cp == 0xa0)
        return Hundredths(' ');
    if (cp >= 0xc0 && cp <= 0x17f)
        return Hundredths(kLatinLetters[static_cast<std::size_t>(cp - 0xc0)]);
    if (cp >= 0x1ea0 && cp <= 0x1ef9)
        return Hundredths(kVietnameseLetters[static_cast<std::size_t>(cp - 0x1ea0)]);
    switch (cp)
    {
        case 0x1a0:
        case 0x1af:
            return Hundredths('M');
        case 0x1a1:
            return Hundredths('H');
        case 0x1b0:
            return Hundredths('w');
        default:
            break;
    }
    if (cp >= 0x0400 && cp <= 0x045f)
        return kCyrillic[static_cast<std::size_t>(cp - 0x0400)];
    if (cp >= 0x0460 && cp <= 0x052f)
        return kRareCyrillic;
    if (cp >= 0x0e01 && cp <= 0x0e5b)
        return kThai[static_cast<std::size_t>(cp - 0x0e01)];
    // Combining marks and the characters that only steer (zero-width spaces and joiners,
    // direction marks, word joiners, the byte order mark).
    if ((cp >= 0x0300 && cp <= 0x036f) || (cp >= 0x200b && cp <= 0x200f) || (cp >= 0x202a && cp <= 0x202e) ||
        (cp >= 0x2060 && cp <= 0x206f) || cp == 0xfeff)
        return 0;
    // Hangul, CJK punctuation, kana and ideographs, full-width forms, general punctuation and
    // everything else: one em.
    return kWide;
}

constexpr float kLineHeightEms = 1.2f;
constexpr float kBoldWidening = 1.06f;
}  // namespace

void Text::SetText(std::string text)
{
    if (m_MeasureInLayout && text != m_Text)
        UILayout::MarkDirty();
    m_Text = std::move(text);
}

void Text::SetFontSize(int size)
{
    if (m_MeasureInLayout && size != m_FontSize)
        UILayout::MarkDirty();
    m_FontSize = size;
}

void Text::SetFontStyle(FontStyle style)
{
    if (m_MeasureInLayout && style != m_FontStyle)
        UILayout::MarkDirty();
    m_FontStyle = style;
}

void Text::SetLineSpacing(float spacing)
{
    if (m_MeasureInLayout && spacing != m_LineSpacing)
        UILayout::MarkDirty();
    m_LineSpacing = spacing;
}

void Text::SetMeasureInLayout(bool value)
{
    if (value != m_MeasureInLayout)
        UILayout::MarkDirty();
    m_MeasureInLayout = value;
}

float Text::EstimateWidth(std::string_view utf8, int fontSize, bool bold)
{
    int hundredths = 0;
    for (std::size_t i = 0; i < utf8.size();)
        hundredths += AdvanceInHundredths(NextCodePoint(utf8, i));
    return static_cast<float>(hundredths) / 100.0f * static_cast<float>(fontSize) *
           (bold ? kBoldWidening : 1.0f);
}

Vector2 Text::GetPreferredSize() const
{
    if (GetText().empty())
        return {0, 0};
    float widest = 0, line = 0;
    int lines = 1;
    for (const TextRun& run : GetRuns())
    {
        const int size = run.fontSize > 0 ? run.fontSize : m_FontSize;
        std::string_view rest = run.text;
        for (std::size_t nl; (nl = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(nl + 1))
        {
            line += EstimateWidth(rest.substr(0, nl), size, run.bold);
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        }
        line += EstimateWidth(rest, size, run.bold);
    }
    widest = std::max(widest, line);
    return {widest,
            static_cast<float>(lines) * static_cast<float>(m_FontSize) * kLineHeightEms * m_LineSpacing};
}

void Text::VisitFields(FieldVisitor& v)
{
    Graphic::VisitFields(v);
    v.Field("text", m_Text);
    v.Field("font", m_Font);
    v.Field("fontSize", m_FontSize);
    detail::VisitEnumField(v, *this, "fontStyle", m_FontStyle, FontStyle::BoldAndItalic);
    v.Field("lineSpacing", m_LineSpacing);
    detail::VisitEnumField(v, *this, "alignment", m_Alignment, TextAnchor::LowerRight);
    v.Field("richText", m_RichText);
    v.Field("measureInLayout", m_MeasureInLayout);
}

void Text::ParseRichText(std::string_view text, Color color, int fontSize, bool bold, bool italic,
                         std::vector<TextRun>& out)
{
    out.clear();
    // The base colour's alpha scales every run; tag colours bring their own alpha.
    const float alpha = color.a;
    Style base;
    base.color = {color.r, color.g, color.b, 1};
    base.size = fontSize;
    base.bold = bold;
    base.italic = italic;
    std::vector<Style> stack{base};
    std::size_t runStart = 0;  // start of the text not yet appended
    std::size_t i = 0;
    while (i < text.size())
    {
        if (text[i] != '<')
        {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos)
            break;
        std::string_view body = text.substr(i + 1, close - i - 1);
        bool understood = false;
        Style next = stack.back();
        if (body.starts_with('/'))
        {
            Tag tag;
            understood = stack.size() > 1 && TagFromName(body.substr(1), tag) && stack.back().tag == tag;
            if (understood)
            {
                Append(out, text.substr(runStart, i - runStart), stack.back(), alpha);
                stack.pop_back();
            }
        }
        else if (OpenTag(body, next))
        {
            understood = true;
            Append(out, text.substr(runStart, i - runStart), stack.back(), alpha);
            stack.push_back(next);
        }
        if (understood)
        {
            i = close + 1;
            runStart = i;
        }
        else
        {
            ++i;  // shown as written
        }
    }
    Append(out, text.substr(runStart), stack.back(), alpha);
}

const std::vector<TextRun>& Text::GetRuns() const
{
    const std::string& text = GetText();
    const Color color = GetColor();
    if (text != m_RunsText || color != m_RunsColor || m_FontSize != m_RunsSize ||
        m_FontStyle != m_RunsStyle || m_RichText != m_RunsRich || (m_Runs.empty() && !text.empty()))
    {
        const bool bold = m_FontStyle == FontStyle::Bold || m_FontStyle == FontStyle::BoldAndItalic;
        const bool italic = m_FontStyle == FontStyle::Italic || m_FontStyle == FontStyle::BoldAndItalic;
        if (m_RichText)
        {
            ParseRichText(text, color, m_FontSize, bold, italic, m_Runs);
        }
        else
        {
            m_Runs.clear();
            if (!text.empty())
                m_Runs.push_back({text, color, m_FontSize, bold, italic});
        }
        m_RunsText = text;
        m_RunsColor = color;
        m_RunsSize = m_FontSize;
        m_RunsStyle = m_FontStyle;
        m_RunsRich = m_RichText;
    }
    return m_Runs;
}

std::string Text::GetPlainText() const
{
    std::string plain;
    for (const TextRun& run : GetRuns())
        plain += run.text;
    return plain;
}

}  // namespace Engine
