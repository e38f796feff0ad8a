// The game's one door to its surroundings: the build's identity, the language and region, web pages, push messages,
// the offer wall, and the ways to restart and to quit.
#pragma once

#include "core/tables/Language.h"
#include "engine/scene/Members.h"

namespace ff {

class PlatformHelper final : public Single<PlatformHelper> {
public:
    enum class RealServerType {
        kAsia,
        kKorean,
        kGlobal,
        kKorean2,
        kIndonesia,
        kKorean3,
        kKorean4,
        kKorean5,
        kKorean6,
        kKorean7,
    };

    // The stored language, which may be a code that Language does not name. The first call ever stores a default.
    static Language GetGameLanguage();
    // Goes by the device's language, not the game's.
    static bool IsKoreaVersion();

    const std::string& GetVersion() const { return version; }
    // Whether the app is older than the oldest version allowed, and whether it is newer than the newest released.
    bool UpdateCheck() const;
    bool AlphaCheck() const;

    void SetRealServerType(RealServerType region) { _realServerType = region; }
    RealServerType GetRealServerType() const { return _realServerType; }

    // Only http and https addresses open. A page that cannot be opened is reported to the player.
    static void OpenPage(const std::string& url);
    static void OpenForum();
    void OpenGoogleUrl(const std::string& url) { OpenPage(url); }
    // The game's page in the store that this build came from.
    void OpenStorePage();

    void RegistPush();
    void GetAdvertID();
    void SetClipboardText(const std::string& text);
    CALLBACK(SetAdvertID, const std::string& id);
    CALLBACK(RegistPushKey, const std::string& key);
    CALLBACK(NativeLog, const std::string& line);

    void SetOfwUID(int64_t id);
    void ShowOfwAdList();

    // Quits after the exit advert.
    CALLBACK(CloseBanner);
    // Quits at once.
    CALLBACK(ApplicationQuit);
    // Destroys every object, this one too, and loads the entry scene, all inside the call.
    CALLBACK(RestartGame);

    std::string version;
    bool _isMovo = false;
    bool _isVarnoStore = false;
    std::string _apkSign;
    std::string _advertID;
    // The advert user id that the game server assigned.
    int64_t ADServerID = -1;

private:
    void OnCreated() override;
    void OnStarted() override;
    static void TellPageNotOpened();

    // For an outside service, which may answer after a restart.
    std::function<void(const std::string&)> Receiver(void (PlatformHelper::*method)(const std::string&));
    void OnPushToken(const std::string& token);

    RealServerType _realServerType = RealServerType::kKorean;
    std::string _pushToken;
};

inline constexpr std::string_view kEntryScene = "LoginScene";

}  // namespace ff
