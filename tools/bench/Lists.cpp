// Scrolling every long list of the game, each with few rows and with many: the hero box, the equipment, the heroes
// offered for an enhancement, the items offered for a sale, an enhancement and a combination, the mail, the missions,
// the friends, the guild's members and ranking, the chat, the heroes offered for a sale, the materials of a
// combination, a transcendence, a transcendence past the 44th, an evolution, a slot opening and an awakening, a visited
// player's heroes, the encyclopedia, the arena's ranking, the world boss's ranking, another guild's members, the guilds
// that a search finds, the guild boss's ranking and the guild master's applicants.
#include <map>

#include "core/inventory/CardInven.h"
#include "engine/scene/Object.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/TextList.h"
#include "growth/items/ItemEnchantUI.h"
#include "growth/items/ItemInvenUI.h"
#include "growth/items/ItemSellUI.h"
#include "growth/items/ItemSynthesizeUI.h"
#include "lobby/bible/HeroBibleUI.h"
#include "modes/rankings/ArenaRankPanel.h"
#include "screens/lists/RecycledHeroList.h"
#include "server/Server.h"
#include "server/game/Friends.h"
#include "server/game/Guilds.h"
#include "server/game/Request.h"
#include "server/game/Rewards.h"
#include "server/shared/SharedRecords.h"
#include "shop/missions/MissionUI.h"
#include "social/chat/ChattingUI.h"
#include "social/friends/FriendListUI.h"
#include "social/guild/GuildBossUI.h"
#include "social/guild/GuildInfoUI.h"
#include "social/guild/GuildMasterUI.h"
#include "social/guild/GuildRankUI.h"
#include "social/guild/GuildSearchUI.h"
#include "social/guild/OtherGuildInfoUI.h"
#include "tools/bench/Arranging.h"
#include "tools/bench/ListRows.h"
#include "tools/bench/ListWays.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Pages.h"
#include "tools/bench/Strokes.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"

