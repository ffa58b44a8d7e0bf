/*
 * Lays out, rasterises and paints text blocks with SDL_ttf, using the Noto faces the constructor
 * finds on disk. Draw turns a text's shape into a key and looks for a finished block; on a miss
 * LayOut calls BreakLines, places the lines and makes white textures. Colours and position are
 * applied at each paint, so a text that only moves or changes colour keeps its textures. Measure
 * runs the same line breaking without textures. Fonts stay open until the destructor, while blocks
 * are dropped by EndFrame, which is to run once per frame after the draws, because its counter
 * ages them.
 */
#include "platform/backends/sdl/SdlTextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/engine/render/DrawList.h"

namespace Engine
{
namespace
{
// Both directories end in a slash because the file names are appended to them directly.
constexpr const char* kNotoDir = "/usr/share/fonts/truetype/noto/";
constexpr const char* kNotoCjkDir = "/usr/share/fonts/opentype/noto/";
// Faces of the CJK collection: 0 Japanese, 1 Korean.
constexpr long kCjkJapanese = 0;
constexpr long kCjkKorean = 1;
// The engine's layout estimate gives a line 1.2 font sizes (Text::GetPreferredSize).
constexpr float kLineHeight = 1.2f;
// FontFor clamps to this. Line heights still follow the unclamped size, so a larger text gets
// taller lines but no larger letters.
constexpr int kMaxPixelSize = 400;
// Added before rounding down: 23.99 + 0.0156 gives 24, while 23.9 still opens the font at 23.
constexpr float kPixelSizeSlack = 1.0f / 64;
// Age in frames at which an undrawn block may go. EndFrame looks only now and then, so a block can
// live somewhat longer.
constexpr std::uint64_t kEvictAfterFrames = 120;
// A soft limit: above it EndFrame sweeps at once and harder, but blocks drawn in the latest frames
// stay even if they exceed it.
constexpr std::size_t kMaxBlocks = 2048;

using Script = SdlTextPainter::Script;

// What BreakLines does with a code point: the first three end the current word, while the last two
// go into one and decide its font.
enum class CharKind : std::uint8_t
{
    Newline,
    Space,
    Break,    // zero-width space: a break opportunity, not drawn
    Neutral,  // digits, punctuation: the script of the text around them
    Letter,   // of the script returned beside it
};

// `end` is past `begin` in whatever Decode returns, so a loop that continues from `end` makes
// progress even on malformed text.
struct CodePoint
{
    char32_t cp = 0;
    std::size_t begin = 0, end = 0;  // bytes in the run's text
};

// Decodes one UTF-8 sequence at `pos`; a byte that does not start a valid one counts alone.
CodePoint Decode(std::string_view s, std::size_t pos)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and fail
    // the range tests below.
    const auto b0 = static_cast<unsigned char>(s[pos]);
    // The lead byte's high bits give the length: 110 is 6, 1110 is 14, 11110 is 30. 0xE3 >> 4 is
    // 14, so three bytes; a stray continuation byte gives 0.
    int length = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the text is treated like a bad lead byte, so nothing is
    // read past the view.
    if (length == 0 || pos + static_cast<std::size_t>(length) > s.size())
        return {0xFFFD, pos, pos + 1};
    // Keeps the lead byte's payload bits; each continuation byte then adds six. E3 81 82 goes 0x3,
    // 0xC1, 0x3042.
    char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int i = 1; i < length; ++i)
    {
        const auto b = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        // Continuation bytes start with the bits 10. On a mismatch only the lead byte is consumed,
        // so decoding resumes at the next byte and a valid character there is not swallowed.
        if ((b >> 6) != 2)
            return {0xFFFD, pos, pos + 1};
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, pos, pos + static_cast<std::size_t>(length)};
}

// The order of the tests matters: space, line feed and U+200B also lie in the ranges of the
// Neutral test further down. `script` is written in all cases, but only Letter gives it a meaning.
CharKind Classify(char32_t cp, Script& script)
{
    script = Script::Other;
    if (cp == '\n')
        return CharKind::Newline;
    if (cp == ' ' || cp == '\t' || cp == 0x00A0)
        return CharKind::Space;
    if (cp == 0x200B)
        return CharKind::Break;
    if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xA960 && cp <= 0xA97F) ||
        (cp >= 0xAC00 && cp <= 0xD7FF))
    {
        script = Script::Hangul;
        return CharKind::Letter;
    }
    // Ideographic punctuation and the full-width forms lie in these ranges too, so they count as
    // Cjk letters and not as Neutral. That is why IsNoLineStart has to hold them back from a
    // line's start.
    if ((cp >= 0x2E80 && cp <= 0x2FFF) || (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) ||
        (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
        (cp >= 0xFF00 && cp <= 0xFFEF))
    {
        script = Script::Cjk;
        return CharKind::Letter;
    }
    if (cp >= 0x0E00 && cp <= 0x0E7F)
    {
        script = Script::Thai;
        return CharKind::Letter;
    }
    const bool asciiLetter = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
    // The multiplication and division signs are listed singly because they sit among the accented
    // Latin letters, which have to stay letters.
    if ((cp < 0x80 && !asciiLetter) || (cp >= 0x00A1 && cp <= 0x00BF) || (cp >= 0x2000 && cp <= 0x206F) ||
        cp == 0x00D7 || cp == 0x00F7)
        return CharKind::Neutral;
    // Everything else, such as Latin, Greek and Cyrillic, and also the U+FFFD of a bad byte, is a
    // letter of Script::Other.
    return CharKind::Letter;
}

