// What the chat decides without a scene: how a typed line is cleaned before it leaves, how a typed command reads,
// the texts of the server's broadcasts, and the draw of a tip.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ff {

class SlangTextTable;
struct S2C_GetCardBroadCast;
struct S2C_GetItemBroadCast;
struct S2C_ItemEnchantBroadCast;

// Colour tags and line breaks come out until none is left, since taking one out can join the pieces of another; only
// then are the filter's words masked, so that no tag can hide one.
std::string CleanChatLine(std::string_view line, const SlangTextTable* filter);

enum class ChatCommandKind { kBlock, kUnblock, kOther };

struct ChatCommand {
    ChatCommandKind kind = ChatCommandKind::kOther;
    std::string nickname;
};

// For a line that begins with "/". None when it has fewer than two parts. The words are compared as the game's
// texts give them.
std::optional<ChatCommand> ParseChatCommand(std::string_view line, std::string_view blockWord,
                                            std::string_view unblockWord);

// The settings key under which a blocked name is written.
std::string ChatBlockKey(std::string_view nickname);

// Empty when a row is missing or the kind has no text.
std::string BroadcastText(const S2C_GetCardBroadCast& broadcast);
std::string BroadcastText(const S2C_GetItemBroadCast& broadcast);
std::string BroadcastText(const S2C_ItemEnchantBroadCast& broadcast);

// The row of a table of `count` tips that a draw of `roll` picks, or none for an empty table. The draw leaves out
// the last row, except when it is the only one.
std::optional<int> TipRow(int count, int roll);
// The exclusive upper end of the draw that TipRow takes.
int TipRollLimit(int count);

}  // namespace ff
