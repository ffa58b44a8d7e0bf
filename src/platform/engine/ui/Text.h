// A text element. With richText on, markup is read into runs the renderer draws one after
// another: <color=#RRGGBB>, <color=#RRGGBBAA> (also #RGB, #RGBA and the usual colour names),
// <b>, <i> and <size=N>, each closed by its own </color>, </b>, </i>, </size>. Tags nest; a
// closing tag that does not close the innermost open tag, and anything else in angle brackets,
// is shown as written; a tag left open runs to the end of the text. A run's colour is the
// tag's colour with its alpha multiplied by the text colour's alpha, so fading the text
// fades every run. Depends on Graphic and UITypes.
//
// Sizes are estimated, never measured with a font file, so layouts come out the same headless
// and in a window: see GetPreferredSize and EstimateWidth. With measureInLayout on, the layout pass takes
// that estimate as the element's preferred size; off (the default), the template sizes the element.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{

struct TextRun
{
    std::string text;
    Color color;
    int fontSize = 0;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Not final: texts that compute what they show (localized ones) override GetText().
class Text : public Graphic
{
    MIROVA_COMPONENT(Text)

public:
    enum class FontStyle
    {
        Normal,
        Bold,
        Italic,
        BoldAndItalic,
    };

    void VisitFields(FieldVisitor& v) override;

    virtual const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    const std::string& GetFont() const { return m_Font; }
    void SetFont(std::string font) { m_Font = std::move(font); }
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    float GetLineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor GetAlignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { m_Alignment = alignment; }
    bool IsRichText() const { return m_RichText; }
    void SetRichText(bool richText) { m_RichText = richText; }

    // What the renderer draws, in order; recomputed when the text or its style changed.
    const std::vector<TextRun>& GetRuns() const;
    // The text as shown: markup removed.
    std::string GetPlainText() const;

    // Whether the layout pass sizes this element by GetPreferredSize (a LayoutElement on the
    // object still wins per axis). While on, changing the text or its style re-runs the layout;
    // a text that computes what it shows (an override of GetText) must mark the layout itself.
    bool GetMeasureInLayout() const { return m_MeasureInLayout; }
    void SetMeasureInLayout(bool value);

    // The estimated drawn size in canvas units, markup removed: the widest line (lines split at
    // "\n"), and the line count times the font size times 1.2 times lineSpacing.
    Vector2 GetPreferredSize() const;
    // Estimated advance of one line of UTF-8 text: a safe upper bound of what the window's
    // faces draw from 10 px up (see Text.cpp), so that a box sized by it holds its text there,
    // yet close enough not to waste room: each character by its own table entry (ASCII,
    // Latin letters with their accents, Cyrillic, Thai), combining and Thai vowel and tone marks
    // nothing, ideographs, kana, Hangul and whatever the tables do not name one em; bold is 6 %
    // wider. A byte that is not UTF-8 counts as one em.
    static float EstimateWidth(std::string_view utf8, int fontSize, bool bold = false);

    // Reads `text` into runs with the given base style (`out` is replaced).
    static void ParseRichText(std::string_view text, Color color, int fontSize, bool bold, bool italic,
                              std::vector<TextRun>& out);

private:
    std::string m_Text;
    std::string m_Font;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_LineSpacing = 1;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_RichText = true;
    bool m_MeasureInLayout = false;

    // GetRuns' cache and what it was made from.
    mutable std::vector<TextRun> m_Runs;
    mutable std::string m_RunsText;
    mutable Color m_RunsColor;
    mutable int m_RunsSize = -1;
    mutable FontStyle m_RunsStyle = FontStyle::Normal;
    mutable bool m_RunsRich = false;
};

}  // namespace Engine
