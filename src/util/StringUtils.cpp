// StringUtils: the quote-aware split.
#include "util/StringUtils.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Mirova
{
namespace
{

constexpr std::string_view kWhitespace = " \t\n\r\f\v";

std::string_view Trim(std::string_view piece)
{
    std::size_t begin = piece.find_first_not_of(kWhitespace);
    // Nothing but whitespace, or an empty piece; returning here keeps npos out of the length
    // arithmetic below.
    if (begin == std::string_view::npos)
        return {};
    std::size_t end = piece.find_last_not_of(kWhitespace);
    return piece.substr(begin, end - begin + 1);
}

// Positions of the delimiters that lie outside quotes.
std::vector<std::size_t> SplitPositions(std::string_view text, std::string_view delimiters,
                                        std::string_view quoteChars)
{
    std::vector<std::size_t> positions;
    // Depth 0 means outside quotes. With the pair "()", the text a,(b,c),d is cut at 1 and 7; the
    // comma at 4 is skipped because depth is 1 there.
    int depth = 0;
    char opening = 0;
    char closing = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (depth == 0)
        {
            // Delimiters are tested before quotes, so a character listed as both cuts and never
            // opens a quote.
            if (delimiters.find(c) != std::string_view::npos)
            {
                positions.push_back(i);
                continue;
            }
            // Steps through whole pairs; the q + 1 bound drops an unpaired last character.
            for (std::size_t q = 0; q + 1 < quoteChars.size(); q += 2)
            {
                if (c == quoteChars[q])
                {
                    depth = 1;
                    // Only this pair is tracked until depth returns to 0; other quote characters
                    // inside it are plain text.
                    opening = quoteChars[q];
                    closing = quoteChars[q + 1];
                    break;
                }
            }
        }
        else if (c == opening)  // checked first: a pair of equal characters only nests deeper
            ++depth;
        else if (c == closing)
            --depth;
    }
    return positions;
}

}  // namespace

std::vector<std::string> StringUtils::CommaDelimitedListToStringList(
    const std::optional<std::string_view>& text)
{
    return Split(text, ",", false, false, "\"\"");
}

std::vector<std::string> StringUtils::Split(const std::optional<std::string_view>& text,
                                            std::string_view delimiters, bool trimTokens,
                                            bool ignoreEmptyTokens, std::string_view quoteChars)
{
    std::vector<std::string> pieces;
    if (!text.has_value())
        return pieces;
    if (delimiters.empty())
    {
        // Added directly, so neither trimming nor the empty-token rule applies.
        pieces.emplace_back(*text);
        return pieces;
    }
    if (quoteChars.size() % 2 != 0)
        Engine::Log::Warning(fmt::format(
            "StringUtils::Split: quote characters \"{0}\" are not in pairs; the last one is ignored.",
            quoteChars));

    auto addPiece = [&](std::string_view piece)
    {
        if (trimTokens)
            piece = Trim(piece);
        // Runs after the trim, so with both flags set a piece of spaces is dropped too.
        if (ignoreEmptyTokens && piece.empty())
            return;
        pieces.emplace_back(piece);
    };
    std::size_t start = 0;
    for (std::size_t position : SplitPositions(*text, delimiters, quoteChars))
    {
        addPiece(text->substr(start, position - start));
        // Skips the one delimiter character, so two adjacent delimiters produce an empty piece
        // between them.
        start = position + 1;
    }
    addPiece(text->substr(start));
    return pieces;
}

}  // namespace Mirova