// Marks drawn over the letter before them: a line never breaks in front of one.
bool IsCombining(char32_t cp)
{
    // Combining diacritics, and the Thai vowel signs and tone marks that sit above or below a
    // consonant. BreakLines also uses this to keep a mark in the font of its letter.
    return (cp >= 0x0300 && cp <= 0x036F) || cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||
           (cp >= 0x0E47 && cp <= 0x0E4E);
}

// Japanese punctuation and small kana that may not begin a line.
bool IsNoLineStart(char32_t cp)
{
    // Searched linearly, so the order is free. BreakLines asks only about Cjk letters; a code
    // point that Classify puts elsewhere would have no effect here.
    static constexpr char32_t kChars[] = {
        0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF01, 0xFF09, 0x3009, 0x300B, 0x300D,
        0x300F, 0x3011, 0x3015, 0x30FC, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085,
        0x3087, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30FB};
    return std::find(std::begin(kChars), std::end(kChars), cp) != std::end(kChars);
}

// One stretch of a run in one font: a word or part of one, or spaces.
struct Token
{
    std::string text;
    // Null when no face could be opened; such a token has width 0 and LayOut draws nothing for it.
    TTF_Font* font = nullptr;
    // Index into the text's runs. It leads back to the pixel size while laying out and to the
    // colour while painting.
    std::uint32_t run = 0;
    float width = 0;
    bool space = false;
    bool newline = false;
    bool unitStart = true;  // a line may break before it
};

// Measures the string as a whole, so kerning counts and the result can differ from the sum of its
// letters. A null font, an empty text or a failed measurement gives 0.
float TextWidth(TTF_Font* font, const std::string& text)
{
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return 0;
    return static_cast<float>(w);
}

struct Line
{
    std::vector<Token> tokens;
    float width = 0;
    // Both are positive pixel counts, the largest among the line's fonts, so that mixed sizes
    // share one baseline.
    int ascent = 0, descent = 0;
    // The largest run size on the line; it sets the line's advance, whatever the fonts' own
    // heights are.
    float pixelSize = 0;
};
}  // namespace

SdlTextPainter::SdlTextPainter(SDL_Renderer* renderer) : m_Renderer(renderer)
{
    // 0 is a valid face index, so empty slots need -1. This precedes the early return below, so
    // that FaceFor can tell there is no face even when SDL_ttf did not start.
    for (auto& byScript : m_FaceTable)
        for (auto& byBold : byScript)
            for (int& face : byBold)
                face = -1;
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
    {
        Log::Error(std::string("Text: SDL_ttf cannot start: ") + TTF_GetError());
        return;
    }
    // Registers a face only if its file exists; a missing one leaves its slot at -1 and FaceFor
    // falls back. Nothing is opened here, FontFor does that on demand.
    auto add = [&](Script script, bool bold, bool italic, const std::string& path, long index)
    {
        // The error_code overload reports an unreadable path as "not a file" instead of throwing
        // out of the constructor.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            return;
        m_Faces.push_back({path, index, bold, italic});
        m_FaceTable[static_cast<int>(script)][bold][italic] = static_cast<int>(m_Faces.size()) - 1;
    };
    const std::string noto = kNotoDir;
    const std::string cjk = kNotoCjkDir;
    add(Script::Other, false, false, noto + "NotoSans-Regular.ttf", 0);
    add(Script::Other, true, false, noto + "NotoSans-Bold.ttf", 0);
    add(Script::Other, false, true, noto + "NotoSans-Italic.ttf", 0);
    add(Script::Other, true, true, noto + "NotoSans-BoldItalic.ttf", 0);
    // Thai, Cjk and Hangul get no italic files: FaceFor returns the upright face for them and
    // FontFor slants it.
    add(Script::Thai, false, false, noto + "NotoSansThai-Regular.ttf", 0);
    add(Script::Thai, true, false, noto + "NotoSansThai-Bold.ttf", 0);
    add(Script::Cjk, false, false, cjk + "NotoSansCJK-Regular.ttc", kCjkJapanese);
    add(Script::Cjk, true, false, cjk + "NotoSansCJK-Bold.ttc", kCjkJapanese);
    add(Script::Hangul, false, false, cjk + "NotoSansCJK-Regular.ttc", kCjkKorean);
    add(Script::Hangul, true, false, cjk + "NotoSansCJK-Bold.ttc", kCjkKorean);
    m_HasFonts = !m_Faces.empty();
    if (!m_HasFonts)
        Log::Error("Text: no font found (Noto Sans under " + noto + " and " + cjk +
                   "; Debian packages fonts-noto-core and fonts-noto-cjk); texts are not drawn.");
    else if (m_FaceTable[static_cast<int>(Script::Cjk)][0][0] < 0 ||
             m_FaceTable[static_cast<int>(Script::Thai)][0][0] < 0)
        Log::Warning("Text: the CJK or Thai Noto font is missing; those texts may show empty boxes.");
}

