/*
 * Plays the server for feature tests. A listener on the traffic signal records each packet the
 * game sends and remembers the last sequence number that was not zero. A reply goes out under that
 * number through Deliver, which hands the game a packet rebuilt from bytes; a pushed message takes
 * the same way with number 0. For the player's side, Shown resolves a path among the objects that
 * are not hidden, and Tap and TextOf build on it.
 */
#include "tests/support/GameTest.h"

#include "core/account/UserInfo.h"
#include "core/data/XmlDataTable.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/display/LinkObjects.h"
#include "core/inventory/CardInven.h"
#include "core/inventory/SoulStoneInven.h"
#include "core/platform/PlatformHelper.h"
#include "core/resources/ResourceManager.h"
#include "core/text/PackagedTables.h"
#include "engine/platform/Input.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTree.h"
#include "net/Network.h"
#include "net/PacketManager.h"
#include "net/protocol/messages/Hero.h"

namespace ff {
namespace {

// A little longer than the request queue's polling interval.
constexpr float kQueuePollSeconds = 0.12f;

// The fold runs from left to right, so the components are added in the order of the template
// arguments, each to a new object.
template <class... Components>
void AddEachOnItsOwn() {
    (Object::Create("Manager").Add<Components>(), ...);
}

}  // namespace

GameTest::GameTest() {
    // Connected before StartGame, so that what the game sends while starting is recorded too.
    // StartGame does not connect again, so calling it twice still records each packet once.
    Service<NetworkTraffic>().sent.Connect(_connections, [this](const CPacket& packet) {
        _sent.push_back(packet);
        // A packet numbered 0 is recorded but leaves the awaited number alone, so it cannot
        // displace a queued request that still needs its reply.
        if (packet.GetSequenceNumber() != 0) {
            _awaitedSequenceNumber = packet.GetSequenceNumber();
        }
    });
    StartGame();
}

void GameTest::StartGame() {
    AddEachOnItsOwn<PlatformHelper, PacketManager, Network, ResourceManager, XmlDataTable, DataTables, LinkObjects,
                    UserInfo, SoulStoneInven>();
    ResourceManager::Instance->LoadLocalBundles();
    for (const std::string name : {"InGameSystemMessageTable", "PrologueTable"}) {
        const std::string document = PackagedAsset("XMLInPackage/" + name + ".xml").Read().value_or("");
        EXPECT_TRUE(XmlDataTable::InitializeTable(document, name));
    }
    world.RunPendingStarts();
    EXPECT_TRUE(XmlDataTable::LoadTableFromPC()) << "Is the content built?";

    _ui = &Object::Create("UI");
    _ui->KeepAcrossScenes();
    _ui->Add<UiRoot>();
    for (const char* layout : {"MessageBoxUI", "WaitUI", "ConnectUI"}) {
        // The paths that tests use begin with this name, as in TapOk's "MessageBoxUI/_okButton".
        Handle(Instantiate(layout, _ui))->SetName(layout);
    }
    // The first hero list would otherwise load the lobby.
    CardInven::Instance->_bFirstRecv = false;
}

void GameTest::Deliver(CPacket packet, int32_t sequenceNumber) {
    // The number and the size are set before the bytes are taken, as the game sees only the packet
    // made from those bytes.
    packet.SetSequenceNumber(sequenceNumber);
    packet.setSize();
    CPacket received;
    received.SetBuffer(packet.getBuffer(), 0, packet.getSize());
    world.RunPendingStarts();
    PacketManager::Instance->PushPacket(received);
}

void GameTest::ReplyWith(CPacket packet) {
    EXPECT_NE(_awaitedSequenceNumber, 0) << "No queued request is waiting for a reply";
    // The exchange zeroes the field before the reply is handled. With 7 awaited, Deliver gets 7
    // and the field holds 0; if the handling sends request 8 at once, the 8 stays, and the wait
    // below is skipped.
    Deliver(std::move(packet), std::exchange(_awaitedSequenceNumber, 0));
    if (_awaitedSequenceNumber == 0 && PacketManager::Instance && PacketManager::Instance->WaitingCount() > 0) {
        RunFor(kQueuePollSeconds);
    }
}

std::vector<CPacket> GameTest::SentOfType(PacketType type) const {
    std::vector<CPacket> packets;
    for (const CPacket& packet : _sent) {
        if (packet.getType() == type) {
            // Rebuilt from the bytes, so that decoding starts on a fresh packet and the same
            // record can be asked for repeatedly.
            packets.emplace_back().SetBuffer(packet.getBuffer(), 0, packet.getSize());
        }
    }
    return packets;
}

CardInfo GameTest::MakeHero(int slot, int heroID, int level, int enchant) {
    CardInfo hero;
    hero._slot = static_cast<int16_t>(slot);
    hero._baseUID = heroID;
    // Level and enchant are stored in a byte, so they range from 0 to 255; 256 would become 0.
    hero._level = static_cast<uint8_t>(level);
    hero._enchant = static_cast<uint8_t>(enchant);
    hero._weaponItemUID = hero._weapon2ItemUID = kEmptyEquipSlot;
    hero._armorItemUID = hero._armor2ItemUID = kEmptyEquipSlot;
    hero._accessoryUID = kEmptyEquipSlot;
    return hero;
}

void GameTest::GiveHeroes(std::vector<CardInfo> heroes, const std::vector<int16_t>& positions) {
    S2C_CardDeckInfo decks;
    // Filled first, then overwritten from the start: positions {4, 7} leave the third place and
    // those after it empty. The positions must fit in the table.
    std::ranges::fill(decks.deckInfo._card, CardInven::kEmptyPosition);
    std::ranges::copy(positions, std::begin(decks.deckInfo._card));
    Push(decks);
    Push(S2C_CardInvenInfo{.invenMaxSize = 50, .cardInfo = std::move(heroes)});
}

Object& GameTest::Shown(std::string_view path) const {
    Object* object = World::Current().Root().FindPath(path, Hidden::kSkipped);
    if (!object) {
        throw std::runtime_error("Nothing is shown at " + std::string(path));
    }
    return *object;
}

void GameTest::Tap(std::string_view path) {
    // Gives what the test has just opened or changed a frame before the path is looked up and the
    // point is measured.
    Step();
    const Object& target = Shown(path);
    const HitArea* area = target.Get<HitArea>();
    const Vec2 point = area ? Center(area->ScreenRect()) : ScreenPosition(target);
    Service<Input>().Push(PointerEvent{PointerEvent::Phase::kDown, point});
    Service<Input>().Push(PointerEvent{PointerEvent::Phase::kUp, point});
    Step();
}

std::string GameTest::TextOf(std::string_view path) const {
    return Handle(Shown(path).GetInChildren<Label>())->Text();
}

std::string GameTest::BoxText() {
    return MessageBoxUI::Instance->IsShown() ? MessageBoxUI::Instance->_message->Text() : "";
}

}  // namespace ff
