// StringUtils: the comma-list text codec of the preference storage (collections of texts joined
// with "," and split back) and the quote-aware split underneath it. Standard library only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Mirova
{

class StringUtils
{
public:
    // "null" for an absent collection; otherwise the elements' texts joined with ",", an absent
    // (std::nullopt) element giving an empty text. No quoting or escaping, so an element holding a
    // comma does not survive a round trip. Elements: texts, integers, or std::optional of those.
    template <typename Collection>
    static std::string CollectionToCommaDelimitedString(const Collection& collection);
    template <typename Collection>
    static std::string CollectionToCommaDelimitedString(const Collection* collection);
    static std::string CollectionToCommaDelimitedString(std::nullptr_t) { return "null"; }

    // Split(text, ",", false, false, "\"\""): untrimmed, empty elements kept. An empty text gives
    // one empty element; an absent text none.
    static std::vector<std::string> CommaDelimitedListToStringList(
        const std::optional<std::string_view>& text);

    // Cuts the text at every delimiter character outside quotes. quoteChars holds pairs (opening,
    // closing); inside a quote the pair nests, and when both characters of a pair are the same the
    // quote never closes, so nothing after it is cut. Quotes stay in the pieces. The piece after
    // the last cut is always added (empty when the text ends with a delimiter or is empty), subject
    // to trimTokens (ASCII whitespace) and ignoreEmptyTokens like every piece.
    // An absent text gives no pieces; empty delimiters give the text as the only piece.
    static std::vector<std::string> Split(const std::optional<std::string_view>& text,
                                          std::string_view delimiters, bool trimTokens,
                                          bool ignoreEmptyTokens, std::string_view quoteChars);

private:
    template <typename T>
    static void AppendText(std::string& out, const T& element);
};

template <typename T>
void StringUtils::AppendText(std::string& out, const T& element)
{
    if constexpr (requires {
                      element.has_value();
                      *element;
                  })
    {
        if (element.has_value())
            AppendText(out, *element);
    }
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        out.append(std::string_view(element));
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        out.append(std::to_string(element));
    else
        static_assert(sizeof(T) == 0, "comma lists hold texts or integers");
}

template <typename Collection>
std::string StringUtils::CollectionToCommaDelimitedString(const Collection& collection)
{
    std::string out;
    bool first = true;
    for (const auto& element : collection)
    {
        if (!first)
            out.push_back(',');
        first = false;
        AppendText(out, element);
    }
    return out;
}

template <typename Collection>
std::string StringUtils::CollectionToCommaDelimitedString(const Collection* collection)
{
    return collection == nullptr ? std::string("null") : CollectionToCommaDelimitedString(*collection);
}

}  // namespace Mirova