// Fonts must be closed before TTF_Quit. The painter has to go before its renderer, since SDL
// destroys a renderer's textures together with it.
SdlTextPainter::~SdlTextPainter()
{
    for (auto& [key, block] : m_Blocks)
        FreeBlock(block);
    for (auto& [key, font] : m_Fonts)
        TTF_CloseFont(font);
    if (TTF_WasInit() > 0)
        TTF_Quit();
}

// Returns an index into m_Faces, or -1 when nothing is registered. The face may lack the wanted
// weight or slant; FontFor makes up the difference.
int SdlTextPainter::FaceFor(Script script, bool bold, bool italic) const
{
    // The exact style, then the upright one of the weight, then regular; then the other scripts'
    // faces (the CJK collection has Latin letters too; Noto Sans at least shows something).
    const Script order[] = {script, Script::Other, Script::Cjk, Script::Hangul, Script::Thai};
    for (Script s : order)
    {
        const auto& t = m_FaceTable[static_cast<int>(s)];
        // For bold italic Thai the first slot is empty and the bold upright face is taken. Without
        // a bold file the regular one follows.
        for (int face : {t[bold][italic], t[bold][0], t[0][italic], t[0][0]})
            if (face >= 0)
                return face;
    }
    return -1;
}

// Opens each combination of face, size and style once and keeps it in m_Fonts, which owns the
// font. Callers get a borrowed pointer, null if there is no face or it would not open.
TTF_Font* SdlTextPainter::FontFor(int face, int pixelSize, bool bold, bool italic)
{
    if (face < 0)
        return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const Face& f = m_Faces[static_cast<std::size_t>(face)];
    // Only what the file itself lacks is synthesised; a bold file with the bold style on top would
    // be emboldened twice.
    const int style = (bold && !f.bold ? TTF_STYLE_BOLD : 0) | (italic && !f.italic ? TTF_STYLE_ITALIC : 0);
    // Style in the low 8 bits, size above it, face from bit 32. The clamp keeps the size from
    // reaching the face bits: face 2 at 24 pixels is (2 << 32) | 6144.
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 32) |
                              (static_cast<std::uint64_t>(pixelSize) << 8) |
                              static_cast<std::uint64_t>(style);
    if (auto it = m_Fonts.find(key); it != m_Fonts.end())
        return it->second;
    // SDL_ttf takes points at 72 dpi by default, so one point is one pixel here.
    TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index);
    if (!font)
        Log::Error("Text: cannot open the font '" + f.path + "': " + TTF_GetError());
    else
        TTF_SetFontStyle(font, style);
    m_Fonts[key] = font;  // a failure is remembered too, and logged once
    return font;
}

void SdlTextPainter::FreeBlock(Block& block)
{
    // The block owns its textures. Emptying the list afterwards makes a second call harmless.
    for (Piece& piece : block.pieces)
        if (piece.texture)
            SDL_DestroyTexture(piece.texture);
    block.pieces.clear();
}

// The lines of a block before they are placed and rasterised: what Draw paints and Measure
// reports come from the same breaking.
struct SdlTextPainter::LineLayout
{
    // Holds at least one line after BreakLines; a text ending in a line feed has an empty last
    // line.
    std::vector<Line> lines;
    std::vector<float> runPixels;  // each run's pixel size
    float total = 0;               // the lines' advances together
    std::string brokenWord;        // the first unit broken between letters
};

