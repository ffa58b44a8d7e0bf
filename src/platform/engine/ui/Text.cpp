#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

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

// Advance of one code point in ems of a typical sans-serif face.
float AdvanceInEms(long cp)
{
    constexpr float kAverage = 0.55f;
    if (cp < 0)
        return kAverage;
    if (cp == ' ')
        return 0.28f;
    if (cp < 0x80)
    {
        const char c = static_cast<char>(cp);
        if (std::string_view("iljtfrI.,:;'!|()[]").find(c) != std::string_view::npos)
            return 0.3f;
        if (c == 'm' || c == 'w' || c == 'M' || c == 'W' || c == '@')
            return 0.85f;
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return 0.65f;
        return cp < 0x20 ? 0.0f : 0.52f;
    }
    // Combining marks, Thai vowel signs above and below and tone marks, zero-width characters.
    if ((cp >= 0x0300 && cp <= 0x036f) || cp == 0x0e31 || (cp >= 0x0e34 && cp <= 0x0e3a) ||
        (cp >= 0x0e47 && cp <= 0x0e4e) || (cp >= 0x200b && cp <= 0x200f) || cp == 0xfeff)
        return 0.0f;
    // Hangul, CJK punctuation, kana and ideographs, full-width forms.
    if ((cp >= 0x1100 && cp <= 0x11ff) || (cp >= 0x2e80 && cp <= 0x9fff) || (cp >= 0xac00 && cp <= 0xd7af) ||
        (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0xff00 && cp <= 0xff60) || (cp >= 0x20000 && cp <= 0x3ffff))
        return 1.0f;
    if (cp >= 0x0400 && cp <= 0x04ff)
        return 0.6f;
    return kAverage;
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
    float ems = 0;
    for (std::size_t i = 0; i < utf8.size();)
        ems += AdvanceInEms(NextCodePoint(utf8, i));
    return ems * static_cast<float>(fontSize) * (bold ? kBoldWidening : 1.0f);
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
