/*
 * Checks the platform and asset layers against real files, sockets and the system allocator.
 * Platform gives each test a fresh temporary folder and opens the bundle cache inside it, so no
 * state carries over. Downloads drives one whole fetch through Io, while OneAnswer plays the web
 * server on a loopback port and serves a single request. The cache tests rely on that: once the
 * one answer is spent, a further success can only come from the cache. Expected complaints are
 * collected with TakeErrors and matched exactly.
 */
#include <malloc.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>
#include <thread>

#include "engine/assets/AssetIndex.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleDownload.h"
#include "engine/assets/FolderSource.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/DesktopServices.h"
#include "engine/platform/Device.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/Io.h"
#include "engine/platform/Settings.h"
#include "tests/support/engine/MemorySource.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

using namespace std::literals;
using asio::ip::tcp;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds "Tables/Hero.xml", which says "<Heroes/>" and is not compressed.
std::string SmallZip() {
    return *FromBase64(
        "UEsDBBQAAAAAAAAAIQDaJUDZCQAAAAkAAAAPAAAAVGFibGVzL0hlcm8ueG1sPEhlcm9lcy8+UEsBAhQDFAAAAAAAAAAhANol"
        "QNkJAAAACQAAAA8AAAAAAAAAAAAAAIABAAAAAFRhYmxlcy9IZXJvLnhtbFBLBQYAAAAAAQABAD0AAAA2AAAAAAA=");
}

// The same with a changed byte in the entry, which only its checksum shows.
std::string ZipWithADamagedEntry() {
    std::string zip = SmallZip();
    // The entry is stored uncompressed, so its text can be found in the archive as it stands. One
    // byte replaces another, so the sizes and offsets in the archive still fit.
    zip[zip.find("<Heroes")] = '?';
    return zip;
}

// Answers one request with these bytes, and hangs up.
class OneAnswer {
public:
    // The thread uses the acceptor, which is ready by then because _thread is the last member. For
    // the same reason it goes first: the jthread joins before the acceptor and its context are
    // destroyed. The thread waits in accept until a client connects, so a server that is never
    // asked would block its own destructor.
    explicit OneAnswer(std::string answer)
        : _thread([this, answer] {
              tcp::socket client = _acceptor.accept();
              std::string request;
              asio::read_until(client, asio::dynamic_buffer(request), "\r\n\r\n");
              asio::write(client, asio::buffer(answer));
          }) {}

    const std::string& Address() const { return _address; }

private:
    asio::io_context _context;
    // Port 0 lets the system choose a free port. The address below reads back the chosen one, so
    // it must be declared after the acceptor.
    tcp::acceptor _acceptor{_context, {asio::ip::address_v4::loopback(), 0}};
    std::string _address = fmt::format("http://127.0.0.1:{}/heroes.zip", _acceptor.local_endpoint().port());
    std::jthread _thread;
};

// With missingBytes above zero the header promises more than is sent. A body of 100 bytes with 1
// missing is announced as 101, and the connection closes one byte early.
std::string Response(std::string_view status, std::string_view body, size_t missingBytes = 0) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size() + missingBytes, body);
}

class Platform : public WorldTest {
protected:
    Platform() { Service<BundleCache>().Open(folder.Path() / "cache"); }

    // Returns whether a bundle came out. On the way it checks that the download is over once Io
    // has settled, and that there is an error text exactly when there is no result.
    static bool Downloads(const std::string& address, int version) {
        BundleDownload download(address, version);
        EXPECT_TRUE(Service<Io>().Settle(10s));
        EXPECT_TRUE(download.Poll());
        EXPECT_EQ(download.Error().empty(), download.Result() != nullptr);
        return download.Result() != nullptr;
    }

    TemporaryFolder folder;
};

