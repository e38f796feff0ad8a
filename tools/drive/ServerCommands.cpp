// The commands that make the stand-in server misbehave, or choose what it hands out.
#include <charconv>
#include <limits>

#include "server/Server.h"
#include "server/game/Request.h"
#include "server/game/Rewards.h"
#include "tools/drive/Commands.h"

namespace ff::drive {
namespace {

using server::Mishap;
using server::StartingAccount;

// Reads the rest of the line as pairs of a word and a number, in either order, and must therefore
// come last in a command. A field that the script leaves out keeps the value the mishap came with;
// of a word given twice, the last counts.
void Arrange(Player& player, Words& words, Mishap mishap) {
    while (!words.IsEmpty()) {
        int Mishap::*count = words.TakeChoice<int Mishap::*>({{"times", &Mishap::times}, {"after", &Mishap::after}});
        mishap.*count = words.TakeNumber<int>();
    }
    player.GetServer().Arrange(mishap);
}

void Delay(Player& player, Words& words) {
    const PacketType request = words.TakeMessage();
    // The braces are worked out before Arrange starts its loop, so the seconds are taken ahead of
    // the optional pairs: in "server delay REQUEST 2.5 after 1", 2.5 goes to seconds and 1 to
    // after.
    Arrange(player, words, {.kind = Mishap::kDelay, .request = request, .seconds = words.TakeNumber<double>()});
}

void Drop(Player& player, Words& words) {
    const Mishap::Kind kind = words.TakeIf("reply") ? Mishap::kDropReply : Mishap::kDropRequest;
    Arrange(player, words, {kind, words.TakeMessage()});
}

void Refuse(Player& player, Words& words) {
    const PacketType request = words.TakeMessage();
    Arrange(player, words, {.kind = Mishap::kRefuse, .request = request, .result = words.TakeNumber<int16_t>()});
}

// Alone on the line it disconnects at once. With a request it only arranges a mishap, of the kind
// kDisconnect unless "before" or "midway" picks another.
void Disconnect(Player& player, Words& words) {
    if (words.IsEmpty()) {
        player.GetServer().Disconnect();
        return;
    }
    Mishap::Kind kind = Mishap::kDisconnect;
    if (words.TakeIf("before")) {
        kind = Mishap::kCutRequest;
    } else if (words.TakeIf("midway")) {
        kind = Mishap::kCutReply;
    }
    Arrange(player, words, {kind, words.TakeMessage()});
}

// Takes the digits two at a time: "0aff" writes 10, then 255. A bad pair throws after the pairs
// before it were written, but Push's packet is local and goes with the exception, unsent.
void WriteHex(CPacket& packet, Words& words) {
    const std::string hex = words.Take();
    for (size_t i = 0; i < hex.size(); i += 2) {
        uint8_t byte = 0;
        const char* end = hex.data() + std::min(i + 2, hex.size());
        // from_chars reports no error for "4g", since it reads the 4 and stops, so the test is
        // that both characters were used up. An odd digit at the end fails alike: in "abc" the
        // second turn can read only "c".
        if (std::from_chars(&hex[i], end, byte, 16).ptr != &hex[i] + 2) {
            throw Failure("\"{}\" is not whole bytes in hex", hex);
        }
        packet.write(byte);
    }
}

template <class Number>
void WriteNumber(CPacket& packet, Words& words) {
    packet.write(words.TakeNumber<Number>());
}

void Push(Player& player, Words& words) {
    CPacket packet;
    packet.setType(words.TakeMessage());
    while (!words.IsEmpty()) {
        // Yields a function and not a value, so that the next word is read by the writer for its
        // own kind.
        const auto write = words.TakeChoice<void (*)(CPacket&, Words&)>({
            {"byte", &WriteNumber<uint8_t>},
            {"short", &WriteNumber<int16_t>},
            {"int", &WriteNumber<int32_t>},
            {"long", &WriteNumber<int64_t>},
            {"text", [](CPacket& into, Words& from) { into.write(std::string_view(from.Take())); }},
            {"hex", &WriteHex},
        });
        write(packet, words);
    }
    // Comes after the loop, since the packet's length is settled only when the last field is
    // written.
    packet.setSize();
    player.GetServer().Push(packet);
}

void ChooseAccounts(Player& player, Words& words) {
    std::vector<StartingAccount> accounts;
    // Tests after the first word, so the server is not handed an empty list. Order and repeats are
    // kept.
    do {
        // The words do not follow the enumerators: "new" is kPastTutorial, while kNewPlayer goes
        // by "tutorial".
        accounts.push_back(words.TakeChoice<StartingAccount>({{"new", StartingAccount::kPastTutorial},
                                                              {"tutorial", StartingAccount::kNewPlayer},
                                                              {"veteran", StartingAccount::kVeteran}}));
    } while (!words.IsEmpty());
    player.GetServer().SetStartingAccounts(std::move(accounts));
}

// Callers read their words first and capture them by value, so a malformed number stops the
// command before the account is touched. An edit may itself throw, as the one in SetHeroesOfAKind
// does.
void EditAccount(Player& player, const std::function<void(server::Request&)>& edit) {
    if (!player.GetServer().EditAccount(edit)) {
        throw Failure("nobody is logged in");
    }
}

void SetStamina(Player& player, Words& words) {
    const auto count = words.TakeNumber<int32_t>();
    EditAccount(player, [count](server::Request& request) { request.account.energy.pp.count = count; });
}

// The keys of the tower or the mine; the server's own rules charge them again from there.
void SetKeys(Player& player, Words& words) {
    // A pointer to the member, because the account is at hand only inside the edit.
    const auto pool = words.TakeChoice<server::Pool server::Energy::*>(
        {{"tower", &server::Energy::towerKeys}, {"mining", &server::Energy::miningKeys}});
    const auto count = words.TakeNumber<int32_t>();
    EditAccount(player, [pool, count](server::Request& request) { (request.account.energy.*pool).count = count; });
}

void SetGold(Player& player, Words& words) {
    const auto gold = words.TakeNumber<int64_t>();
    EditAccount(player, [gold](server::Request& request) { request.account.wallet.gold = gold; });
}

void SetRubies(Player& player, Words& words) {
    const auto rubies = words.TakeNumber<int64_t>();
    EditAccount(player, [rubies](server::Request& request) { request.account.wallet.ruby = rubies; });
}

// Adds heroes of every grade until there are that many, and the room for them.
void FillHeroBox(Player& player, Words& words) {
    const auto count = words.TakeNumber<int16_t>();
    EditAccount(player, [count](server::Request& request) {
        server::Account& account = request.account;
        // Only raised, so a box with more room than the count keeps it. Likewise an account with
        // more heroes than asked for loses none, as the loop then does not run.
        account.heroCapacity = std::max(account.heroCapacity, count);
        while (std::ssize(account.heroes) < count) {
            const int grade = request.random.Range(1, CardInfoEnum::eMaxGrade + 1);
            account.AddHero(server::RandomHero(request, grade).ID);
        }
    });
}

// What a hero of the kind is given by "server hero": its level, enhancement and transcendences.
struct HeroState {
    uint8_t level = 1;
    uint8_t enchant = 0;
    uint8_t beyond = 0;
};

// Takes words to the end of the line, so the ID and the count must be read before it. "level 30
// beyond 2" gives level 30, enchant 0 and beyond 2.
HeroState TakeHeroState(Words& words) {
    HeroState state;
    while (!words.IsEmpty()) {
        uint8_t HeroState::*field = words.TakeChoice<uint8_t HeroState::*>(
            {{"level", &HeroState::level}, {"enchant", &HeroState::enchant}, {"beyond", &HeroState::beyond}});
        state.*field = words.TakeNumber<uint8_t>();
    }
    return state;
}

// Makes the heroes of one kind outside the teams exactly that many, all alike and fresh, with the room for them: the
// others of the kind go, but those in a team stay as they are. A growth step uses up or changes heroes, so a script
// that gives them again before each try can repeat it through the server's own rules.
void SetHeroesOfAKind(Player& player, Words& words) {
    const auto heroID = words.TakeNumber<int32_t>();
    // The count may be left out, so the next word is looked at first: after the ID, "level 5"
    // makes one hero and "3 level 5" three. A count of 0 removes without adding.
    const int count = words.NextIsNumber<int16_t>() ? words.TakeNumber<int16_t>() : 1;
    // Below 0 the loop that adds would do nothing, yet the others would still be removed.
    if (count < 0) {
        throw Failure("a count of heroes cannot be below 0");
    }
    const HeroState state = TakeHeroState(words);
    EditAccount(player, [heroID, count, state](server::Request& request) {
        // Checked ahead of the removals, so an unknown id leaves the heroes as they were.
        if (!request.tables.Find<Hero>(heroID)) {
            throw Failure("no hero has the id {}", heroID);
        }
        server::Account& account = request.account;
        // Slots are gathered first and removed in a second loop, because RemoveHero alters the
        // list that the first one runs through.
        std::vector<int16_t> others;
        for (const CardInfo& hero : account.heroes) {
            if (hero._baseUID == heroID && !account.IsInAnyDeck(hero._slot)) {
                others.push_back(hero._slot);
            }
        }
        for (const int16_t slot : others) {
            account.RemoveHero(slot);
        }
        // Counted after the removals: with 50 heroes, 3 of them removed and 5 asked for, it is 47
        // + 5 = 52, and a lower capacity rises to that.
        const ptrdiff_t wanted = std::ssize(account.heroes) + count;
        account.heroCapacity = static_cast<int16_t>(std::max<ptrdiff_t>(account.heroCapacity, wanted));
        for (int made = 0; made < count; ++made) {
            CardInfo& hero = account.AddHero(heroID);
            hero._level = state.level;
            hero._enchant = state.enchant;
            hero._beyond = state.beyond;
        }
    });
}

// Room in the hero or the item box for that many more than it holds now; a box that has the room already stays.
void MakeRoom(Player& player, Words& words) {
    const bool heroes = words.TakeChoice<bool>({{"heroes", true}, {"items", false}});
    const auto count = words.TakeNumber<int16_t>();
    EditAccount(player, [heroes, count](server::Request& request) {
        server::Account& account = request.account;
        int16_t& capacity = heroes ? account.heroCapacity : account.itemCapacity;
        const auto held = heroes ? std::ssize(account.heroes) : std::ssize(account.items);
        // Capped at 32767, as the sum could otherwise pass what int16_t holds. With 40 held and 10
        // asked for, a capacity of 45 becomes 50 and one of 60 stays.
        const ptrdiff_t wanted = std::min<ptrdiff_t>(held + count, std::numeric_limits<int16_t>::max());
        capacity = static_cast<int16_t>(std::max<ptrdiff_t>(capacity, wanted));
    });
}

// The last adventure stage cleared, so that the stages after it give their first clear again.
void SetClearedStage(Player& player, Words& words) {
    const auto stage = words.TakeNumber<int16_t>();
    EditAccount(player, [stage](server::Request& request) { request.account.progress.clearedStage = stage; });
}

void AddExp(Player& player, Words& words) {
    const auto exp = words.TakeNumber<int32_t>();
    // Adds through a server function, where SetGold and its like overwrite a field.
    EditAccount(player, [exp](server::Request& request) { server::AddAccountExp(request, exp); });
}

void FailDownloads(Player& player, Words& words) {
    // Taken in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and "times" must be looked for after the path.
    std::string pathPart = words.Take();
    player.GetServer().FailDownloads(std::move(pathPart), words.TakeIf("times") ? words.TakeNumber<int>() : 1);
}

void SetConfigValue(Player& player, Words& words) {
    // The key has to be off the line before TakeRest takes what remains as the value.
    std::string key = words.Take();
    player.GetServer().SetConfigValue(std::move(key), words.TakeRest());
}

// Registering is a side effect of initialising this constant, which nothing reads, hence
// maybe_unused.
[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"server delay", "REQUEST SECONDS [after N] [times N]", &Delay},
    {"server drop", "[reply] REQUEST [after N] [times N]", &Drop},
    {"server refuse", "REQUEST RESULT [after N] [times N]", &Refuse},
    {"server disconnect", "[[before|midway] REQUEST [after N] [times N]]", &Disconnect},
    {"server trickle", "on|off",
     [](Player& player, Words& words) {
         player.GetServer().SetTrickling(words.TakeChoice<bool>({{"on", true}, {"off", false}}));
     }},
    {"server push", "MESSAGE [byte|short|int|long|text|hex VALUE]...", &Push},
    {"server account", "new|tutorial|veteran...", &ChooseAccounts},
    {"server stamina", "COUNT", &SetStamina},
    {"server keys", "tower|mining COUNT", &SetKeys},
    {"server gold", "AMOUNT", &SetGold},
    {"server rubies", "AMOUNT", &SetRubies},
    {"server heroes", "COUNT", &FillHeroBox},
    {"server hero", "ID [COUNT] [level N] [enchant N] [beyond N]", &SetHeroesOfAKind},
    {"server room", "heroes|items COUNT", &MakeRoom},
    {"server exp", "AMOUNT", &AddExp},
    {"server cleared", "STAGE", &SetClearedStage},
    {"server down", "", [](Player& player, Words&) { player.GetServer().SetReachable(false); }},
    {"server up", "", [](Player& player, Words&) { player.GetServer().SetReachable(true); }},
    {"server fail-download", "PATH_PART [times N]", &FailDownloads},
    {"server config", "KEY VALUE", &SetConfigValue},
});

}  // namespace
}  // namespace ff::drive
