/*
 * Builds eight single-instance TravelWindow screens for licences, cars, the weekly tour, houses
 * and clubs. Each constructor lays out its labels with the action, text and closeLabel helpers and
 * wires hover and click to Licence, Cars, Tour, RealEstate or Clubs, which hold the rules.
 * FormActivate overrides fill a window from the current state, and BackgroundMove overrides clear
 * the text a hover left behind. Per-row arrays have four slots with slot 0 unused, so row numbers
 * 1 to 3 index them directly and are passed unchanged to the rules. MyNedvizh maps its list rows
 * one-based onto house slots.
 */
#include "travel/screens/PropertyScreens.h"

#include <QLabel>
#include <QListWidget>

#include "data/SetLanguage.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "state/MapState.h"
#include "state/TravelState.h"
#include "travel/Cars.h"
#include "travel/Clubs.h"
#include "travel/Licences.h"
#include "travel/RealEstate.h"
#include "travel/screens/TripScreens.h"

namespace {
// SetLanguage::Caption takes QStrings, so the form and label names are converted from Latin-1
// here.
QString caption(const char* form, const char* label) {
    return SetLanguage::Caption(QString::fromLatin1(form), QString::fromLatin1(label));
}
}  // namespace

// ---------------------------------------------------------------- BuyLicense

BuyLicense& BuyLicense::instance() {
    static BuyLicense* w = new BuyLicense();
    return *w;
}