TEST_F(Platform, SettingsOutliveTheRunUnderAnyKey) {
    // The suffix s keeps the zero byte at the end as part of the key; a plain C string would stop
    // before it.
    const std::string key = "../\"한=\n\0"s;
    Settings first;
    first.Open(folder.Path() / "new/settings.json");
    first.SetString(key, "7");
    // SaveInt writes out everything set so far, so the string above reaches the file too. The
    // SetInt after it changes memory only, which is why the second Settings must not see
    // "unsaved". The empty key is an ordinary key here.
    first.SaveInt("", -3);
    first.SetInt("unsaved", 1);

    Settings second;
    second.Open(folder.Path() / "new/settings.json");
    EXPECT_EQ(second.GetString(key), "7");
    // The value was stored as a string, and GetInt does not convert it: it gives the default 5,
    // not 7.
    EXPECT_EQ(second.GetInt(key, 5), 5);
    EXPECT_EQ(second.GetInt(""), -3);
    EXPECT_FALSE(second.Has("unsaved"));
}

TEST_F(Platform, SettingsAndTheDeviceIdAreForTheirOwnerAlone) {
    const auto modeOf = [](const std::filesystem::path& file) {
        // Zeroed first, so a failing stat yields mode 0 and the comparison with 0600 fails.
        struct stat status {};
        stat(file.c_str(), &status);
        return status.st_mode & 0777;
    };
    const auto file = folder.Path() / "settings.json";
    ReplaceFile(file, "{}");
    // A leftover draft beside the file carries this thread's id, and saving has to succeed in
    // spite of it.
    ReplaceFile(folder.Path() / fmt::format("settings.json.draft-{}", gettid()), "left by a crash");
    // Opened up to other readers beforehand, so that 0600 at the end can only come from Settings.
    chmod(file.c_str(), 0644);
    Settings settings;
    settings.Open(file);
    settings.SaveInt("BGM", 1);
    EXPECT_EQ(modeOf(file), 0600u);

    Device::Detect(folder.Path());
    EXPECT_EQ(modeOf(folder.Path() / "device-id"), 0600u);
}

TEST_F(Platform, DamagedSettingsAreNamedAndCountAsEmpty) {
    // In turn an empty file, a cut-off one, one whose top level is no object, and one whose value
    // has the wrong type. The default 1 differs from the 0 in the cut-off text, so a half-read
    // value would show. Each file must cause exactly one error.
    for (const char* damaged : {"", "{\"BGM\": 0", "[0]", "{\"BGM\": [0]}"}) {
        ReplaceFile(folder.Path() / "settings.json", damaged);
        Settings settings;
        settings.Open(folder.Path() / "settings.json");
        EXPECT_EQ(settings.GetInt("BGM", 1), 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("settings.json"))) << damaged;
    }
}

TEST_F(Platform, AFileIsNeverSeenHalfWritten) {
    const auto file = folder.Path() / "file";
    // At 256 KB apiece, a version takes long enough to write that a reader could catch it in the
    // middle if it were written in place.
    const std::string versions[] = {std::string(1 << 18, 'a'), std::string(1 << 18, 'b')};
    ReplaceFile(file, versions[0]);
    // Declared after the file path and the versions it uses, so it is stopped and joined before
    // they go, also when the ASSERT below leaves the test early.
    std::jthread writer([&](std::stop_token stop) {
        for (int round = 0; !stop.stop_requested(); ++round) {
            ReplaceFile(file, versions[round % 2]);
        }
    });
    for (int round = 0; round < 200; ++round) {
        // An empty optional equals neither version, so a moment in which the file is missing fails
        // the test as well.
        const std::optional<std::string> seen = ReadFile(file);
        ASSERT_TRUE(seen == versions[0] || seen == versions[1]);
    }
}

TEST_F(Platform, TheDeviceKeepsItsId) {
    const std::string id = Device::Detect(folder.Path()).uniqueId;
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Device::Detect(folder.Path()).uniqueId, id);
    EXPECT_NE(Device::Detect(folder.Path() / "other").uniqueId, id);
}

