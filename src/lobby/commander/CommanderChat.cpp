/*
 * Alternates between showing and hiding the bubble, using two timestamps and one flag that Update
 * checks each frame. ShowLine draws a row, prints it and fits the background to the text.
 */
#include "lobby/commander/CommanderChat.h"

#include <cmath>

#include "core/text/PackagedTables.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

constexpr float kBackgroundMargin = 10.0f;

}  // namespace

REGISTER_COMPONENT(CommanderChat);

int ChatLinePosition(int rows, Random& random) {
    return random.Range(0, rows - 1);
}

void CommanderChat::OnStarted() {
    _chatPanel->SetActive(false);
}

void CommanderChat::Update() {
    const double now = Time::RealNow();
    if (_bChatShow) {
        // A line shown at 100 s goes at the first frame from 107 s, and the next comes from 112 s.
        if (now - _startShowTime >= _showInterval) {
            _bChatShow = false;
            _chatPanel->SetActive(false);
            _startHideTime = now;
        }
    } else if (now - _startHideTime >= _hideInterval) {
        _startShowTime = now;
        _bChatShow = true;
        ShowLine();
    }
}

void CommanderChat::ShowLine() {
    const CommanderChatInfoTable* table = CommanderChatInfoTable::Instance;
    const CommanderChatInfo* line =
        table
            ? table->GetCommanderChatInfo(ChatLinePosition(static_cast<int>(table->Table().size()), Service<Random>()))
            : nullptr;
    // The flag is already set by now, so without a line the panel stays hidden for the whole
    // showing interval too.
    if (!line) {
        return;
    }
    _strLabel->SetText(line->_text);
    _chatPanel->SetActive(true);
    // Measured only after the text is set; the margin is added once to each dimension, so 120.6
    // becomes 130.
    const Vec2 printed = _strLabel->PrintedSize();
    _labelBG->SetSize({std::trunc(printed.x + kBackgroundMargin), std::trunc(printed.y + kBackgroundMargin)});
}

}  // namespace ff
