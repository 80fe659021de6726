#include "travel/Cars.h"

#include "catch/WebPosts.h"
#include "data/GameFunc.h"
#include "state/GameState.h"
#include "travel/Trip.h"
#include "travel/Region.h"

namespace Cars {
namespace {

struct Row {
    const char16_t* carClass;
    std::int32_t price;
};
constexpr Row kRows[] = {{u"", 0}, {u"bad", 1500}, {u"normal", 12000}, {u"super", 80000}};

bool valid(std::int32_t row) { return row >= 1 && row <= 3; }

}  // namespace

QString ClassOf(std::int32_t row) { return valid(row) ? QString::fromUtf16(kRows[row].carClass) : QString(); }
std::int32_t PriceOf(std::int32_t row) { return valid(row) ? kRows[row].price : 0; }

QString Hint(std::int32_t row) {
    return valid(row) ? sw::Text(370) + QStringLiteral(" - %1 y.e.").arg(PriceOf(row)) : QString();
}

void Buy(std::int32_t row) {
    auto& g = sw::gs();
    if (!valid(row)) return;
    if (g.CarClass == ClassOf(row)) {
        GameFunc::ShowDialog(sw::Text(75), QStringLiteral("Этот автомобиль у вас уже есть."));
        return;
    }
    if (g.Money < PriceOf(row)) {
        GameFunc::ShowDialog(sw::Text(75), sw::Text(23));
        return;
    }
    g.CarClass = ClassOf(row);
    g.Money -= PriceOf(row);
    if (g.WebFeedOn)
        GameFunc::PostFeedEvent(g.PlayerName + QStringLiteral(" купил автомобиль за %1 у.е.").arg(PriceOf(row)));
    GameFunc::ShowDialog(sw::Text(75), sw::Text(383));
}

QString Picture() {
    const QString c = sw::gs().CarClass;
    return c.isEmpty() ? QString() : QStringLiteral("\\images\\pic\\car_") + c + QStringLiteral(".gif");
}

}  // namespace Cars

namespace Tour {

Lines Describe() {
    const auto& g = sw::gs();
    Lines l;
    l.base = g.TripOfferBase;
    l.text = g.TripOfferText;
    l.days = sw::Text(388) + QStringLiteral(": ") + QString::number(g.TripOfferDays);
    QString way = g.TripOfferTransport;
    way.replace(QStringLiteral("train"), QStringLiteral("поезд")).replace(QStringLiteral("plane"), QStringLiteral("самолет"));
    l.transport = sw::Text(389) + QStringLiteral(": ") + way;
    l.price = sw::Text(29) + QStringLiteral(": ") + QString::number(g.TripOfferPrice) + QStringLiteral(" y.e");
    return l;
}

bool Buy() {
    auto& g = sw::gs();
    if (g.Money < g.TripOfferPrice) {
        GameFunc::ShowDialog(sw::Text(75), sw::Text(23));
        return false;
    }
    if (!RegionLogic::FindBaseByName(g.TripOfferBase)) {
        GameFunc::ShowDialog(sw::Text(75), RegionLogic::BaseNotFoundText());
        return false;
    }
    g.TripToOwnHouse = false;
    g.TripIsTour = true;
    // Paid once the journey is under way: a tour that cannot start costs nothing.
    if (Trip::SelComplete(g.TripOfferTransport, g.TripOfferPrice) != Trip::Choice::TourJourney) {
        g.TripIsTour = false;
        return false;
    }
    g.Money -= g.TripOfferPrice;
    return true;
}

}  // namespace Tour
