// Text of the window front end: lays out a draw list's text blocks (runs with their own colour,
// size and weight; wrapping at the rectangle's width; TextAnchor alignment; line spacing;
// outline) and paints them with SDL2_ttf. The faces are Debian's Noto fonts, one per script so
// that every language of the game shows: Noto Sans (Latin, Cyrillic, Vietnamese), Noto Sans
// Thai, and the CJK collection (its Japanese face, its Korean one for Hangul).
//
// A laid-out block is cached with its rasterised pieces, keyed by what shapes it (the runs'
// text, sizes and weights, the rectangle's size, the alignment): an unchanged text costs a
// lookup and a few texture copies a frame. Colours are applied when painting (texture colour
// and alpha modulation, or per-corner colours for a gradient), so a fading or recoloured text
// is not rasterised again; an underline is a filled rectangle under the pieces. Blocks unused
// for a while are evicted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine
{

struct DrawText;

class SdlTextPainter
{
public:
    explicit SdlTextPainter(SDL_Renderer* renderer);
    ~SdlTextPainter();
    SdlTextPainter(const SdlTextPainter&) = delete;
    SdlTextPainter& operator=(const SdlTextPainter&) = delete;

    // False when not one font file could be opened (text is then not drawn; logged once).
    bool HasFonts() const { return m_HasFonts; }

    // Paints one block; the clip rectangle is the caller's.
    void Draw(const DrawText& text);
    // What Draw lays out for a block, measured without rasterising (the form check): the lines
    // it breaks into at the rectangle's width, the widest of them and their height together.
    struct TextExtent
    {
        int lines = 0;
        float width = 0;   // pixels
        float height = 0;  // pixels: each line 1.2 of its largest font size, times the spacing
        // The first word wider than the rectangle, which Draw breaks between letters; empty
        // when every word fits a line.
        std::string brokenWord;
    };
    TextExtent Measure(const DrawText& text);
    // Plain one-colour text in a box (the debug overlay).
    void DrawPlain(std::string_view utf8, Rect box, float pixelSize, Color color);
    // Once a frame, after painting: evicts the blocks not used for a while.
    void EndFrame();

    int GetCachedBlockCount() const { return static_cast<int>(m_Blocks.size()); }
    // Blocks laid out (and rasterised) during the current frame: 0 in a steady scene.
    int GetLayoutsThisFrame() const { return m_LayoutsThisFrame; }

    // The script families the faces cover; each codepoint belongs to one (punctuation, digits
    // and spaces take the family of the text around them).
    enum class Script : std::uint8_t
    {
        Other,
        Cjk,
        Hangul,
        Thai,
    };

private:
    struct Piece
    {
        SDL_Texture* texture = nullptr;
        float x = 0, y = 0;  // from the block rectangle's top-left corner
        int w = 0, h = 0;
        std::uint32_t run = 0;
    };
    struct Block
    {
        std::vector<Piece> pieces;
        std::uint64_t lastUsed = 0;
    };
    struct Face
    {
        std::string path;
        long index = 0;
        bool bold = false;    // the file's weight; bolder runs are synthesised
        bool italic = false;  // likewise for slant
    };
    struct StringHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };

    // The face for a script and weight (an index into m_Faces), or -1 when none is present.
    int FaceFor(Script script, bool bold, bool italic) const;
    // An open font of a face at a pixel size with the style the file lacks; null when it cannot open.
    TTF_Font* FontFor(int face, int pixelSize, bool bold, bool italic);
    struct LineLayout;
    void BreakLines(const DrawText& text, LineLayout& out);
    Block LayOut(const DrawText& text);
    // The effects of a block (DrawText's gradient and underline) over its laid-out pieces.
    void PaintGradient(const DrawText& text, const Block& block);
    void PaintUnderline(const DrawText& text, const Block& block);
    void FreeBlock(Block& block);

    SDL_Renderer* m_Renderer;
    std::vector<Face> m_Faces;
    // Candidate faces per (script, bold, italic), indices into m_Faces.
    int m_FaceTable[4][2][2];
    std::unordered_map<std::uint64_t, TTF_Font*> m_Fonts;
    bool m_HasFonts = false;
    bool m_WarnedNoFonts = false;
    std::unordered_map<std::string, Block, StringHash, std::equal_to<>> m_Blocks;
    std::string m_Key;  // scratch for the cache key
    std::uint64_t m_Frame = 1;
    int m_LayoutsThisFrame = 0;
};

}  // namespace Engine
