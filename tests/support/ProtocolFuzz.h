#pragma once
// Material for the fuzz tests of the online readers: valid messages of both directions, the
// damage done to them, and the seeds a test runs.
//
// A fixed set of seeds runs with every test run. SW_FUZZ_SECONDS=<n> runs fresh seeds for
// that long instead (the "fuzz" configuration of ctest: `ctest -C fuzz -L fuzz`).
#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <functional>

namespace sw::test::fuzz {

const QList<QByteArray>& seedsToServer();
const QList<QByteArray>& seedsToClient();
// One damaged line (never holding a line end): a seed with a few random edits, or random bytes.
QByteArray damaged(QRandomGenerator& rng, const QList<QByteArray>& seeds);
// Runs the fixed seeds, or fresh ones for SW_FUZZ_SECONDS; stops at a fatal failure.
void forEachSeed(const std::function<void(quint32 seed)>& run);

}  // namespace sw::test::fuzz
