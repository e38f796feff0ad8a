// Damaged frames for every reader. It earns its keep under the sanitizers.
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "net/protocol/FrameReader.h"
#include "net/protocol/Messages.h"

namespace ff {
namespace {

// Each message type gets this many damaged copies.
constexpr int kMutationsPerMessage = 100;

// Gives every field a value, so that texts and lists have something to damage.
struct Filler {
    // Being no template, this overload wins over the one below for an exact string. The trailing
    // pack takes whatever else a field's description passes, such as a length.
    void operator()(const char*, std::string& text, auto...) const { text = "a가😀"; }

    template <class T>
    void operator()(const char* name, T& field, auto...) const {
        // Records call back into this filler for their own fields, so nesting of any depth is
        // filled.
        if constexpr (Record<T>) {
            T::Fields(field, *this);
        } else if constexpr (WireNumber<T>) {
            field = T{1};
        } else {
            // Containers that can grow get three elements; fixed arrays keep their length. The
            // elements then go through the same overloads.
            if constexpr (requires { field.resize(0); }) {
                field.resize(3);
            }
            for (auto& element : field) {
                (*this)(name, element);
            }
        }
    }
};

struct Subject {
    CPacket valid;
    void (*read)(const CPacket&);
};

template <Message M>
Subject SubjectFor() {
    M message;
    M::Fields(message, Filler{});
    // The lambda captures nothing, so it becomes a plain function pointer, and readers of
    // different message types fit one Subject type.
    return {Encode(message), [](const CPacket& packet) { Decode<M>(packet); }};
}

std::vector<uint8_t> Mutate(std::span<const uint8_t> frame, Random& random) {
    std::vector<uint8_t> bytes(frame.begin(), frame.end());
    // About one frame in three is cut or lengthened, but never below the ten header bytes. The new
    // size is written into the header, so that the frame still counts as whole and reaches the
    // message's reader.
    if (random.Range(0, 3) == 0) {
        bytes.resize(random.Range(10, static_cast<int>(bytes.size()) + 20));
        wire::ToImage(static_cast<uint16_t>(bytes.size()), bytes.data());
    }
    // One to four bytes change, as the upper bound is excluded. They may fall in the header too,
    // so the stated size can become wrong again.
    for (int flips = random.Range(1, 5); flips > 0; --flips) {
        const uint8_t values[] = {0x00, 0xFF, 0xD8, static_cast<uint8_t>(random.Next())};
        bytes[random.Range(0, static_cast<int>(bytes.size()))] = values[random.Range(0, 4)];
    }
    return bytes;
}

TEST(Mutation, EveryReaderEndsInAValueOrAPacketError) {
    // The catalogue is included with MESSAGE defined to make one entry a message, so a new message
    // is tested without a change here.
    constexpr Subject (*kSubjects[])() = {
#define MESSAGE(number, Name, ...) &SubjectFor<Name>,
#include "net/protocol/catalogue/All.inc"
    };
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    Random random(26475);
    int read = 0;
    int refused = 0;
    for (const auto makeSubject : kSubjects) {
        const Subject subject = makeSubject();
        EXPECT_NO_THROW(subject.read(subject.valid)) << PacketName(subject.valid.getType());
        for (int round = 0; round < kMutationsPerMessage; ++round) {
            // A fresh reader each round, so that bytes left by one damaged frame cannot spoil the
            // next.
            FrameReader stream;
            stream.Append(Mutate(subject.valid.getBuffer(), random));
            try {
                // A frame that claims more bytes than it has yields no packet and counts neither
                // as read nor as refused. Any exception other than PacketError escapes and fails
                // the test.
                while (const std::optional<CPacket> packet = stream.Next()) {
                    subject.read(*packet);
                    ++read;
                }
            } catch (const PacketError&) {
                ++refused;
            }
        }
    }
    // Both outcomes must occur, or the damage was too heavy or too light to test anything.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace ff
