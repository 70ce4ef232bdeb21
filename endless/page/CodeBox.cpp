/*
 * Edits a short code from keyboard and clipboard: input goes through Append, which filters it, and
 * each change is redrawn through Show. The focus decides whether Update reads the keyboard at all.
 */
#include "endless/page/CodeBox.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Translate.h"
#include "engine/ui/Text.h"
#include "screens/ScreenWidgets.h"

namespace zellora {

void CodeBox::SetValue(const std::string& value) {
    _value.clear();
    Append(value);
}

void CodeBox::Append(const std::string& typed) {
    for (char c : typed) {
        // The limit counts kept characters, so dropped ones take no room: "ab c" adds the three
        // characters ABC.
        if (_value.size() >= kMaxLength) break;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // Everything else a code can be written with is left for the code's own reading to judge.
        bool keep = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (keep) _value.push_back(c);
    }
    Show();
}

void CodeBox::Paste() {
    Append(eng::Application::ClipboardText());
}

void CodeBox::Focus(bool focused) {
    _focused = focused;
    Show();
}

void CodeBox::Update() {
    if (!_focused) return;
    // The paste is tested first and shuts out typed input for that frame, so a V arriving as text
    // is not added as well.
    if (eng::Input::Control() && eng::Input::GetKeyDown(eng::KeyCode::V)) {
        Paste();
    } else if (!eng::Input::InputString().empty()) {
        Append(eng::Input::InputString());
    }
    if (eng::Input::GetKeyDown(eng::KeyCode::Backspace) && !_value.empty()) {
        _value.pop_back();
        Show();
    }
    if (eng::Input::GetKeyDown(eng::KeyCode::Return) && onSubmit) onSubmit(_value);
}

void CodeBox::Show() {
    if (!text) return;
    if (_value.empty() && !_focused) {
        text->text = eng::Tr(kPlaceholder);
        text->color = ui::Hex(ui::SoftInk);
        return;
    }
    // The bar is a drawn caret; it stays out of _value and so is not submitted.
    text->text = _value + (_focused ? "|" : "");
    text->color = ui::Hex(ui::Ink);
}

}  // namespace zellora
