#include "core/text/Localized.h"

#include "core/text/Texts.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

namespace ff {

REGISTER_COMPONENT(Localized);

std::string Localized::Text() const {
    return _systemKey.empty() ? GameText(_key) : SystemText(_systemKey);
}

void Localized::OnStarted() {
    const std::string text = Text();
    if (TextInput* input = Owner().Get<TextInput>()) {
        input->SetPlaceholder(text);
    } else if (Label* label = Owner().Get<Label>()) {
        label->SetText(text);
    } else {
        Log::Fault("{} has a text key but no label", Owner().Path());
    }
}

}  // namespace ff
