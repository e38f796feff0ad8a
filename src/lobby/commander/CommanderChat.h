// The commander's speech bubble: a random line of chatter for 7 seconds, then 5 seconds of silence, and so on, in
// real time whatever the game's speed. It stands in the commander page's layout; nothing else drives it.
#pragma once

#include "engine/base/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class CommanderChat : public Component {
public:
    static constexpr float _showInterval = 7.0f;
    static constexpr float _hideInterval = 5.0f;

private:
    void OnStarted() override;
    void Update() override;
    void ShowLine();

    FIELD(Object, _chatPanel);
    FIELD(Label, _strLabel);
    FIELD(Sprite, _labelBG);
    double _startShowTime = 0.0;
    double _startHideTime = 0.0;
    bool _bChatShow = false;
};

// The row that a draw from [0, rows - 1) picks: the last row is never among them.
int ChatLinePosition(int rows, Random& random);

}  // namespace ff