BuyLicense::BuyLicense() : TravelWindow("BuyLicense", QStringLiteral("Лицензии на рыбалку"), 4500, 3750) {
    // The empty first entry lets k index the array directly.
    static const char* const kLabels[] = {"", "Label6", "Label7", "Label8"};
    for (int k = 1; k <= 3; ++k) {
        // Rows are spaced 22 px apart, so k = 1 sits at y = 38 and k = 3 at y = 82.
        LicenceLabel[k] = action(12, 38 + (k - 1) * 22, 276, 22, caption("BuyLicense", kLabels[k]));
        LicenceLabel[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Hovering a row shows that licence's details, and clicking it buys licence k.
        connect(LicenceLabel[k], &sw::HotSpot::hovered, this, [this, k] { describe(k); });
        connect(LicenceLabel[k], &sw::HotSpot::clicked, this, [k] { Licence::Buy(k); });
    }
    // Wide enough for the rare-species offer, the longest line it carries.
    Label1 = action(12, 114, 276, 18, QString(), 8);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setWordWrap(false);
    // The click always buys the rare-species licence at the office price, whatever the line shows
    // at that moment.
    connect(Label1, &sw::HotSpot::clicked, this, [] { Licence::BuyRare(Licence::kRareOfficePrice); });
    // The duration and the level share a row, so the description has three lines.
    Label2 = text(12, 132, 176, 16, 8);
    Label9 = text(190, 132, 98, 16, 8, false, Qt::AlignRight | Qt::AlignVCenter);
    Label3 = text(12, 148, 276, 16, 8, true);
    Label5 = text(12, 164, 276, 46, 8, false, Qt::AlignLeft | Qt::AlignTop);
    closeLabel(210, 218, 80, 24);
}

// One Licence::Describe call supplies all five lines, so the fields always describe the same
// licence.
void BuyLicense::describe(int k) {
    const Licence::Info i = Licence::Describe(k);
    Label1->setText(i.price);
    Label2->setText(i.duration);
    Label9->setText(i.level);
    Label3->setText(i.heading);
    Label5->setText(i.description);
}

void BuyLicense::FormActivate() { BackgroundMove(); }

void BuyLicense::BackgroundMove() {
    // Between two licences the price line offers the rare-species licence.
    Label1->setText(Licence::RareOffer());
    // Only the rare-species offer remains; the description lines from the last hover are cleared.
    for (QLabel* l : {Label2, Label9, Label3, Label5}) l->clear();
}

// ---------------------------------------------------------------- MyLicezsii

MyLicezsii& MyLicezsii::instance() {
    static MyLicezsii* w = new MyLicezsii();
    return *w;
}

MyLicezsii::MyLicezsii() : TravelWindow("MyLicezsii", QStringLiteral("Мои лицензии"), 4500, 3750) {
    for (int k = 1; k <= 3; ++k) {
        // The lines only point at their description: they stay plain under the mouse. A long
        // name with many hours goes on over a second line of its row.
        Line[k] = new sw::HotSpot(this);
        // Rows are spaced 32 px apart: y = 40, 72 and 104.
        Line[k]->setGeometry(16, 40 + (k - 1) * 32, 268, 30);
        Line[k]->setFont(sw::verdanaFont(7.5));
        Line[k]->setWordWrap(true);
        Line[k]->setStyleSheet(sw::look::text("#2a1a08"));
        connect(Line[k], &sw::HotSpot::hovered, this, [this, k] { Label5->setText(Licence::Description(k)); });
    }
    Label5 = text(16, 146, 268, 62, 8, false, Qt::AlignLeft | Qt::AlignTop);
    closeLabel(210, 218, 80, 24);
}

void MyLicezsii::FormActivate() {
    Label5->clear();
    // The description is cleared first so no text from an earlier visit remains, and then each
    // line is reread from the licences held.
    for (int k = 1; k <= 3; ++k) Line[k]->setText(Licence::HeldLine(k));
}

void MyLicezsii::BackgroundMove() { Label5->clear(); }

// ---------------------------------------------------------------- BuyCar

BuyCar& BuyCar::instance() {
    static BuyCar* w = new BuyCar();
    return *w;
}

BuyCar::BuyCar() : TravelWindow("BuyCar", QStringLiteral("Автосалон"), 5970, 2400) {
    for (int row = 1; row <= 3; ++row) {
        // The three car tiles step 130 px across: x = 8, 138 and 268.
        Car[row] = action(8 + (row - 1) * 130, 26, 124, 84, QString());
        connect(Car[row], &sw::HotSpot::hovered, this, [this, row] { Label1->setText(Cars::Hint(row)); });
        connect(Car[row], &sw::HotSpot::clicked, this, [row] { Cars::Buy(row); });
    }
    Label1 = text(16, 116, 288, 24, 9, true);
    closeLabel(316, 134, 74, 22);
}

void BuyCar::BackgroundMove() { Label1->clear(); }

// ---------------------------------------------------------------- ShowMycar

ShowMycar& ShowMycar::instance() {
    static ShowMycar* w = new ShowMycar();
    return *w;
}

ShowMycar::ShowMycar() : TravelWindow("ShowMycar", QStringLiteral("Мой автомобиль"), 3795, 3105) {
    Image1 = text(30, 24, 194, 106);
    Image1->setAlignment(Qt::AlignCenter);
    closeLabel(170, 178, 74, 22);
}

void ShowMycar::FormActivate() {
    Image1->clear();
    // When there is no car picture, the frame stays empty.
    const QString picture = Cars::Picture();
    if (!picture.isEmpty()) sw::showPicture(Image1, picture);
}

// ---------------------------------------------------------------- Tur

Tur& Tur::instance() {
    static Tur* w = new Tur();
    return *w;
}

Tur::Tur() : TravelWindow("Tur", QStringLiteral("Тур недели"), 4500, 3750) {
    Label2 = text(18, 40, 264, 22, 10, true);
    Label3 = text(18, 62, 264, 60, 8, false, Qt::AlignLeft | Qt::AlignTop);
    Label5 = text(18, 124, 264, 20, 9);
    Label6 = text(18, 144, 264, 20, 9);
    Label7 = text(18, 164, 264, 20, 9, true);
    // The caption stands beside the ticket painted at the left of the button.
    Label1 = action(10, 196, 120, 40, caption("Tur", "Label1"), 8);
    Label1->setContentsMargins(72, 0, 2, 0);
    connect(Label1, &sw::HotSpot::clicked, this, [this] {
        // The window closes only when Tour::Buy reports success.
        if (Tour::Buy()) hide();
    });
    closeLabel(210, 214, 80, 24);
}

void Tur::FormActivate() {
    // One Describe call fills all five lines from the same tour.
    const Tour::Lines l = Tour::Describe();
    Label2->setText(l.base);
    Label3->setText(l.text);
    Label5->setText(l.days);
    Label6->setText(l.transport);
    Label7->setText(l.price);
}

// ---------------------------------------------------------------- Nedvizhimost

Nedvizhimost& Nedvizhimost::instance() {
    static Nedvizhimost* w = new Nedvizhimost();
    return *w;
}

Nedvizhimost::Nedvizhimost() : TravelWindow("Nedvizhimost", QStringLiteral("Недвижимость"), 4485, 3735) {
    BaseLabel = text(18, 48, 164, 134, 10, true, Qt::AlignCenter);
    Label1 = action(10, 200, 180, 24, QString());
    connect(Label1, &sw::HotSpot::clicked, this, [] { RealEstate::Buy(); });
    closeLabel(210, 214, 80, 24);
}

void Nedvizhimost::FormActivate() {
    // The window shows the name of the map currently loaded.
    BaseLabel->setText(sw::mapState().CurrentMap.MapName);
    Label1->setText(RealEstate::OfferLine());
}

// ---------------------------------------------------------------- MyNedvizh

MyNedvizh& MyNedvizh::instance() {
    static MyNedvizh* w = new MyNedvizh();
    return *w;
}

MyNedvizh::MyNedvizh() : TravelWindow("MyNedvizh", QStringLiteral("Моя недвижимость"), 4500, 3720) {
    List1 = new QListWidget(this);
    List1->setGeometry(14, 44, 172, 142);
    // The longest base name fits the list's width in the list's font.
    List1->setFont(sw::verdanaFont(8.25));
    List1->setStyleSheet(sw::look::list("transparent", "#2a1a08", "#7a9a5a"));
    Label3 = text(16, 200, 170, 24, 9, true);
    Label1 = action(200, 60, 90, 24, caption("MyNedvizh", "Label1"));
    Label5 = action(200, 88, 90, 24, caption("MyNedvizh", "Label5"));
    Label2 = action(200, 140, 90, 24, caption("MyNedvizh", "Label2"));
    for (sw::HotSpot* a : {Label1, Label5, Label2})
        a->setStyleSheet(sw::look::plate("#fff6dc", "rgba(30, 50, 20, 170)"));
    // Selling takes two clicks: Label1 reveals Label5, and only Label5 sells.
    Label5->hide();
    // Choosing another house withdraws any pending sale confirmation and shows that house's price.
    connect(List1, &QListWidget::itemClicked, this, [this] {
        Label5->hide();
        Label3->setText(RealEstate::PriceLine(selected()));
    });
    connect(Label1, &sw::HotSpot::clicked, this, [this] { Label5->show(); });
    connect(Label5, &sw::HotSpot::clicked, this, [this] {
        // The list is refilled only after a sale succeeded, which also hides the confirmation
        // again.
        if (!RealEstate::Sell(selected())) return;
        refill();
    });
    connect(Label2, &sw::HotSpot::clicked, this, [this] {
        // On success the window closes and trip selection opens; otherwise nothing changes.
        if (!RealEstate::TripTo(selected())) return;
        hide();
        TripSelect::instance().Open();
    });
    closeLabel(210, 214, 80, 24);
}

// Row 0 becomes 1 because houses count from 1; with no current item the result is 0.
int MyNedvizh::selected() const { return List1->currentItem() ? List1->currentRow() + 1 : 0; }

void MyNedvizh::refill() {
    Label5->hide();
    Label3->clear();
    QStringList names;
    const auto& g = sw::travelState();
    // House slot 0 is unused. The loop stops at HouseCount or at the end of Houses, whichever
    // comes first; for example, with HouseCount 3 and Houses.size() 3, only slots 1 and 2 are
    // listed.
    for (int s = 1; s <= g.HouseCount && s < static_cast<int>(g.Houses.size()); ++s) names << g.Houses[s].Name;
    sw::showNewRows(List1, names);
    if (List1->count() > 0) {
        // The first house is selected and priced right away so the list and the price line agree.
        List1->setCurrentRow(0);
        Label3->setText(RealEstate::PriceLine(1));
    }
}

void MyNedvizh::FormActivate() {
    // When Open returns an empty string, the list and price line are just cleared; otherwise the
    // list is rebuilt.
    if (RealEstate::Open().isEmpty()) {
        List1->clear();
        Label3->clear();
        return;
    }
    refill();
}

// ---------------------------------------------------------------- EnterClub

EnterClub& EnterClub::instance() {
    static EnterClub* w = new EnterClub();
    return *w;
}

EnterClub::EnterClub() : TravelWindow("EnterClub", QStringLiteral("Рыболовные клубы"), 4545, 3750) {
    // Entry 0 of both tables is empty so row indexes them directly.
    static const char* const kPictures[] = {"", "club_kelvarro.jpg", "club_sportfishing.jpg", "club_fisher.jpg"};
    static const char* const kLabels[] = {"", "Label1", "Label2", "Label3"};
    for (int row = 1; row <= 3; ++row) {
        // Rows are spaced 36 px apart: y = 44, 80 and 116.
        const int y = 44 + (row - 1) * 36;
        Image[row] = action(20, y, 97, 25, QString());
        sw::showPicture(Image[row], QStringLiteral("\\images\\pic\\") + QString::fromLatin1(kPictures[row]));
        // The club name labels are not kept anywhere; they only carry fixed text.
        QLabel* name = text(128, y, 150, 25, 10, true);
        name->setText(caption("EnterClub", kLabels[row]));
        name->setStyleSheet(sw::look::text("#fff6dc"));
        connect(Image[row], &sw::HotSpot::hovered, this, [this, row] {
            // Hovering a club shows its level and wins requirements in the two lines below.
            const Clubs::Requirement r = Clubs::Describe(row);
            Label5->setText(r.level);
            Label6->setText(r.wins);
        });
        connect(Image[row], &sw::HotSpot::clicked, this, [row] { Clubs::Join(row); });
    }
    Label5 = text(20, 168, 264, 20, 9);
    Label6 = text(20, 188, 264, 20, 9);
    closeLabel(210, 220, 80, 24);
}

// On activation the window clears the requirement lines just as a move over the background does.
void EnterClub::FormActivate() { BackgroundMove(); }

void EnterClub::BackgroundMove() {
    Label5->clear();
    Label6->clear();
}
