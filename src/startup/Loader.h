#pragma once
// The start-up loader: every step of the start-up in its fixed order, from the readers of
// src/data to the subsystems' own readers and set-ups (the anglers' world, the week's trip
// offer, the species, the server settings). The readers declare their LoadResurse procedures
// in their own headers.
#include <exception>
#include <functional>
#include <vector>

namespace LoadResurse {

// Loader step 17: the defaults of a new game (the placeholder rod, money, keys, rank titles, the
// groundbait bases).
void SetStartDefaults();

// What the loader needs of the screens: the steps that put pictures and texts on them and
// start the game clock. The start form supplies them; tests may leave any of them empty.
struct ScreenSteps {
    std::function<void()> loadInterfacePictures;  // step 3
    std::function<void()> loadSpinAnimation;      // step 10
    std::function<void()> applyLanguage;          // step 16 (after SetLanguage::ApplyLanguage)
    std::function<void()> startClock;             // step 29
};

// One step of the loader: its number in the start-up's step table (several calls may share
// a number), a name for the reader, and the call.
struct LoaderStep {
    int number;
    const char* name;
    std::function<void()> run;
};

// Every loader step in its fixed order. A reader joins the start-up with one line here, at
// its step number.
std::vector<LoaderStep> LoaderSteps(const ScreenSteps& screens);

// Runs every loader step in order. A reader's sw::DataError ends the loading there.
void LoadAllResources(const ScreenSteps& screens = {});

// The loader run one step at a time, so that the start form can let the event loop turn
// (and its splash be painted) between steps. A step that throws ends the run: the later
// steps do not run, and finish() throws its error.
class LoaderRun {
public:
    explicit LoaderRun(const ScreenSteps& screens = {});
    bool finished() const { return next_ >= steps_.size(); }
    // Runs the next step; never throws.
    void runNext();
    // Runs the steps not yet run, then throws the error of a step that failed.
    void finish();

private:
    std::vector<LoaderStep> steps_;
    std::size_t next_ = 0;
    std::exception_ptr error_;
};

}  // namespace LoadResurse