// Works in three passes: tokens, lines, heights. `text.runs` must not be null, which Draw and
// Measure check first. `out` is expected fresh, because brokenWord is filled only while empty.
void SdlTextPainter::BreakLines(const DrawText& text, LineLayout& out)
{
    const std::vector<TextRun>& runs = *text.runs;
    const bool baseBold = text.style == Text::FontStyle::Bold || text.style == Text::FontStyle::BoldAndItalic;
    const bool baseItalic =
        text.style == Text::FontStyle::Italic || text.style == Text::FontStyle::BoldAndItalic;

    // 1. Tokens: words split where the script (so the font) changes, spaces, line feeds.
    std::vector<Token> tokens;
    std::vector<float>& runPixels = out.runPixels;
    runPixels.assign(runs.size(), 0);
    for (std::uint32_t r = 0; r < runs.size(); ++r)
    {
        const TextRun& run = runs[r];
        // A run's own size is scaled by runScale, 20 at 1.5 giving 30 pixels; without one the
        // text's fontSize is taken unscaled.
        const float px = run.fontSize > 0 ? static_cast<float>(run.fontSize) * text.runScale : text.fontSize;
        runPixels[r] = px;
        // The font opens at whole pixels: rounded down, so that a text is never drawn wider than
        // the layout's estimate for its size (a size a hair under a whole pixel still counts).
        const int pixelSize = std::max(1, static_cast<int>(std::floor(px + kPixelSizeSlack)));
        // A run can add bold or italic to the text's style but not take it away.
        const bool bold = baseBold || run.bold;
        const bool italic = baseItalic || run.italic;
        std::string_view s = run.text;
        Script current = Script::Other;
        bool haveScript = false;
        Token token;
        bool breakBefore = true;
        // Ends the current word token, if it has any text. The fresh Token is needed because the
        // moved-from one has unspecified text and would keep the old font.
        auto flush = [&]
        {
            if (token.text.empty())
                return;
            token.run = r;
            tokens.push_back(std::move(token));
            token = Token();
        };
        for (std::size_t pos = 0; pos < s.size();)
        {
            const CodePoint c = Decode(s, pos);
            pos = c.end;
            Script script = Script::Other;
            const CharKind kind = Classify(c.cp, script);
            if (kind == CharKind::Newline || kind == CharKind::Space || kind == CharKind::Break)
            {
                // The word goes in before the space or line feed, which keeps the tokens in
                // reading order. A Break leaves no token, only the flag set below.
                flush();
                if (kind == CharKind::Newline)
                {
                    Token nl;
                    nl.newline = true;
                    nl.run = r;
                    tokens.push_back(std::move(nl));
                }
                else if (kind == CharKind::Space)
                {
                    // Neighbouring spaces share a token only within one run, since another run may
                    // have another size.
                    if (!tokens.empty() && tokens.back().space && tokens.back().run == r)
                        tokens.back().text += s.substr(c.begin, c.end - c.begin);
                    else
                    {
                        Token sp;
                        sp.space = true;
                        sp.run = r;
                        sp.text.assign(s.substr(c.begin, c.end - c.begin));
                        // Spaces take the font of the script before them, so LayOut can join them
                        // with that word into one texture.
                        sp.font = FontFor(FaceFor(haveScript ? current : Script::Other, bold, italic),
                                          pixelSize, bold, italic);
                        tokens.push_back(std::move(sp));
                    }
                }
                breakBefore = true;
                continue;
            }
            // Inherits the font of the text before it, so "A1" stays one token. At the start of a
            // run there is nothing to inherit and the Latin face is used.
            if (kind == CharKind::Neutral || IsCombining(c.cp))
                script = haveScript ? current : Script::Other;
            // Digits and punctuation that the script's face lacks (the Thai face has none of
            // them) come from the Latin face, not as empty boxes.
            if (kind == CharKind::Neutral && script != Script::Other)
                if (TTF_Font* face = FontFor(FaceFor(script, bold, italic), pixelSize, bold, italic);
                    face && !TTF_GlyphIsProvided32(face, static_cast<Uint32>(c.cp)))
                    script = Script::Other;
            // The kind is tested too because a digit after an ideograph inherits Script::Cjk and
            // would otherwise get a break in front of it.
            const bool ideograph = kind == CharKind::Letter && script == Script::Cjk;
            // A break opportunity before each ideograph or kana (but not before closing marks) and
            // between an ideograph and a following letter of another script.
            const bool opportunity =
                (ideograph && !IsNoLineStart(c.cp)) ||
                (haveScript && current == Script::Cjk && kind == CharKind::Letter && script != Script::Cjk);
            // For U+65E5 U+672C U+3002 the second ideograph starts a new token, while the full
            // stop is no opportunity and joins it: two tokens, and the stop cannot begin a line. A
            // mere change of script splits the token but leaves the parts glued.
            if (!token.text.empty() && (script != current || opportunity))
            {
                flush();
                breakBefore = opportunity;
            }
            // The first character fixes the token's font and whether a line may break before it.
            if (token.text.empty())
            {
                token.font = FontFor(FaceFor(script, bold, italic), pixelSize, bold, italic);
                token.unitStart = breakBefore;
                breakBefore = false;
            }
            token.text.append(s.substr(c.begin, c.end - c.begin));
            current = script;
            haveScript = true;
        }
        flush();
        // A run boundary inside a word is not a break opportunity; across spaces it is.
    }
    // Measured only once the tokens are complete, because appended letters change the kerning.
    for (Token& token : tokens)
        if (!token.newline)
            token.width = TextWidth(token.font, token.text);

    // 2. Lines: fill up to the width, breaking before a unit (a word and the tokens glued to it).
    const float maxWidth = text.rect.width > 0 ? text.rect.width : 0;
    std::vector<Line>& lines = out.lines;
    // lines.back() is the line being filled from here on, so there has to be one from the start.
    lines.assign(1, Line());
    // Trailing spaces are cut so that they do not shift centred or right-aligned lines. Adding the
    // next line may move all of them in memory, so no reference to a line may be held across this
    // call.
    auto finishLine = [&]
    {
        Line& line = lines.back();
        while (!line.tokens.empty() && line.tokens.back().space)
        {
            line.width -= line.tokens.back().width;
            line.tokens.pop_back();
        }
        lines.emplace_back();
    };
    // Looks up the current line anew at each call. The space rule also holds after a line feed;
    // the first line keeps its leading spaces.
    auto append = [&](Token token)
    {
        Line& line = lines.back();
        if (token.space && line.tokens.empty() && lines.size() > 1)
            return;  // no spaces at the start of a wrapped line
        line.width += token.width;
        line.tokens.push_back(std::move(token));
    };
    for (std::size_t i = 0; i < tokens.size();)
    {
        if (tokens[i].newline)
        {
            // Gives a blank line the height of the run that holds its line feed.
            lines.back().pixelSize = std::max(lines.back().pixelSize, runPixels[tokens[i].run]);
            finishLine();
            lines.back().pixelSize = 0;
            ++i;
            continue;
        }
        // Spaces are added without a width test: they may hang over the edge, and finishLine
        // removes them if the line ends there.
        if (tokens[i].space)
        {
            append(std::move(tokens[i]));
            ++i;
            continue;
        }
        // Gathers the unit: this token and the following ones that are glued to it, such as a word
        // that changes script halfway.
        std::size_t end = i + 1;
        float unitWidth = tokens[i].width;
        while (end < tokens.size() && !tokens[end].newline && !tokens[end].space && !tokens[end].unitStart)
            unitWidth += tokens[end++].width;
        // Leading spaces alone do not count, otherwise a wide word after them would leave an empty
        // line behind.
        const bool lineHasText = std::any_of(lines.back().tokens.begin(), lines.back().tokens.end(),
                                             [](const Token& t) { return !t.space; });
        // A maxWidth of 0 turns wrapping off. With 100 available and 70 used, trailing space
        // included, a unit of 30 still fits and one of 31 starts a new line.
        if (maxWidth > 0 && lineHasText && lines.back().width + unitWidth > maxWidth)
            finishLine();
        if (maxWidth > 0 && unitWidth > maxWidth)
        {
            // Wider than the whole line: break it between letters (never before a mark).
            if (out.brokenWord.empty())
                for (std::size_t t = i; t < end; ++t)
                    out.brokenWord += tokens[t].text;
            for (std::size_t t = i; t < end; ++t)
            {
                const Token& whole = tokens[t];
                std::string_view s = whole.text;
                // The copy carries the font and run; its text is gathered anew, letter by letter.
                Token part = whole;
                part.text.clear();
                for (std::size_t pos = 0; pos < s.size();)
                {
                    CodePoint c = Decode(s, pos);
                    std::size_t clusterEnd = c.end;
                    // Takes the marks along with their letter, so the two are measured and moved
                    // as one.
                    while (clusterEnd < s.size() && IsCombining(Decode(s, clusterEnd).cp))
                        clusterEnd = Decode(s, clusterEnd).end;
                    const std::string cluster(s.substr(pos, clusterEnd - pos));
                    pos = clusterEnd;
                    // With 50 available and letters of 20 without kerning, the second reaches 40
                    // and stays; the third would make 60, so the first two are appended and it
                    // begins the next line.
                    const float w = TextWidth(whole.font, cluster);
                    // The letters gathered so far count too: a word that begins a line is
                    // broken as well (each line keeps at least one letter).
                    if ((!lines.back().tokens.empty() || !part.text.empty()) &&
                        lines.back().width + TextWidth(whole.font, part.text) + w > maxWidth)
                    {
                        if (!part.text.empty())
                        {
                            part.width = TextWidth(part.font, part.text);
                            // Appended as a copy, because `part` goes on to collect the next
                            // line's letters.
                            append(part);
                            part.text.clear();
                        }
                        finishLine();
                    }
                    part.text += cluster;
                }
                if (!part.text.empty())
                {
                    part.width = TextWidth(part.font, part.text);
                    append(std::move(part));
                }
            }
        }
        else
            for (std::size_t t = i; t < end; ++t)
                append(std::move(tokens[t]));
        i = end;
    }
    // Trims the last line like the others; the empty line this opens is then removed again.
    finishLine();
    lines.pop_back();

    // 3. Line heights: 1.2 font sizes times the spacing.
    out.total = 0;
    for (Line& line : lines)
    {
        for (const Token& token : line.tokens)
        {
            line.pixelSize = std::max(line.pixelSize, runPixels[token.run]);
            if (token.font)
            {
                line.ascent = std::max(line.ascent, TTF_FontAscent(token.font));
                // SDL_ttf reports the descent as a negative number, hence the sign.
                line.descent = std::max(line.descent, -TTF_FontDescent(token.font));
            }
        }
        // Only a line with neither tokens nor a line feed of its own size gets here; the text's
        // size keeps it from having no height.
        if (line.pixelSize <= 0)
            line.pixelSize = text.fontSize;
        // At 20 pixels and a spacing of 1 a line advances 24.
        out.total += line.pixelSize * kLineHeight * text.lineSpacing;
    }
}

