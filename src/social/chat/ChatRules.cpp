/*
 * Text rules for chat, none of which keeps state between calls. Lines lose colour tags and breaks
 * before slang is masked, and a line of two or more parts can be read as a block command.
 * Broadcasts are resolved through the data tables into one sentence, with an empty string when a
 * row or text key is not found.
 */
#include "social/chat/ChatRules.h"

#include <algorithm>
#include <vector>

#include "core/data/Table.h"
#include "core/tables/HeroRows.h"
#include "core/tables/RewardRows.h"
#include "core/text/PackagedTables.h"
#include "core/text/Texts.h"
#include "core/util/CardLook.h"
#include "engine/text/ColorTags.h"
#include "engine/text/Strings.h"
#include "net/protocol/messages/Chat.h"

namespace ff {
namespace {

struct KindText {
    int kind;
    std::string_view key;
};

constexpr KindText kHeroGains[] = {
    {eGetCardBuyShopRuby, "ChattingUI_GetHeroFromRuby"},        {eGetCardBuyShopTopaz, "ChattingUI_GetHeroFromTopaz"},
    {eGetCardCombination, "ChattingUI_GetHeroFromCombination"}, {eGetCardEvolution, "ChattingUI_GetHeroFromEvolution"},
    {eGetCardRandomBox, "ChattingUI_GetHeroFromSelectTticket"}, {eGetCard_Awakening, "ChattingUI_GetHeroFromAwakening"},
};

constexpr KindText kItemGains[] = {
    {eGetItemBuyShopRuby, "ChattingUI_GetItemFromRuby"},
    {eGetItemBuyShopTopaz, "ChattingUI_GetItemFromTopaz"},
    {eGetItemMission, "ChattingUI_GetItemFromAdventure"},
    {eGetItemRefactory, "str_GetRefactoryItemBraodCase"},
    {eGetItemRandomBox, "ChattingUI_GetItemFromSelectTticket"},
    {eGetItemSynthesize, "ChattingUI_GetItemFromCombination"},
};

// A kind missing from the table gives an empty key, which BroadcastText answers with an empty
// text.
std::string_view KeyOf(std::span<const KindText> texts, int kind) {
    const auto found = std::ranges::find(texts, kind, &KindText::kind);
    return found == texts.end() ? std::string_view() : found->key;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string WithoutBreaks(std::string line) {
    // Breaks come in two forms: the two characters backslash and n, and the real control
    // characters.
    line = ReplaceAll(line, "\\n", "");
    std::erase_if(line, [](char c) { return c == '\n' || c == '\r'; });
    return line;
}

}  // namespace

std::string CleanChatLine(std::string_view line, const SlangTextTable* filter) {
    std::string cleaned(line);
    // One removal can join the halves of another, so passes repeat until nothing changes:
    // backslash, line feed, n first loses the line feed, and the pair left behind goes in the
    // second pass. An empty line skips the loop.
    for (std::string previous; cleaned != previous;) {
        previous = cleaned;
        cleaned = WithoutBreaks(StripColorTags(cleaned));
    }
    // Masking comes last so that the filter sees words whole that breaks had split.
    return filter ? filter->MaskSlang(std::move(cleaned)) : cleaned;
}

std::optional<ChatCommand> ParseChatCommand(std::string_view line, std::string_view blockWord,
                                            std::string_view unblockWord) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The index runs one past the last character so that the end closes the final part as a blank
    // would.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || IsBlank(line[i])) {
            parts.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() < 2) {
        return std::nullopt;
    }
    // Two parts are enough for a command even when neither word matches, so a result alone does
    // not mean block or unblock; parts after the second are ignored.
    ChatCommand command{.nickname = std::string(parts[1])};
    if (parts[0] == blockWord) {
        command.kind = ChatCommandKind::kBlock;
    } else if (parts[0] == unblockWord) {
        command.kind = ChatCommandKind::kUnblock;
    }
    return command;
}

std::string ChatBlockKey(std::string_view nickname) {
    return "ChatBlock_" + std::string(nickname);
}

std::string BroadcastText(const S2C_GetCardBroadCast& broadcast) {
    // For this kind cardBaseUID is the key of a box row, not of a hero, and the box leads on to
    // the reward whose name is shown.
    if (broadcast.getCardType == eGetCard_HalloweenBox) {
        const RowPtr<HalloweenBoxData> box = Table<HalloweenBoxData>::GetProperty(broadcast.cardBaseUID);
        const RowPtr<PresentItemData> reward = box ? Table<PresentItemData>::GetProperty(box->PresentItemID) : nullptr;
        return reward ? GameText("HalloweenGetItemMsg", broadcast.nickName, reward->Name) : "";
    }
    const RowPtr<Hero> hero = Table<Hero>::GetProperty(broadcast.cardBaseUID);
    const std::string_view key = KeyOf(kHeroGains, broadcast.getCardType);
    if (!hero || key.empty()) {
        return "";
    }
    return GameText(key, broadcast.nickName, CardColor::GetCardColor(hero->Grade), int{hero->Grade}, hero->Title,
                    hero->Name);
}

std::string BroadcastText(const S2C_GetItemBroadCast& broadcast) {
    const RowPtr<ItemData> item = Table<ItemData>::GetProperty(broadcast.itemBaseUID);
    const std::string_view key = KeyOf(kItemGains, broadcast.getItemType);
    if (!item || key.empty()) {
        return "";
    }
    return GameText(key, broadcast.nickName, CardColor::GetCardColor(item->Grade), int{item->Grade}, item->Name);
}

std::string BroadcastText(const S2C_ItemEnchantBroadCast& broadcast) {
    const RowPtr<ItemData> item = Table<ItemData>::GetProperty(broadcast.itemBaseUID);
    if (!item) {
        return "";
    }
    return GameText("ChattingUI_SuccessItemEnchant", broadcast.nickName, CardColor::GetCardColor(item->Grade),
                    int{item->Grade}, item->Name, int{broadcast.enchant});
}

int TipRollLimit(int count) {
    // Never below 1, so that the clamp in TipRow keeps its upper bound at 0 or more.
    return std::max(1, count - 1);
}

std::optional<int> TipRow(int count, int roll) {
    if (count <= 0) {
        return std::nullopt;
    }
    // With 5 rows the limit is 4, so a roll of 7 gives row 3 and a roll of -2 gives row 0; a
    // single row gives 0 for every roll.
    return std::clamp(roll, 0, TipRollLimit(count) - 1);
}

}  // namespace ff
