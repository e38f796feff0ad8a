#include "server/game/Chatter.h"

#include "net/protocol/messages/Chat.h"
#include "server/game/Rewards.h"
#include "server/shared/SimulatedPlayers.h"

namespace ff::server {
namespace {

struct Chatter {
    int player;  // Counted from kFirstSimulatedUid.
    std::string_view line;
};

// The simulated world is a friendly one, in the game's three languages.
constexpr Chatter kWorldChatter[] = {
    {6, "Anyone up for the tower tonight?"},
    {0, "안녕하세요! 오늘 던전 같이 가실 분?"},
    {8, "Halo semua! Ada yang sudah sampai bab tiga?"},
    {2, "Tip: fight the boss with a full skill bar."},
    {10, "I just got my first four-star hero!"},
    {5, "Selamat pagi, Lanternvale!"},
    {3, "늦은 밤에도 등불이 밝네요."},
    {1, "Does the crystal mine reset every day?"},
};

constexpr std::string_view kGuildChatter[] = {
    "Remember the guild boss today, everyone!",
    "Nice work on the raid.",
    "누가 출석 체크 잊지 마세요!",
    "Terima kasih atas bantuannya!",
};

// Every so many turns the server has news of its own, and a simulated player has luck in the shop.
constexpr int64_t kTurnsPerNotice = 8;
constexpr int64_t kTurnsPerGain = 5;
constexpr std::string_view kNotices[] = {
    "The lanterns of Lanternvale burn bright tonight. Thank you for playing!",
    "The festival box is back for a while: open one in the lobby.",
    "Arena rewards are sent every Monday. Good luck, Commanders!",
};

// A rare hero from the shop, a rare item from an adventure or a high enchantment, in turns.
void TellOfLuck(Request& request, int64_t luck) {
    const std::optional<Profile> lucky =
        request.shared.FindProfile(kFirstSimulatedUid + luck % std::ssize(kWorldChatter));
    std::vector<RowPtr<ItemData>> items;
    std::ranges::copy_if(request.tables.Rows<ItemData>(), std::back_inserter(items),
                         [](const RowPtr<ItemData>& row) { return row->Grade >= kAnnouncedGrade; });
    const std::vector<RowPtr<Hero>> heroes = CollectableHeroes(request.tables, kAnnouncedGrade);
    if (!lucky || items.empty() || heroes.empty()) {
        return;
    }
    const auto item = static_cast<int16_t>(items[luck % std::ssize(items)]->ID);
    switch (luck % 3) {
        case 0:
            request.Push(
                S2C_GetCardBroadCast{lucky->nickname, heroes[luck % std::ssize(heroes)]->ID, eGetCardBuyShopRuby});
            break;
        case 1:
            request.Push(S2C_GetItemBroadCast{lucky->nickname, item, eGetItemMission});
            break;
        default:
            request.Push(
                S2C_ItemEnchantBroadCast{lucky->nickname, item, static_cast<uint8_t>(kAnnouncedEnchant + luck % 4)});
            break;
    }
}

}  // namespace

std::optional<int64_t> GuildOf(SharedStore& shared, int64_t uid) {
    const auto memberships = shared.WithId(kGuildMembers, uid);
    return memberships.empty() ? std::nullopt : std::optional<int64_t>(memberships.front().scope);
}

void SimulatedPlayerSpeaks(Request& request) {
    const int64_t turn = request.now / kChatterSeconds;
    if (turn % kTurnsPerNotice == 0) {
        request.Push(S2C_Notice{std::string(kNotices[turn / kTurnsPerNotice % std::ssize(kNotices)])});
    }
    if (turn % kTurnsPerGain == 0) {
        TellOfLuck(request, turn / kTurnsPerGain);
    }
    if (ChatScope(request.account.membership.chatChannel) == kSeededChatChannel) {
        const Chatter& said = kWorldChatter[turn % std::ssize(kWorldChatter)];
        if (const std::optional<Profile> speaker = request.shared.FindProfile(kFirstSimulatedUid + said.player)) {
            const ChatLine line{speaker->uid, speaker->nickname, std::string(said.line), request.now};
            request.shared.Append(kChat, kSeededChatChannel, line, kChatLinesKept);
            request.Push(S2C_Chat{speaker->nickname, line.text});
        }
    }
    const std::optional<int64_t> guild = GuildOf(request.shared, request.account.uid);
    if (!guild) {
        return;
    }
    for (const Entry<GuildMember>& member : request.shared.List(kGuildMembers, *guild)) {
        const std::optional<Profile> speaker = request.shared.FindProfile(member.id);
        if (speaker && speaker->simulated) {
            const ChatLine line{speaker->uid, speaker->nickname,
                                std::string(kGuildChatter[turn % std::ssize(kGuildChatter)]), request.now};
            request.shared.Append(kGuildChat, *guild, line, kChatLinesKept);
            request.Push(S2C_GuildChatting{speaker->nickname, line.text});
            return;
        }
    }
}

}  // namespace ff::server