// Builds the block that Draw caches. Piece positions are relative to the rectangle's corner, so
// the block can be painted wherever the text moves.
SdlTextPainter::Block SdlTextPainter::LayOut(const DrawText& text)
{
    ++m_LayoutsThisFrame;
    LineLayout layout;
    BreakLines(text, layout);
    std::vector<Line>& lines = layout.lines;

    // Placement: the glyph box centred in each line, the block placed in the rectangle by the
    // anchor; one texture per stretch of one run in one font.
    Block block;
    // With a height of 100, lines totalling 40 and a fraction of 0.5, the first line starts at 30.
    // A block taller than the rectangle gets a negative start and sticks out.
    float top = (text.rect.height - layout.total) * AnchorFractionFromTop(text.alignment);
    const float fractionX = AnchorFractionX(text.alignment);
    for (Line& line : lines)
    {
        const float advance = line.pixelSize * kLineHeight * text.lineSpacing;
        // With an advance of 24, ascent 16 and descent 4, the spare 4 is halved and the baseline
        // lies 2 + 16 = 18 below the line's top.
        const float baseline = top + (advance - static_cast<float>(line.ascent + line.descent)) / 2 +
                               static_cast<float>(line.ascent);
        float x = (text.rect.width - line.width) * fractionX;
        for (std::size_t t = 0; t < line.tokens.size();)
        {
            // Joins neighbours of the same run and font, so a plain line usually becomes one
            // texture. The widths are summed as measured, which keeps x in step with line.width.
            std::size_t end = t + 1;
            std::string piece = line.tokens[t].text;
            float width = line.tokens[t].width;
            while (end < line.tokens.size() && line.tokens[end].run == line.tokens[t].run &&
                   line.tokens[end].font == line.tokens[t].font)
            {
                piece += line.tokens[end].text;
                width += line.tokens[end++].width;
            }
            TTF_Font* font = line.tokens[t].font;
            // A piece of spaces gets no texture but still moves x forward.
            if (font && piece.find_first_not_of(" \t") != std::string::npos)
            {
                // Rendered white so that the colour modulation at paint time yields exactly the
                // run's colour.
                SDL_Surface* surface =
                    TTF_RenderUTF8_Blended(font, piece.c_str(), SDL_Color{255, 255, 255, 255});
                SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(m_Renderer, surface) : nullptr;
                if (texture)
                {
                    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                    // Whole pixels keep the letters sharp. Subtracting the font's own ascent sets
                    // fonts of different sizes on the common baseline.
                    block.pieces.push_back({texture, std::round(x),
                                            std::round(baseline - static_cast<float>(TTF_FontAscent(font))),
                                            surface->w, surface->h, line.tokens[t].run});
                }
                // Freed only now, since the piece takes its size from the surface.
                if (surface)
                    SDL_FreeSurface(surface);
            }
            x += width;
            t = end;
        }
        top += advance;
    }
    return block;
}