TEST_F(Platform, NoPathLeadsOutOfAFolderSource) {
    ReplaceFile(folder.Path() / "secret", "secret");
    ReplaceFile(folder.Path() / "package/art/a.svg", "a");
    // "artists" begins with "art", so listing "art" must compare whole folder names and not just
    // leading letters.
    ReplaceFile(folder.Path() / "package/artists/b.svg", "b");
    const auto source = std::make_shared<FolderSource>(folder.Path() / "package");
    const Asset file{source, "art/a.svg"};

    EXPECT_THAT(source->List("art"), ElementsAre("art/a.svg"));
    // Resolve starts from the asset's own folder: "art/" with "../artists/b.svg" becomes
    // "artists/b.svg", still inside the package. The next one climbs twice and would leave it.
    EXPECT_EQ(file.Resolve("../artists/b.svg").Read(), "b");
    EXPECT_FALSE(file.Resolve("../../secret"));
    EXPECT_FALSE(source->Read((folder.Path() / "secret").string()));
}

TEST_F(Platform, ABundleFindsAssetsByLastNameAndReportsDamage) {
    constexpr std::string_view kXml[] = {".xml"};
    constexpr std::string_view kWav[] = {".wav"};
    const AssetIndex index(OpenBundle("tables", SmallZip()));
    // The lookup ignores the folder, the extension and the case of the name; the list of
    // extensions then decides what counts as a match.
    EXPECT_EQ(index.FindByName("HERO", kXml).Read(), "<Heroes/>");
    EXPECT_FALSE(index.FindByName("hero", kWav));

    // Opening does not check the contents, so the damaged bundle opens and only reading the entry
    // fails.
    EXPECT_FALSE(OpenBundle("flipped", ZipWithADamagedEntry())->Read("Tables/Hero.xml"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("flipped")));
    // A ZIP file is found through the record at its end, so every shortened copy, from 0 bytes to
    // all but one, must be refused.
    for (size_t size = 0; size < SmallZip().size(); ++size) {
        EXPECT_FALSE(OpenBundle("short", SmallZip().substr(0, size)));
    }
}

TEST_F(Platform, TheCacheAnswersOnlyForTheVersionThatItHolds) {
    std::string address;
    {
        const OneAnswer server(Response("200 OK", SmallZip()));
        address = server.Address();
        EXPECT_TRUE(Downloads(address, 3));
    }
    EXPECT_TRUE(Downloads(address, 3));
    EXPECT_FALSE(Downloads(address, 4));
    Service<BundleCache>().Clear();
    EXPECT_FALSE(Downloads(address, 3));
}

TEST_F(Platform, ABadDownloadFailsAndIsNotCached) {
    // Three ways to fail: a good bundle under an error status, a good status with a web page for a
    // body, and a bundle that ends one byte before its announced length.
    for (const std::string& response : {Response("404 Not Found", SmallZip()),
                                        Response("200 OK", "<html>Log in</html>"), Response("200 OK", SmallZip(), 1)}) {
        const OneAnswer server(response);
        EXPECT_FALSE(Downloads(server.Address(), 1));
        EXPECT_FALSE(Service<BundleCache>().Load(server.Address(), 1));
    }
}

TEST_F(Platform, ADamagedCacheFileIsDownloadedAgain) {
    const OneAnswer server(Response("200 OK", SmallZip()));
    // The broken copy sits under the very address and version asked for next, so it is met before
    // the server is. The fresh download must then take its place.
    Service<BundleCache>().Store(server.Address(), 1, "damaged");
    EXPECT_TRUE(Downloads(server.Address(), 1));
    EXPECT_EQ(Service<BundleCache>().Load(server.Address(), 1), SmallZip());
}

TEST_F(Platform, ABundleWithADamagedEntryIsNeitherKeptNorUsedFromTheCache) {
    {
        const OneAnswer server(Response("200 OK", ZipWithADamagedEntry()));
        EXPECT_FALSE(Downloads(server.Address(), 1));
        EXPECT_FALSE(Service<BundleCache>().Load(server.Address(), 1));
    }
    const OneAnswer server(Response("200 OK", SmallZip()));
    Service<BundleCache>().Store(server.Address(), 1, ZipWithADamagedEntry());
    EXPECT_TRUE(Downloads(server.Address(), 1));
    EXPECT_EQ(Service<BundleCache>().Load(server.Address(), 1), SmallZip());
    // One error comes from the damaged download and one from the damaged cached copy. Both name
    // the entry, so entries are checked before a bundle is accepted, unlike with OpenBundle alone.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tables/Hero.xml"), HasSubstr("Tables/Hero.xml")));
}

