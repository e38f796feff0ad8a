// The fixture for feature tests: a world with the sample content in English, the account, the inventory and the common
// dialogs, and a connection with no server behind it. The test plays the server:
//
//     screen->OnLockButtonClick();
//     EXPECT_EQ(LastSent<C2S_HeroLock>().slot, 3);
//     Reply(S2C_HeroLock{.result = true});
#pragma once

#include "engine/scene/Templates.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/CPacket.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {

class GameTest : public WorldTest {
protected:
    GameTest();

    // Makes the persistent objects. The constructor does this; call it again after destroying every object.
    void StartGame();

    // --- The server's side

    // Unasked, with no sequence number.
    template <Message M>
    void Push(const M& message) {
        Deliver(Encode(message), 0);
    }

    // Answers the queued request that is on the wire, and lets the queue move on to the next.
    template <Message M>
    void Reply(const M& message) {
        ReplyWith(Encode(message));
    }

    // Every message of that type sent so far, oldest first.
    template <Message M>
    std::vector<M> Sent() const {
        std::vector<M> messages;
        for (CPacket& packet : SentOfType(M::kType)) {
            messages.push_back(Decode<M>(packet));
        }
        return messages;
    }

    // Throws when there is none.
    template <Message M>
    M LastSent() const {
        const std::vector<M> messages = Sent<M>();
        return messages.at(messages.size() - 1);
    }

    void ForgetSent() { _sent.clear(); }

    // A hero with empty equipment slots.
    static CardInfo MakeHero(int slot, int heroID, int level = 1, int enchant = 0);
    // Pushes the decks and then the heroes. `positions` fills the deck table from its start; the rest stays empty.
    void GiveHeroes(std::vector<CardInfo> heroes, const std::vector<int16_t>& positions = {});

    // --- The player's side

    // Makes a layout below the UI root, and gives its component.
    template <class T>
    T& Open(std::string_view layoutName) {
        return *Handle<T>(InstantiateAs<T>(layoutName, Ui()));
    }

    Object* Ui() const { return _ui; }
    // Presses and releases over the middle of the shown object at that path, through the real hit testing.
    void Tap(std::string_view path);
    // The text of the shown label at that path.
    std::string TextOf(std::string_view path) const;

    // Empty while the message box is closed.
    static std::string BoxText();
    void TapOk() { Tap("MessageBoxUI/_okButton"); }
    void TapCancel() { Tap("MessageBoxUI/_cancelButton"); }

    // Adds the name to `heard` at each emission.
    template <class... Args>
    void Hear(Signal<Args...>& signal, std::string name) {
        signal.Connect(_connections, [this, name](Args...) { heard.push_back(name); });
    }

    std::vector<std::string> heard;

private:
    void Deliver(CPacket packet, int32_t sequenceNumber);
    void ReplyWith(CPacket packet);
    std::vector<CPacket> SentOfType(PacketType type) const;
    Object& Shown(std::string_view path) const;

    Handle<Object> _ui;
    std::vector<CPacket> _sent;
    int32_t _awaitedSequenceNumber = 0;
    Connections _connections;
};

}  // namespace ff
