#include "server/game/Chatter.h"

#include <span>

#include "net/protocol/messages/Chat.h"
#include "server/game/Rewards.h"
#include "server/shared/SimulatedPlayers.h"

namespace ff::server {
namespace {

struct Chatter {
    int player;  // Counted from kFirstSimulatedUid.
    std::string_view line;
};

// The simulated world is a friendly one. Its players keep to one language a channel, so that a player who stays in
// the first channel reads only English; the second channel talks Korean and the third Indonesian.
using ChannelChatter = std::span<const Chatter>;

constexpr Chatter kEnglishChatter[] = {
    {6, "Anyone up for the tower tonight?"},     {2, "Tip: fight the boss with a full skill bar."},
    {10, "I just got my first four-star hero!"}, {1, "Does the crystal mine reset every day?"},
    {11, "Good morning, Lanternvale!"},
};

constexpr Chatter kKoreanChatter[] = {
    {0, "안녕하세요! 오늘 던전 같이 가실 분?"},
    {3, "늦은 밤에도 등불이 밝네요."},
    {7, "보스는 스킬을 모아 두고 잡으세요."},
};

constexpr Chatter kIndonesianChatter[] = {
    {8, "Halo semua! Ada yang sudah sampai bab tiga?"},
    {5, "Selamat pagi, Lanternvale!"},
    {4, "Tambang kristal dibuka lagi setiap hari, kan?"},
};

constexpr ChannelChatter kChannelChatter[] = {kEnglishChatter, kKoreanChatter, kIndonesianChatter};

// The seeded guilds talk in English, as their notices do.
constexpr std::string_view kGuildChatter[] = {
    "Remember the guild boss today, everyone!",
    "Nice work on the raid.",
    "Don't forget to check in today!",
    "Thanks for the help!",
};

// Every so many turns the server has news of its own, and a simulated player has luck in the shop.
constexpr int64_t kTurnsPerNotice = 8;
constexpr int64_t kTurnsPerGain = 5;
// The first of the simulated players take turns at luck.
constexpr int64_t kLuckyPlayers = 8;
constexpr std::string_view kNotices[] = {
    "The lanterns of Lanternvale burn bright tonight. Thank you for playing!",
    "The festival box is back for a while: open one in the lobby.",
    "A new arena season begins each week: claim last season's rubies on the arena page!",
};

// A rare hero from the shop, a rare item from an adventure or a high enchantment, in turns.
void TellOfLuck(Request& request, int64_t luck) {
    const std::optional<Profile> lucky = request.shared.FindProfile(kFirstSimulatedUid + luck % kLuckyPlayers);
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
    const int16_t channel = request.account.membership.chatChannel;
    if (channel >= 0 && channel < std::ssize(kChannelChatter)) {
        const ChannelChatter chatter = kChannelChatter[channel];
        const Chatter& said = chatter[turn % std::ssize(chatter)];
        if (const std::optional<Profile> speaker = request.shared.FindProfile(kFirstSimulatedUid + said.player)) {
            const ChatLine line{speaker->uid, speaker->nickname, std::string(said.line), request.now};
            request.shared.Append(kChat, ChatScope(channel), line, kChatLinesKept);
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
