#include "platform/engine/ui/Text.h"

#include <array>
#include <cctype>
#include <charconv>

#include "platform/engine/FieldVisitor.h"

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
}  // namespace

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
