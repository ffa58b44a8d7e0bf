/*
 * Keeps an editable UTF-8 string, filters what enters it and reports edits through three events.
 * SetText, typing, Backspace, Cancel and a new limit all go through Assign, which cleans the text,
 * refreshes the display and notifies. Focus is a separate state: OnSelect opens an edit and
 * remembers the text, EndEdit closes it, and typed text and keys are ignored outside it.
 */
#include "platform/engine/ui/InputField.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{
namespace
{
// Length of the UTF-8 sequence starting at text[i]; 0 when it is not a well-formed one.
std::size_t SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // Leads 0xC0 and 0xC1 could only encode ASCII in two bytes, so they are refused, as is a
    // sequence cut off by the end of the text.
    if (length == 0 || (length == 2 && lead < 0xC2) || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Appends the printable code points of `input` to `out` while it holds fewer than `limit`
// code points (0: no limit). Answers whether some bytes were malformed.
bool AppendPrintable(std::string& out, std::string_view input, std::size_t& count, std::size_t limit)
{
    // `count` must start as the number of code points already in `out`, so that the limit covers
    // old and new text together.
    bool malformed = false;
    for (std::size_t i = 0; i < input.size();)
    {
        const std::size_t length = SequenceLength(input, i);
        if (length == 0)
        {
            malformed = true;
            // Skipping a single byte lets reading resume at the next valid sequence.
            ++i;
            continue;
        }
        const unsigned char lead = static_cast<unsigned char>(input[i]);
        const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        // Code points over the limit are skipped without leaving the loop, so malformed bytes
        // behind them are still reported.
        if (!control && (limit == 0 || count < limit))
        {
            out.append(input.substr(i, length));
            ++count;
        }
        i += length;
    }
    return malformed;
}

std::size_t CountCodePoints(std::string_view text)
{
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter counts
    // once.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}
}  // namespace

void InputField::VisitFields(FieldVisitor& v)
{
    Selectable::VisitFields(v);
    v.Field("text", m_Text);
    v.Field("characterLimit", m_CharacterLimit);
    v.Field("textComponent", m_TextComponent);
    v.Field("placeholder", m_Placeholder);
    v.Field("onValueChanged", m_OnValueChangedBinding);
    v.Field("onEndEdit", m_OnEndEditBinding);
    v.Field("onSubmit", m_OnSubmitBinding);
    // The limit is cast to an unsigned type later, so it must not stay negative.
    if (m_CharacterLimit < 0)
        m_CharacterLimit = 0;
}

void InputField::Assign(std::string text, bool notify)
{
    std::string clean;
    std::size_t count = 0;
    if (AppendPrintable(clean, text, count, static_cast<std::size_t>(m_CharacterLimit)))
        Log::Warning(detail::DescribeComponent(*this) + ": dropped bytes that are not UTF-8 from the text");
    // The comparison uses the cleaned text: with limit 3 and "abc" stored, typing "d" yields "abc"
    // again and fires nothing.
    if (clean == m_Text)
        return;
    m_Text = std::move(clean);
    // The display is updated before the event, so listeners find the field already showing the new
    // text.
    UpdateDisplay();
    if (notify)
        onValueChanged.Invoke(m_Text);
}

void InputField::SetText(std::string_view text)
{
    Assign(std::string(text), true);
}
void InputField::SetTextWithoutNotify(std::string_view text)
{
    Assign(std::string(text), false);
}

void InputField::SetCharacterLimit(int limit)
{
    m_CharacterLimit = limit < 0 ? 0 : limit;
    // Assign takes its text by value, so passing the member it overwrites is fine.
    Assign(m_Text, true);
}

void InputField::SetTextComponent(Text* text)
{
    m_TextComponent.Reset(text);
    UpdateDisplay();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    m_Placeholder.Reset(placeholder);
    UpdateDisplay();
}

void InputField::UpdateDisplay()
{
    if (Text* text = m_TextComponent.Get())
        text->SetText(m_Text);
    if (Graphic* placeholder = m_Placeholder.Get())
        placeholder->SetEnabled(m_Text.empty());
}

void InputField::OnPointerClick(PointerEventData& data)
{
    // A press selects the field already; a click after the field lost the focus regains it.
    if (data.button == 0 && IsInteractable() && !m_Focused && data.eventSystem)
    {
        // The object can still be selected without having the focus, since OnDisable ends the edit
        // but leaves the selection alone; the focus is then taken directly.
        if (data.eventSystem->GetSelected() == &GetSceneObject())
            OnSelect();
        else
            data.eventSystem->SetSelected(&GetSceneObject());
    }
}

void InputField::OnSelect()
{
    if (!IsInteractable() || m_Focused)
        return;
    m_Focused = true;
    // The guard above keeps a repeated select from replacing this text in the middle of an edit,
    // so Cancel returns to the true start.
    m_TextAtFocus = m_Text;
}

void InputField::OnDeselect()
{
    EndEdit();
}

void InputField::OnDisable()
{
    EndEdit();
}

void InputField::EndEdit()
{
    if (!m_Focused)
        return;
    // Cleared before the event, so a listener that causes another EndEdit does not fire onEndEdit
    // twice.
    m_Focused = false;
    onEndEdit.Invoke(m_Text);
}

void InputField::OnTextInput(std::string_view utf8)
{
    if (!m_Focused || !IsInteractable())
        return;
    std::string text = m_Text;
    std::size_t count = CountCodePoints(text);
    if (AppendPrintable(text, utf8, count, static_cast<std::size_t>(m_CharacterLimit)))
        Log::Warning(detail::DescribeComponent(*this) + ": dropped typed bytes that are not UTF-8");
    Assign(std::move(text), true);
}

void InputField::OnKey(UIKey key)
{
    if (!m_Focused || !IsInteractable())
        return;
    switch (key)
    {
        case UIKey::Backspace:
        {
            if (m_Text.empty())
                return;
            // Steps back over continuation bytes to the lead byte. For "a" followed by a two-byte
            // letter, cut goes from 2 to 1 and "a" remains.
            std::size_t cut = m_Text.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(m_Text[cut]) & 0xC0) == 0x80)
                --cut;
            Assign(m_Text.substr(0, cut), true);
            return;
        }
        case UIKey::Submit:
        {
            // Listeners get a copy, because one that sets the field's text would change the string
            // they are reading.
            const std::string text = m_Text;
            onSubmit.Invoke(text);
            break;
        }
        case UIKey::Cancel:
            // Restoring fires onValueChanged if the text differs, and does so before the edit
            // ends.
            Assign(m_TextAtFocus, true);
            break;
    }
    // Ending the edit: through the event system so it forgets the selection too.
    EventSystem* system = EventSystem::GetCurrent(GetWorld());
    // Without a current event system, or with something else selected, the edit is ended directly;
    // that does nothing if a listener has already ended it.
    if (system && system->GetSelected() == &GetSceneObject())
        system->SetSelected(nullptr);
    else
        EndEdit();
}

}  // namespace Engine
