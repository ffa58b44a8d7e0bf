// A one-line text entry. Pressing it selects it (through the EventSystem), which gives it the
// focus; text typed while focused is appended up to characterLimit code points (0: no limit)
// with control characters dropped, Backspace removes the last code point, Submit fires
// onSubmit and ends the edit, Cancel puts back the text it had when it got the focus and ends
// the edit. Ending the edit (also by pressing elsewhere) fires onEndEdit. Every change of the
// text fires onValueChanged. The field shows its text in `textComponent` and enables
// `placeholder` while the text is empty. Bad UTF-8 in typed text is dropped with a warning.
// Depends on Selectable, Text and EventHandlers.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace Engine
{

class Graphic;
class Text;

class InputField final : public Selectable,
                         public IPointerClickHandler,
                         public ISelectHandler,
                         public IDeselectHandler,
                         public ITextInputHandler
{
    MIROVA_COMPONENT(InputField)

public:
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    void VisitFields(FieldVisitor& v) override;

    const std::string& GetText() const { return m_Text; }
    // Cut to the character limit; onValueChanged fires when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int GetCharacterLimit() const { return m_CharacterLimit; }
    // Also cuts the current text to the new limit.
    void SetCharacterLimit(int limit);
    Text* GetTextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* GetPlaceholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    bool IsFocused() const { return m_Focused; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(UIKey key) override;

protected:
    void OnEnable() override { UpdateDisplay(); }
    void OnDisable() override;

private:
    void Assign(std::string text, bool notify);
    void EndEdit();
    void UpdateDisplay();

    std::string m_Text;
    int m_CharacterLimit = 0;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    std::string m_OnValueChangedBinding;
    std::string m_OnEndEditBinding;
    std::string m_OnSubmitBinding;
    bool m_Focused = false;
    std::string m_TextAtFocus;
};

}  // namespace Engine