// Breaks the lines anew at each call, bypassing the block cache. Without runs or fonts the extent
// is returned as it was created.
SdlTextPainter::TextExtent SdlTextPainter::Measure(const DrawText& text)
{
    TextExtent extent;
    if (!text.runs || text.runs->empty() || !m_HasFonts)
        return extent;
    LineLayout layout;
    BreakLines(text, layout);
    extent.lines = static_cast<int>(layout.lines.size());
    for (const Line& line : layout.lines)
        extent.width = std::max(extent.width, line.width);
    extent.height = layout.total;
    extent.brokenWord = std::move(layout.brokenWord);
    return extent;
}

// Finds or builds the block, then paints from back to front: outline, letters, underline. A fully
// transparent text returns before any layout.
void SdlTextPainter::Draw(const DrawText& text)
{
    if (!text.runs || text.runs->empty() || text.alpha <= 0)
        return;
    if (!m_HasFonts)
    {
        if (!m_WarnedNoFonts)
            Log::Warning("Text: a text was not drawn: no font.");
        m_WarnedNoFonts = true;
        return;
    }
    // The key: everything that shapes the block, colours aside.
    m_Key.clear();
    auto addNumber = [this](long value)
    {
        m_Key += std::to_string(value);
        m_Key += ',';
    };
    // Sizes are rounded into steps, here quarter pixels: widths 200 and 200.1 both give 800 and
    // share a block. The rectangle's position is left out on purpose, so moving a text costs no
    // layout.
    addNumber(std::lround(text.rect.width * 4));
    addNumber(std::lround(text.rect.height * 4));
    addNumber(std::lround(text.fontSize * 16));
    addNumber(std::lround(text.runScale * 1024));
    addNumber(std::lround(text.lineSpacing * 1024));
    addNumber(static_cast<long>(text.style));
    addNumber(static_cast<long>(text.alignment));
    for (const TextRun& run : *text.runs)
    {
        // The factor 4 leaves two low bits for the flags: size 20, bold and italic, gives 80 + 1 +
        // 2 = 83.
        addNumber(run.fontSize * 4 + (run.bold ? 1 : 0) + (run.italic ? 2 : 0));
        m_Key += run.text;
        // Marks the end of the run, so that "ab" + "c" and "a" + "bc" get different keys.
        m_Key += '\x1f';
    }
    auto it = m_Blocks.find(std::string_view(m_Key));
    if (it == m_Blocks.end())
        it = m_Blocks.emplace(m_Key, LayOut(text)).first;
    Block& block = it->second;
    // Refreshed at each draw; EndFrame compares it with the frame counter.
    block.lastUsed = m_Frame;

    const std::vector<TextRun>& runs = *text.runs;
    auto paint = [&](const Piece& piece, float dx, float dy, Color color, float alpha)
    {
        const float a = std::clamp(alpha, 0.0f, 1.0f);
        if (a <= 0)
            return;
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        // Set before each copy, because texts of different colours can share a block and the
        // texture keeps its last modulation.
        SDL_SetTextureColorMod(piece.texture, byte(color.r), byte(color.g), byte(color.b));
        SDL_SetTextureAlphaMod(piece.texture, byte(a));
        // The corner is rounded apart from the piece, so letters keep their distances while a text
        // moves by fractions of a pixel.
        const SDL_FRect dst{std::round(text.rect.x) + piece.x + dx, std::round(text.rect.y) + piece.y + dy,
                            static_cast<float>(piece.w), static_cast<float>(piece.h)};
        SDL_RenderCopyF(m_Renderer, piece.texture, nullptr, &dst);
    };
    if (text.outline)
    {
        // The outline as four copies at the corners of the distance, under the letters.
        const float dx = std::fabs(text.outlineDistance.x);
        const float dy = std::fabs(text.outlineDistance.y);
        for (const Piece& piece : block.pieces)
        {
            // The three alphas multiply: 0.5, 0.5 and 1 give 0.25, so the outline fades with the
            // text and with its run.
            const float alpha = text.outlineColor.a * text.alpha * runs[piece.run].color.a;
            for (const auto& [ox, oy] : {std::pair{dx, dy}, {-dx, dy}, {dx, -dy}, {-dx, -dy}})
                paint(piece, ox, oy, text.outlineColor, alpha);
        }
    }
    // The gradient replaces the runs' colours, their alpha included.
    if (text.effects.gradient && !block.pieces.empty())
        PaintGradient(text, block);
    else
        for (const Piece& piece : block.pieces)
        {
            const Color color = runs[piece.run].color;
            paint(piece, 0, 0, color, color.a * text.alpha);
        }
    if (text.effects.underline && !block.pieces.empty())
        PaintUnderline(text, block);
}

