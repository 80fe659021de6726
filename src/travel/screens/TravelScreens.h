#pragma once
// Which windows a journey, the police, the inspector and the end of a stay bring to the front
// and which they put away. The main menu installs it once; it follows the rules' signals.
#include <QObject>

class TravelScreens : public QObject {
    Q_OBJECT
public:
    static void Install(QObject* owner);

private:
    explicit TravelScreens(QObject* parent);
    void JourneyStarted();
    void JourneyArrived();
    void SentHome();
};