TEST_F(Platform, OnlyWebAddressesAreFetchedOrOpened) {
    ReplaceFile(folder.Path() / "local.zip", SmallZip());
    // The file exists and is a good bundle, so the failure can only be due to the kind of address.
    EXPECT_FALSE(Downloads("file://" + (folder.Path() / "local.zip").string(), 1));

    std::vector<std::string> opened;
    const auto browser = [&](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    OutsideServices services;
    UseDesktopServices(services, {.openBrowser = browser});
    // Only the last address passes: the scheme may be in capitals, and the rest must reach the
    // browser unchanged, with "$(b)" as plain text.
    for (const char* address : {"", "file:///etc/passwd", "--help", "http://a b", "HTTPS://example.org/?a=$(b)"}) {
        services.host->OpenPage(address);
    }
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.org/?a=$(b)"));
}

TEST_F(Platform, FreedMemoryIsReturnedOnceForEachQuarterMegabyteFreedSinceTheLastTime) {
    constexpr size_t kKilobyte = size_t{1} << 10;
    struct Look {
        size_t freeKilobytes;
        bool returns;
    };
    // What has been returned still counts as free, so it must not be returned again at every look; what is taken
    // again and freed anew counts once more.
    constexpr Look kLooks[] = {
        {192, false}, {256, false}, {320, true},  {320, false}, {512, false},
        {640, true},  {640, false}, {128, false}, {384, false}, {448, true},
    };
    // The looks share one object, as each answer depends on those before. At 320 the answer is yes
    // and counting restarts there: 512 is only 192 more, 640 is 320 more. At 128 the mark drops to
    // 128, so 384 is exactly 256 more and not yet enough, while 448 is.
    FreedMemory freed;
    for (const Look& look : kLooks) {
        EXPECT_EQ(freed.IsWorthReturning(look.freeKilobytes * kKilobyte), look.returns)
            << look.freeKilobytes << " kB free";
    }
}

TEST_F(Platform, APictureSizedBlockIsMappedApartEvenAfterALargerOneWasFreed) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
    constexpr size_t kMegabyte = size_t{1} << 20;
    // No method of it is called: constructing it must be enough to hold the limit, so it has to
    // come before the first malloc.
    const FreedMemory freed;
    // Freeing a mapped block of 16 MB would otherwise take the allocator's limit up to 16 MB. Held in volatile
    // pointers, the blocks cannot be optimised away.
    void* volatile page = std::malloc(16 * kMegabyte);
    std::free(page);
    // The bytes that glibc currently holds in separately mapped blocks.
    const size_t mappedBefore = mallinfo2().hblkhd;
    // A pop-up's backdrop with its border, which is just under 2 MB.
    constexpr size_t kBackdropBytes = size_t{947} * 534 * 4;
    void* volatile picture = std::malloc(kBackdropBytes);
    // At least, not exactly, because a mapping also holds the allocator's header and is rounded up
    // to whole pages.
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + kBackdropBytes);
    std::free(picture);
}

TEST_F(Platform, ASoundLastsAsLongAsItsClipWithNoDevice) {
    // Half a second of 8-bit mono at 8000 Hz.
    const auto sounds = std::make_shared<MemorySource>();
    // The header contains zero bytes, so it needs the suffix s to be kept whole.
    sounds->files["beep.wav"] =
        "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s +
        std::string(4000, '\x80');
    sounds->files["damaged.wav"] = "RIFF";
    AudioSource& source = Object::Create("Beep").Add<AudioSource>();
    source.SetClip({sounds, "beep.wav"});

    source.Play();
    // 4000 samples at 8000 a second last 0.5 s, so the sound still plays at 0.45 s and is over at
    // 0.55 s.
    RunFor(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetClip({sounds, "damaged.wav"});
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged.wav")));
}

}  // namespace
}  // namespace ff
