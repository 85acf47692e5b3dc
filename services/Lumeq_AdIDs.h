#pragma once

#include <string>
#include <vector>

// Process-wide ad switches. No instances are made; the ad wrapper reads the first five. The rest keep their
// defaults for the ad settings screen that once used them. Names and spellings fixed by design.
class Lumeq_AdIDs final {
public:
    // Read by the ad wrapper.
    static inline bool IfUseSmallBanner = true;  // small and second banner
    static inline bool IfUseMRec = true;
    static inline bool IfUseInetstitial = true;
    static inline bool UseCrossPermotion = true;
    static inline bool ifAppOpen = true;

    // Read by nothing.
    static inline bool Check_Banner = true;
    static inline bool Check_FullScreen = true;
    static inline bool Check_Native = true;
    static inline bool Check_Analytics = false;
    static inline bool checkAdIcon = false;
    static inline bool icon_firstload = false;
    static inline bool fullinters_firstload = false;
    static inline bool icon_iterate = false;
    static inline bool fullinters_iterate = false;
    static inline bool is_ParsingDone = false;
    static inline bool fromBrickle = false;
    static inline bool IfUseInterbeforegameplay = true;
    static inline bool IfUseInterinsidegameplay = true;
    static inline bool IfUseMRecbeforegameplay = true;
    static inline bool IfUseMRecinsidegameplay = true;
    static inline bool IfMRecUseNewRequest = true;
    static inline bool CanUseCPonfailedtoloadInter = true;
    static inline bool CanUseCPonfailedtoloadMRec = true;
    static inline bool CanUseCPonfailedtoloadBanner = true;
    static inline bool ifUseStaticInterstitial = true;
    static inline bool UseCPIcon = true;
    static inline std::vector<std::string> Iconlist;
    static inline std::vector<std::string> FullInst_list;
    static inline std::string icon_linkKey;
    static inline std::string fullinters_linkKey;
};