void SdlTextPainter::PaintGradient(const DrawText& text, const Block& block)
{
    const TextEffects& fx = text.effects;
    // The glyphs' extent along the gradient, in pixels from the block's corner (y down).
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    // The extent covers all pieces, so several lines share one gradient instead of each starting
    // over.
    for (const Piece& piece : block.pieces)
    {
        low = std::min(low, fx.gradientLeftToRight ? piece.x : piece.y);
        high = std::max(high, fx.gradientLeftToRight ? piece.x + static_cast<float>(piece.w)
                                                     : piece.y + static_cast<float>(piece.h));
    }
    const float span = high - low;
    // Along the gradient 0 at the bottom (left), 1 at the top (right); no extent: the bottom colour.
    auto colourAt = [&](float along)
    {
        // With low 10 and high 50, y = 10 gives t = 0, flipped to 1, the top colour; y = 50 gives
        // the bottom colour.
        float t = span > 0 ? (along - low) / span : 0;
        if (!fx.gradientLeftToRight)
            t = 1 - t;  // y grows downwards
        Color c = Color::Lerp(fx.gradientBottom, fx.gradientTop, std::clamp(t, 0.0f, 1.0f));
        c.a *= text.alpha;
        return SDL_Color{static_cast<Uint8>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255)),
                         static_cast<Uint8>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255)),
                         static_cast<Uint8>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255)),
                         static_cast<Uint8>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255))};
    };
    // Rounded just as in Draw's paint, so the letters land exactly on their outline.
    const float ox = std::round(text.rect.x), oy = std::round(text.rect.y);
    for (const Piece& piece : block.pieces)
    {
        const float x0 = piece.x, y0 = piece.y;
        const float x1 = x0 + static_cast<float>(piece.w), y1 = y0 + static_cast<float>(piece.h);
        SDL_SetTextureColorMod(piece.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(piece.texture, 255);
        // Corners clockwise from the top left, with the whole texture as uv 0 to 1. SDL
        // interpolates the colours between them.
        const SDL_Vertex corners[4] = {
            {{ox + x0, oy + y0}, colourAt(fx.gradientLeftToRight ? x0 : y0), {0, 0}},
            {{ox + x1, oy + y0}, colourAt(fx.gradientLeftToRight ? x1 : y0), {1, 0}},
            {{ox + x1, oy + y1}, colourAt(fx.gradientLeftToRight ? x1 : y1), {1, 1}},
            {{ox + x0, oy + y1}, colourAt(fx.gradientLeftToRight ? x0 : y1), {0, 1}},
        };
        // Two triangles sharing the diagonal from the top left to the bottom right.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(m_Renderer, piece.texture, corners, 4, indices, 6);
    }
}

