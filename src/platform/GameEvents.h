#pragma once
// How the rules tell the screens that something changed. The rules change the state and then
// emit one of these signals; a screen connects in its constructor and redraws from its slot.
// Nothing here carries pixels or widgets: a signal names what changed in the game, and the
// screen reads the state (its sections' accessors, sw::playerState() ...) to draw it.
//
//     emit sw::events().keepnetChanged();                                  // in the rules
//     connect(&sw::events(), &sw::GameEvents::keepnetChanged, this, &Ulov::Refresh);  // a screen
//
// Every signal is emitted on the one UI thread, and the slots run at once, inside the emit.
#include <QObject>
#include <QString>

namespace sw {

class GameEvents final : public QObject {
    Q_OBJECT
signals:
    // The fishing session changed (rods, floats, panels, lists): the fishing screen redraws.
    void sceneChanged();
    // A game timer was started, stopped or re-timed (the clock, a fishing-screen timer, a
    // journey, the bar's chatter): the screen whose QTimers forward it resynchronises them.
    void timersChanged();
    // The keepnet or its window model (sw::catchState().UlovWindow) changed.
    void keepnetChanged();
    // The fishing screen's status line (cleared 5 s after the last one).
    void statusLine(const QString& text);
    // A line of the fishing screen's seven-line console; colour as a decimal colour value.
    void consoleLine(const QString& line, const QString& colour);
    // The clock's texts: the time ("09:00") and the weekday with it ("Вторник 09:00").
    void clockShown(const QString& time, const QString& weekdayTime);
    // A new day's name ("Среда").
    void weekdayChanged(const QString& weekday);
    // The base hub's header texts (sw::hubState().BazaHeader: base, anglers, money) were written anew.
    void hubHeaderChanged();
    // The player's money changed (sw::setMoney, sw::addMoney: every change announces itself).
    void moneyChanged();
    // Satiety, alcohol or another need changed.
    void needsChanged();
    // A journey, the region or the stay changed (the travel map, the region window).
    void travelChanged();
    // A journey began: the travel map comes to the front and the place left goes away.
    void journeyStarted();
    // The journey arrived: the new base's map opens.
    void journeyArrived();
    // The traffic police stopped the car; their notice is in sw::travelState().GibddView.
    void policeStopped();
    // The fish inspector fined the player; his notice is in sw::travelState().InspectorView.
    void inspectorVisited();
    // The paid stay ran out: the notice Check is shown and its timer runs.
    void stayExpired();
    // The player was sent home at the end of the stay: the home base's map opens.
    void sentHome();
    // The computer anglers' places or catches changed (the hub's header counts them; their
    // console lines go as consoleLine).
    void anglersChanged();
    // The bar's talk or guests changed.
    void barChanged();
    // The notepad was opened (its text read into sw::baseLifeState().NotepadText).
    void notepadOpened();
    // A list of people online changed (the location's, the base's, the server's).
    void presenceChanged();
    // The connection changed: an attempt began or ended, the player went online, the
    // connection form or the server statistics window is to show or hide.
    void onlineChanged();
    // The online tournament: the lobby, the tournament joined, its start, its results frame.
    void onlineTourChanged();

    // The week's tournament or the online one was announced, entered, started or ended (the
    // hub's poster).
    void tournamentChanged();
    // The tournament's results were drawn (sw::tournamentState().TournamentResults): the results
    // form shows.
    void tournamentFinished();

    // A profile was entered and its saved game read: the main menu takes over.
    void profileEntered();
};

// The one signal source of the running game (tests connect to it like a screen does).
GameEvents& events();

}  // namespace sw
