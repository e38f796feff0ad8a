/*
 * Turns a hero's grade, class or number of owned stages, or an item's stat, into the tags,
 * colours, sprite names and words that the screens show. The grade functions all go through
 * LookOf, so they share one table and one fallback. The other lookups stand alone and keep no
 * state.
 */
#include "core/util/CardLook.h"

#include "core/text/Texts.h"

namespace ff {
namespace {

// One row per grade, found by position. The colour is not derived from the tags: grade 3 has the
// name tag "[6799FF]" beside a plain 0, 0.32, 1, so each must be changed by itself.
struct GradeLook {
    const char* nameTag;
    const char* titleTag;
    Color color;
    const char* frame;
    const char* stars;
};

// The first entry serves every grade outside 1 to 6.
constexpr GradeLook kGradeLooks[] = {
    {"[eeeeee]", "[FFFFFF]", {1.0f, 1.0f, 1.0f}, "CARD-OUT-LINE-GRAY", "CARD-STAR_01"},
    {"[eeeeee]", "[aaaaaa]", {1.0f, 1.0f, 1.0f}, "CARD-OUT-LINE-GRAY", "CARD-STAR_01"},
    {"[ABF200]", "[9FC93C]", {0.67f, 0.95f, 0.0f}, "CARD-OUT-LINE-GREEN", "CARD-STAR_02"},
    {"[6799FF]", "[4374D9]", {0.0f, 0.32f, 1.0f}, "CARD-OUT-LINE-BLUE", "CARD-STAR_03"},
    {"[FF5E00]", "[FF5E5E]", {1.0f, 0.36f, 0.0f}, "CARD-OUT-LINE-YELLOW", "CARD-STAR_04"},
    {"[FF0000]", "[CC3D3D]", {1.0f, 0.0f, 0.0f}, "CARD-OUT-LINE-RED", "CARD-STAR_05"},
    {"[A566FF]", "[8041D9]", {0.37f, 0.0f, 1.0f}, "CARD-OUT-LINE-PURPLE", "CARD-STAR_06"},
};

// Both ends belong to the range: 3 stages still give "[ABF200]" and 4 give "[0054FF]".
struct CountColor {
    int first;
    int last;
    const char* tag;
};

constexpr CountColor kOwnerColors[] = {
    {1, 3, "[ABF200]"}, {4, 6, "[0054FF]"}, {7, 8, "[FF5E00]"}, {10, 14, "[FF0000]"}, {15, 19, "[5F00FF]"},
};

const GradeLook& LookOf(int grade) {
    // The cast turns a negative grade into a huge number, so one comparison catches both sides: -1
    // and 7 each read entry 0.
    return kGradeLooks[static_cast<size_t>(grade) < std::size(kGradeLooks) ? grade : 0];
}

}  // namespace

std::string CardColor::GetCardColor(int grade) {
    return LookOf(grade).nameTag;
}

std::string CardColor::GetNameTitleColor(int grade) {
    return LookOf(grade).titleTag;
}

Color CardColor::GetCardColorRGBA(int grade) {
    return LookOf(grade).color;
}

std::string CardColor::GetDMNameColor(int count) {
    for (const CountColor& range : kOwnerColors) {
        if (count >= range.first && count <= range.last) {
            return range.tag;
        }
    }
    return "[E8D9FF]";
}

std::string CardString::GetCardBG(int grade) {
    return LookOf(grade).frame;
}

std::string CardString::GetCardStar(int grade) {
    return LookOf(grade).stars;
}

std::string CardString::GetTypeIcon(CardType type) {
    switch (type) {
        case CardType::eCT_Tanker:
            return "CARD-OUT-LINE-MARK-02";
        case CardType::eCT_Support:
            return "CARD-OUT-LINE-MARK-03";
        case CardType::eCT_Versatile:
            return "CARD-OUT-LINE-MARK-04";
        // A class without a case of its own also gets the first mark.
        default:
            return "CARD-OUT-LINE-MARK-01";
    }
}

std::string StringUtil::GetItemSubTypeString(ItemSubType subType) {
    // The enumerator's name is the text key, so renaming one needs a text under the new name.
    return subType == ItemSubType::eIST_None ? "" : Format(GameText(EnumName(subType)));
}

}  // namespace ff
