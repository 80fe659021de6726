#pragma once
// The tournament's results: the heading, the title, and the rows of places 1..3 as the
// results left them (sw::tournamentState().TournamentResults). Shown whenever results are drawn up.
#include <QWidget>
#include <array>

class QLabel;
namespace sw { class HotSpot; }

class TurnResultat : public QWidget {
    Q_OBJECT
public:
    static TurnResultat& instance();
    // Writes the labels afresh and shows the form.
    void Open();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 4> Row{};  // Label4..Label6: places 1..3
    sw::HotSpot* Label7 = nullptr;  // close

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    TurnResultat();
};
