/*
 * Turns numbered texts of the loaded language into screen captions, stored in
 * sw::configState().ScreenTexts under "Screen" for a window caption or "Screen.Control" for a
 * control. ApplyLanguage writes, in order, the design captions, the kFirst rows, the MainMenu and
 * Scene window captions, the drunk phrases and the kSecond rows; a later write to a key replaces
 * the earlier one. Caption reads a stored text back when a screen is built. Every text goes
 * through sw::Text, so the language file must already be read.
 */
#include "data/SetLanguage.h"

#include "platform/Numbers.h"
#include "state/ConfigState.h"

namespace SetLanguage {
namespace {

// One table row: text number `text` goes under the key built from screen and control, turned to
// lower case first when `lower` is set.
struct Assignment {
    const char* screen;
    const char* control;  // "" for the window caption
    int text;
    bool lower;
};

// Captions set at start-up, screen by screen, in the order they are applied.
constexpr Assignment kFirst[] = {
    {"Shop", "Label8", 38, true}, {"Shop", "Label9", 99, true}, {"Shop", "Label10", 100, true},
    {"Shop", "Label11", 101, true},
    {"Inventar", "", 39, false}, {"Inventar", "Label1", 15, false}, {"Inventar", "Label7", 41, false},
    {"Inventar", "Label11", 6, false}, {"Inventar", "Label12", 44, false}, {"Inventar", "Label13", 66, true},
    {"Scene", "But_inv", 46, false}, {"Scene", "But_Nast", 64, true}, {"Scene", "But_trof", 65, true},
    {"Scene", "Label16", 439, false}, {"Scene", "lblWin1", 442, false}, {"Scene", "lblWin2", 442, false},
    {"Scene", "lblWin3", 443, false}, {"Scene", "Label19", 444, false}, {"Scene", "Label17", 440, false},
    {"Scene", "Label18", 441, false},
    {"SetDev", "Label1", 73, false}, {"SetDev", "Label2", 74, false}, {"SetDev", "Label3", 10, false},
    {"SetDev", "Label5", 247, true}, {"SetDev", "Label4", 248, true}, {"SetDev", "Label6", 249, true},
    {"SetDev", "Label7", 250, true},
    {"MapLarge", "Label1", 24, false},
    {"FishOcenka", "Label1", 105, false},
    {"Baza", "Label2", 6, false}, {"Baza", "Label7", 260, false}, {"Baza", "Label8", 258, false},
    {"Baza", "Label9", 259, false},
    {"Mixer", "Label1", 6, false}, {"Mixer", "Label2", 116, false}, {"Mixer", "Label3", 117, false},
    {"Mixer", "Label4", 118, false}, {"Mixer", "Label19", 134, false}, {"Mixer", "Label8", 252, false},
    {"Inv_Others", "Label1", 139, false}, {"Inv_Others", "Label4", 205, false},
    {"Inv_Others", "Label7", 305, false}, {"Inv_Others", "Label9", 368, false},
    {"Inv_Others", "Label10", 373, false},
    {"Bar", "Label1", 6, false}, {"Bar", "Label2", 164, false}, {"Bar", "Label4", 201, false},
    {"Bar", "Label7", 349, false},
    {"RegionForm", "Label1", 203, false},
    {"MyInfo", "Label1", 6, false},
    {"BaseInfo", "Label1", 206, false}, {"BaseInfo", "Label3", 284, false},
    {"Gazeta", "Label1", 207, false}, {"Gazeta", "Label2", 208, false}, {"Gazeta", "Label3", 209, false},
    {"Gazeta", "Label4", 210, false}, {"Gazeta", "Label5", 211, false},
    {"Statistica", "Label1", 6, false}, {"Statistica", "Label2", 8, false},
    {"Ulov", "Label2", 6, false}, {"Ulov", "Label3", 245, false}, {"Ulov", "Label7", 360, false},
    {"Ulov", "Label8", 361, false},
    {"Instru", "Label1", 262, false}, {"Instru", "Label2", 263, false}, {"Instru", "Label3", 264, false},
    {"TurnResultat", "Label7", 6, false},
};

// Applied last, after the drunk phrases; most rows here put text 6 on a screen's Label4.
constexpr Assignment kSecond[] = {
    {"Gastronom", "Label4", 6, false}, {"MoyaProviziya", "Label4", 6, false},
    {"BarMenu", "Label4", 6, false}, {"Nedvizhimost", "Label4", 6, false},
    {"MyNedvizh", "Label4", 6, false}, {"MyNedvizh", "Label1", 376, false},
    {"MyNedvizh", "Label2", 377, false}, {"MyNedvizh", "Label5", 375, false},
    {"TripSelect", "Label4", 6, false}, {"BuyCar", "Label4", 6, false}, {"ShowMycar", "Label4", 6, false},
    {"Tur", "Label4", 6, false}, {"Tur", "Label1", 385, false},
    {"BuyLicense", "Label4", 6, false}, {"BuyLicense", "Label6", 400, false},
    {"BuyLicense", "Label7", 401, false}, {"BuyLicense", "Label8", 402, false},
    {"MyLicezsii", "Label4", 6, false},
    {"EnterClub", "Label4", 6, false}, {"EnterClub", "Label1", 412, false},
    {"EnterClub", "Label2", 413, false}, {"EnterClub", "Label3", 414, false},
};

// An empty control gives the bare screen name, the window caption: ("Inventar", "") is "Inventar",
// ("Scene", "But_inv") is "Scene.But_inv".
QString key(const QString& screen, const QString& control) {
    return control.isEmpty() ? screen : screen + u'.' + control;
}

// The table names are ASCII literals, read as Latin-1; insert replaces any text already held under
// the key.
void apply(const Assignment& a) {
    const QString t = sw::Text(a.text);
    sw::configState().ScreenTexts.insert(key(QString::fromLatin1(a.screen), QString::fromLatin1(a.control)),
                                a.lower ? t.toLower() : t);
}

}  // namespace

// Only the digits before the first '#' count: "296#" becomes text 296, and so does "296#x". No '#'
// (index -1) or a '#' first (index 0) keeps the caption as it is, and so does a prefix that is no
// number, such as "ab#".
QString ApplyCaption(const QString& designCaption) {
    const qsizetype hash = designCaption.indexOf(u'#');
    if (hash <= 0) return designCaption;
    bool ok = false;
    const int n = designCaption.left(hash).toInt(&ok);
    return ok ? sw::Text(n) : designCaption;
}

void ApplyLanguage() {
    auto& g = sw::configState();
    auto& st = g.ScreenTexts;
    // Design captions "N#".
    st.insert(QStringLiteral("PlayersList"), ApplyCaption(QStringLiteral("1#")));
    st.insert(QStringLiteral("PlayersList.Label3"), ApplyCaption(QStringLiteral("2#")));
    st.insert(QStringLiteral("PlayersList.Label4"), ApplyCaption(QStringLiteral("296#")));
    st.insert(QStringLiteral("PlayersList.Label6"), ApplyCaption(QStringLiteral("10#")));
    // Label2 gets text 1, the same text as the window caption.
    st.insert(QStringLiteral("PlayersList.Label2"), ApplyCaption(QStringLiteral("1#")));
    st.insert(QStringLiteral("Shop"), ApplyCaption(QStringLiteral("14#")));

    for (const auto& a : kFirst) apply(a);
    st.insert(QStringLiteral("MainMenu"), sw::Text(7) + QStringLiteral("  ") + sw::Text(24));
    st.insert(QStringLiteral("Scene"), sw::Text(7) + QStringLiteral(": %1.%2.%3")
                                           .arg(SW_VERSION_MAJOR)
                                           .arg(SW_VERSION_MINOR)
                                           .arg(SW_VERSION_PATCH));

    // 29 empty strings, so phrase i sits at index i and index 0 stays empty; phrases 1..16 take
    // texts 328..343 and phrases 17..28 take texts 446..457.
    g.DrunkPhrases = QStringList(29);
    for (int i = 1; i <= 16; ++i) g.DrunkPhrases[i] = sw::Text(327 + i);
    for (int i = 17; i <= 28; ++i) g.DrunkPhrases[i] = sw::Text(429 + i);

    for (const auto& a : kSecond) apply(a);
}

// The stored text is returned even when it is empty; the fallback comes back only when no entry
// has the key.
QString Caption(const QString& screen, const QString& control, const QString& fallback) {
    return sw::configState().ScreenTexts.value(key(screen, control), fallback);
}

}  // namespace SetLanguage
