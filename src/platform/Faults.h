#pragma once
// A fault the game handles still leaves a trace: one warning in the logging category of the
// folder that handled it, saying what was being done and what went wrong. The game's error
// traps ("a fault ends this step, what it did so far stays") are written with sw::guarded,
// so each trap says once what it guards.
#include <QAnyStringView>
#include <QLoggingCategory>
#include <QString>
#include <exception>
#include <type_traits>
#include <utility>

namespace sw {

// A folder's category, as Q_DECLARE_LOGGING_CATEGORY declares it (sw::lcFishing, ...).
using LogCategory = QMessageLogger::CategoryFunction;

// Writes "<doing>: <the fault's own words>" as a warning of the category.
void logFault(LogCategory category, QAnyStringView doing, const std::exception& fault);

namespace detail {
// What was being done: a text, or a function that writes it (called only when a fault comes,
// so a trap on a hot path formats nothing while all goes well).
template <class Doing>
QString describe(const Doing& doing) {
    if constexpr (std::is_invocable_v<const Doing&>)
        return QString(doing());
    else
        return QAnyStringView(doing).toString();
}
}  // namespace detail

// Runs `step` under an error trap: a std::exception ends the step, what it had changed stays,
// and the fault is logged with `doing`. True when the step ran to its end.
template <class Doing, class Step>
bool guarded(LogCategory category, const Doing& doing, Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception& fault) {
        logFault(category, detail::describe(doing), fault);
        return false;
    }
}

// The same for a step that gives a value: the step's value, or `fallback` when it failed.
template <class T, class Doing, class Step>
T guardedOr(LogCategory category, const Doing& doing, T fallback, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const std::exception& fault) {
        logFault(category, detail::describe(doing), fault);
        return fallback;
    }
}

}  // namespace sw
