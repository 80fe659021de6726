#pragma once
// The wall clock as the game sees it: a seam that tests replace with a fixed time.
#include <QDateTime>
#include <memory>

namespace sw {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Seconds since local midnight, with fractions (the classic "Timer" value).
    double secondsSinceMidnight() const;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime t) : t_(std::move(t)) {}
    QDateTime now() const override { return t_; }
    void set(QDateTime t) { t_ = std::move(t); }

private:
    QDateTime t_;
};

std::unique_ptr<Clock> setClock(std::unique_ptr<Clock> clock);
const Clock& clock();

}  // namespace sw
