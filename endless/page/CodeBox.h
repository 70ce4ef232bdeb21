#pragma once
// A one-line box for typing a code: tapped, it takes the keyboard; letters, digits and dashes are
// kept (upper-cased, at most kMaxLength), Backspace takes the last back, Ctrl+V pastes and Return
// hands the text on.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Translate.h"

namespace eng {
class Text;
}

namespace zellora {

class CodeBox : public eng::Component {
public:
    static constexpr size_t kMaxLength = 12;
    static constexpr const char* kPlaceholder = TR_NOOP("Enter a code");

    eng::Text* text = nullptr;
    std::function<void(const std::string&)> onSubmit;

    const std::string& Value() const { return _value; }
    void SetValue(const std::string& value);
    // Adds what a paste or typing gives, keeping only what a code may hold.
    void Append(const std::string& typed);
    void Paste();
    void Focus(bool focused);
    bool Focused() const { return _focused; }

protected:
    void Update() override;

private:
    void Show();
    std::string _value;
    bool _focused = false;
};

}  // namespace zellora