// Draws one bar from the first piece's left edge to the last one's right. The block must have a
// piece, which Draw checks; front() and back() are undefined on an empty list.
void SdlTextPainter::PaintUnderline(const DrawText& text, const Block& block)
{
    const TextEffects& fx = text.effects;
    const float alpha = std::clamp(fx.underlineColor.a * text.alpha, 0.0f, 1.0f);
    if (alpha <= 0 || fx.underlineThickness <= 0)
        return;
    const Piece& first = block.pieces.front();
    const Piece& last = block.pieces.back();
    const float left = first.x, right = last.x + static_cast<float>(last.w);
    // The mean of both bottoms, so 30 and 34 give 32; pieces of equal bottom give just that.
    const float bottom = (first.y + static_cast<float>(first.h) + last.y + static_cast<float>(last.h)) / 2;
    if (right <= left)
        return;
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // The draw colour and blend mode stay set on the renderer after this, so whatever draws next
    // has to set its own.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_Renderer, byte(fx.underlineColor.r), byte(fx.underlineColor.g),
                           byte(fx.underlineColor.b), byte(alpha));
    const SDL_FRect line{std::round(text.rect.x) + left,
                         std::round(text.rect.y) + bottom + fx.underlineOffset, right - left,
                         fx.underlineThickness};
    SDL_RenderFillRectF(m_Renderer, &line);
}

// Wraps the string in a single run. The local list may go when this returns, since the cached
// block holds textures and run indices but no pointer to the runs.
void SdlTextPainter::DrawPlain(std::string_view utf8, Rect box, float pixelSize, Color color)
{
    std::vector<TextRun> runs(1);
    runs[0].text.assign(utf8);
    runs[0].color = color;
    DrawText text;
    text.rect = box;
    text.runs = &runs;
    text.fontSize = pixelSize;
    text.color = color;
    Draw(text);
}

void SdlTextPainter::EndFrame()
{
    ++m_Frame;
    m_LayoutsThisFrame = 0;
    // Sweeps the cache every 30th frame, or at once when it is over its limit.
    if (m_Frame % 30 != 0 && m_Blocks.size() <= kMaxBlocks)
        return;
    // After the increment, a block drawn in the frame just ended has lastUsed m_Frame - 1. Over
    // the limit that frame and the one before survive; otherwise at frame 150 blocks last drawn
    // before frame 30 go.
    const std::uint64_t keepAfter = m_Blocks.size() > kMaxBlocks
                                        ? m_Frame - 2
                                        : (m_Frame > kEvictAfterFrames ? m_Frame - kEvictAfterFrames : 0);
    for (auto it = m_Blocks.begin(); it != m_Blocks.end();)
        if (it->second.lastUsed < keepAfter)
        {
            FreeBlock(it->second);
            // erase returns the next entry, so the loop advances itself only when it keeps a
            // block.
            it = m_Blocks.erase(it);
        }
        else
            ++it;
}

}  // namespace Engine