namespace ff::bench {
namespace {

using drive::Failure;
using drive::Player;
using server::Request;

constexpr float kStrokePoints = 450.0f;
// Enough rows to fill the view, so that the short side draws as much as the full one.
constexpr size_t kScreenful = 8;
// The growth pages and a visited player's box show their heroes four abreast: eight of them are two rows, which leave
// the foot of the view bare and, pulled past the list's end by a stroke, half of it. Four rows cover it throughout.
constexpr size_t kHeroScreenful = 16;
// As many items as the box can be made to hold.
constexpr size_t kFullBag = 300;
// As many heroes as the growth pages are given to choose from.
constexpr size_t kFullBox = 300;
// Three rows of five, which fill the encyclopedia's view.
constexpr size_t kCodexScreenful = 15;
// The server ranks at most ten guilds by their boss, and a guild takes at most ten requests to join: each list still
// runs past its view, which holds about five of those rows and three of these.
constexpr size_t kRankedBossGuilds = 10;
constexpr size_t kBossScreenful = 6;
constexpr size_t kApplicantScreenful = 4;

// One list: how the server is made to hold so many rows, how the list is reached, and where it stands.
struct ListCase {
    const char* name;
    size_t few;
    size_t many;
    const char* login;
    void (*arrange)(Request& request, size_t rows);
    // From the main lobby, once the server holds the rows, up to the list on the screen.
    void (*open)(Player& player, size_t rows);
    // What the strokes drag.
    std::string_view dragged;
    // Down the list is up the screen for all but the chat, whose older lines lie above.
    float direction;
    ListPlace place;
    // The rows that the list shows, to check that the arranging took.
    size_t (*rows)();
    // Script lines run after the strokes, before the way home: what puts back what `open` changed. May be empty.
    const char* leave = "";
};

Object& Shown(std::string_view name) {
    const std::vector<Object*> found = drive::FindShown(name);
    if (found.empty()) {
        throw Failure("there is no {} to scroll", name);
    }
    return *found.front();
}

// A windowed list (RecycledHeroList), whose camera springs back by a row each time the window moves on.
ListPlace WindowPlace(std::string_view list) {
    return [list] {
        const auto* window = Shown(list).Get<RecycledHeroList>();
        if (!window || !window->GetCamera()) {
            throw Failure("{} is not a windowed list", list);
        }
        return std::pair{window->StartSlot(), window->GetCamera()->LocalPosition().y};
    };
}

std::pair<int, float> ItemPlace() {
    const auto* camera = Shown("ItemList").GetInChildren<DragCamera>();
    return {ItemInvenUI::Instance->FirstShown(), camera->LocalPosition().y};
}

std::pair<int, float> ChatPlace() {
    return {0, Shown("_normalChattingList").Get<TextList>()->ScrolledBack()};
}

size_t FriendCount() {
    const FriendListUI* friends = nullptr;
    for (Object* above = &Shown("_friendList"); above && !friends; above = above->Parent()) {
        friends = above->Get<FriendListUI>();
    }
    return friends->FriendCount();
}

size_t HeroCount() {
    return CardInven::Instance->_list.size();
}

// The rows of a windowed list as it counts them itself.
template <const char* kList>
size_t Entries() {
    return static_cast<size_t>(Shown(kList).Get<RecycledHeroList>()->EntryCount());
}

constexpr char kHeroSale[] = "HeroSellUI/_list";
constexpr char kCombination[] = "HeroSynthesizeUI/_list";
constexpr char kBeyond[] = "HeroBeyondUI/_list";
constexpr char kBeyond2[] = "HeroBeyond2UI/_list";
constexpr char kEvolution[] = "HeroEvolutionUI/_list";
constexpr char kSlotOpening[] = "HeroUltimateEnchantUI/_list";
constexpr char kVisitedHeroes[] = "Obj_HeroInven/_list";
constexpr char kAwakening[] = "HeroAwakeUI/_list";
constexpr char kArena[] = "ArenaRankList";
constexpr char kWorldBoss[] = "BossRankList";
constexpr char kOtherGuild[] = "OtherGuildInfoUI/_memberList";
constexpr char kSearch[] = "_searchList";
constexpr char kBossRanking[] = "_guildBossUI/_rankList";
constexpr char kApplicants[] = "_joinWaitList";
constexpr char kCodex[] = "HeroBibleUI/_list";

const ListCase kCases[] = {
    {"heroes", 20, 300, "login new", &ArrangeHeroes, &OpenHeroes, "HeroListUI/_list", 1.0f,
     WindowPlace("HeroListUI/_list"), &HeroCount},
    {"items", 12, 150, "login veteran", &ArrangeItems, &OpenItems, "ItemList", 1.0f, &ItemPlace,
     [] { return CardInven::Instance->_itemList.size(); }},
    {"materials", 40, 300, "login veteran", &ArrangeMaterials, &OpenMaterials, "HeroEnchantUI/_list", 1.0f,
     WindowPlace("HeroEnchantUI/_list"), &HeroCount},
    {"item sale", kScreenful, kFullBag, "login veteran", &ArrangeItems, &OpenSell, "ItemSellUI/_list", 1.0f,
     WindowPlace("ItemSellUI/_list"), [] { return ItemSellUI::Instance->Candidates().size(); }},
    {"item materials", kScreenful, kFullBag, "login veteran", &ArrangeEnchantMaterials, &OpenEnchant,
     "ItemEnchantUI/_list", 1.0f, WindowPlace("ItemEnchantUI/_list"),
     [] { return ItemEnchantUI::Instance->Candidates().size(); }},
    {"item synthesis", kScreenful, kFullBag, "login veteran", &ArrangeSynthesisMaterials, &OpenSynthesis,
     "ItemSynthesizeUI/_list", 1.0f, WindowPlace("ItemSynthesizeUI/_list"),
     [] { return ItemSynthesizeUI::Instance->Candidates().size(); }},
    {"mail", 10, 150, "login new", &ArrangeMail, &OpenMail, "PresentUI/_list", 1.0f, WindowPlace("PresentUI/_list"),
     [] { return static_cast<size_t>(Shown("PresentUI/_list").Get<RecycledHeroList>()->EntryCount()); }},
    {"missions", kShownMissions, kAllMissions, "login veteran", &ArrangeMissions, &OpenMissions,
     "MissionUI/_missionList", 1.0f, WindowPlace("MissionUI/_missionList"),
     [] { return MissionUI::Instance->ListedCount(); }},
    {"friends", kScreenful, server::kMostFriends, "login veteran", &ArrangeFriends, &OpenFriends, "_friendList", 1.0f,
     WindowPlace("_friendList"), &FriendCount},
    {"guild members", kScreenful, GuildEnum::kMaxGuildMember, "login veteran", &ArrangeMembers, &OpenMembers,
     "_memberList", 1.0f, WindowPlace("_memberList"), [] { return GuildInfoUI::Instance->Members().size(); }},
    {"guild ranking", kScreenful, GuildRankUI::kRankedGuilds, "login veteran", &ArrangeGuilds, &OpenRanking,
     "_rankList", 1.0f, WindowPlace("_rankList"), [] { return GuildRankUI::Instance->Ranked().size(); }},
    {"chat", 30, 1000, "login veteran", nullptr, &OpenChat, "_normalChattingList", -1.0f, &ChatPlace,
     [] { return Shown("_normalChattingList").Get<TextList>()->LineCount(); }},
    {"hero sale", kHeroScreenful, kFullBox, "login new", &ArrangeNovices, &OpenHeroSale, kHeroSale, 1.0f,
     WindowPlace(kHeroSale), &Entries<kHeroSale>},
    {"combination", kHeroScreenful, kFullBox, "login veteran", &ArrangeCombinable, &OpenCombination, kCombination, 1.0f,
     WindowPlace(kCombination), &Entries<kCombination>},
    {"beyond", kHeroScreenful, kFullBox, "login veteran", &ArrangeSixStars, &OpenBeyond, kBeyond, 1.0f,
     WindowPlace(kBeyond), &Entries<kBeyond>},
    {"beyond 45", kHeroScreenful, kFullBox, "login veteran", &ArrangeCinders, &OpenBeyond2, kBeyond2, 1.0f,
     WindowPlace(kBeyond2), &Entries<kBeyond2>, kByGradeAgain},
    {"evolution", kHeroScreenful, kFullBox, "login veteran", &ArrangeCubes, &OpenEvolution, kEvolution, 1.0f,
     WindowPlace(kEvolution), &Entries<kEvolution>},
    {"slot opening", kHeroScreenful, kFullBox, "login veteran", &ArrangeSixStars, &OpenSlotOpening, kSlotOpening, 1.0f,
     WindowPlace(kSlotOpening), &Entries<kSlotOpening>},
    {"awakening", kHeroScreenful, kFullBox, "login veteran", &ArrangeSixStars, &OpenAwakening, kAwakening, 1.0f,
     WindowPlace(kAwakening), &Entries<kAwakening>},
    {"visited heroes", kHeroScreenful, kFullBox, "login veteran", &ArrangeVisitedHeroes, &OpenVisitedHeroes,
     kVisitedHeroes, 1.0f, WindowPlace(kVisitedHeroes), &Entries<kVisitedHeroes>},
    {"arena ranking", kScreenful, ArenaRankPanel::kRows, "login veteran", &ArrangeArena, &OpenArena, kArena, 1.0f,
     WindowPlace(kArena), &Entries<kArena>},
    {"world boss", kScreenful, kWorldBossRanked, "login veteran", &ArrangeWorldBoss, &OpenWorldBoss, kWorldBoss, 1.0f,
     WindowPlace(kWorldBoss), &Entries<kWorldBoss>},
    {"other guild", kScreenful, GuildEnum::kMaxGuildMember, "login veteran", &ArrangeVisitedGuild, &OpenOtherGuild,
     kOtherGuild, 1.0f, WindowPlace(kOtherGuild), &Entries<kOtherGuild>},
    {"guild search", kScreenful, kFoundGuilds, "login veteran", &ArrangeSearch, &OpenSearch, kSearch, 1.0f,
     WindowPlace(kSearch), &Entries<kSearch>},
    {"guild boss", kBossScreenful, kRankedBossGuilds, "login veteran", &ArrangeBossRanking, &OpenBossRanking,
     kBossRanking, 1.0f, WindowPlace(kBossRanking), &Entries<kBossRanking>},
    {"applicants", kApplicantScreenful, GuildEnum::kMaxGuildJoinRequest, "login veteran", &ArrangeApplicants,
     &OpenApplicants, kApplicants, 1.0f, WindowPlace(kApplicants), &Entries<kApplicants>},
    {"codex", kCodexScreenful, kFullBox, "login veteran", nullptr, &OpenCodex, kCodex, 1.0f, WindowPlace(kCodex),
     [] { return HeroBibleUI::Instance->Heroes().size(); }},
};

struct Side {
    size_t rows;
    bool isFull;
    Samples frames;
    // As the list itself counted them.
    size_t held = 0;
};

void Scroll(Player& player, const ListCase& list, Side& side) {
    if (list.arrange) {
        player.GetServer().EditAccount([&](Request& request) { list.arrange(request, side.rows); });
    }
    list.open(player, side.rows);
    side.held = side.rows;
    if (list.rows) {
        const size_t rows = list.rows();
        side.held = rows;
        if (side.isFull ? rows < side.rows : rows >= list.many) {
            throw Failure("the {} list holds {} rows, not {}", list.name, rows, side.rows);
        }
    }
    player.Draw();
    player.SetDrawing(true);
    // Back and forth, since some full lists have room for little more than one stroke: both sides move alike.
    for (int stroke = 0; stroke < kStrokesPerTurn; ++stroke) {
        const float distance = list.direction * (stroke % 2 == 1 ? -kStrokePoints : kStrokePoints);
        Stroke(player, list.dragged, distance, list.place, side.frames);
    }
    player.SetDrawing(false);
    RunScript(player, list.leave);
    if (ChattingUI::Instance && ChattingUI::Instance->IsWindowOpen()) {
        ChattingUI::Instance->HideChattingWIndow();
    }
    RunScript(player, "wait 1\n home");
}

}  // namespace

void MeasureLists(const Effort& effort, Report& report) {
    const ListCase* worst = nullptr;
    double worstRatio = 0.0;
    std::string worstBasis;
    for (const ListCase& list : kCases) {
        Player player;
        RunScript(player, list.login);
        Side few{list.few, false};
        Side many{list.many, true};
        for (int turn = 0; turn < effort.listRounds * kTurnsPerRound; ++turn) {
            Scroll(player, list, few);
            Scroll(player, list, many);
        }
        const double ratio = many.frames.Median() / few.frames.Median();
        std::string basis = fmt::format("{}: {:.2f} ms with {} over {:.2f} ms with {}", list.name, many.frames.Median(),
                                        many.held, few.frames.Median(), few.held);
        fmt::print(stderr, "  {:<14} {:6.3f}  {}\n", list.name, ratio, basis);
        if (!worst || ratio > worstRatio) {
            worst = &list;
            worstRatio = ratio;
            worstBasis = std::move(basis);
        }
    }
    report.Add(Figure::kList, worstRatio, "the worst, " + worstBasis);
}

}  // namespace ff::bench
