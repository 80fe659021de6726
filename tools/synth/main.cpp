// synth: makes every sound of gamedata/art/inventory.txt as 16-bit PCM mono 22050 Hz WAV files,
// from noise bursts, filtered noise, chirps and envelopes.
//
//   synth <inventory.txt> <program folder>
#include "../painter/Inventory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

#include "platform/FileWrite.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A xorshift generator; forcing the low bit of the seed on keeps the state from ever being zero,
// the one state the shifts and xors never leave.
class Rng {
public:
  explicit Rng(uint64_t seed) : s_(seed | 1) {}
  double uni() { // [0, 1)
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    // The top 53 bits of the state, scaled into [0, 1).
    return (s_ >> 11) * (1.0 / 9007199254740992.0);
  }
  double noise() { return uni() * 2 - 1; }
  double range(double a, double b) { return a + (b - a) * uni(); }

private:
  uint64_t s_;
};

using Buffer = std::vector<double>;

// One-pole low-pass and high-pass filters, enough for colouring noise.
struct LowPass {
  double a, y = 0;
  // A cutoff of 700 Hz gives a = 1 - exp(-2π·700/22050) ≈ 0.18, so each sample moves the output
  // about 18 % of the way toward the input.
  explicit LowPass(double cutoff) : a(1 - std::exp(-2 * kPi * cutoff / kRate)) {}
  double operator()(double x) { return y += a * (x - y); }
};
struct HighPass {
  LowPass lp;
  explicit HighPass(double cutoff) : lp(cutoff) {}
  // Subtracting the low-passed signal leaves what lies above the cutoff.
  double operator()(double x) { return x - lp(x); }
};
// Two-pole resonant band-pass (state-variable filter).
struct BandPass {
  double f, q, low = 0, band = 0;
  // The centre is capped at kRate/6 = 3675 Hz, where f reaches 2·sin(π/6) = 1; a higher quality
  // gives a smaller damping q and a narrower band.
  BandPass(double centre, double quality) : f(2 * std::sin(kPi * std::min(centre, kRate / 6.0) / kRate)), q(1 / quality) {}
  // The order of updates matters: low uses the band value from the previous sample, high uses the
  // new low, and band uses the new high.
  double operator()(double x) {
    low += f * band;
    const double high = x - low - q * band;
    band += f * high;
    return band;
  }
};

// A linear rise from 0 to 1 over attack seconds, then an exponential fall with time constant
// decay: with attack 0.003 and decay 0.08, t = 0.083 gives e^-1 ≈ 0.37. Negative times give
// silence.
double env(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// start is in seconds and truncates to a sample index, so 0.01 s becomes sample 220; samples that
// fall outside b are dropped, so a part may run past the end of the buffer it is mixed into.
void add(Buffer& b, double start, const Buffer& part, double gain = 1) {
  const long long at = static_cast<long long>(start * kRate);
  for (size_t i = 0; i < part.size(); ++i) {
    const long long k = at + static_cast<long long>(i);
    if (k >= 0 && k < static_cast<long long>(b.size())) b[k] += part[i] * gain;
  }
}

// The phase is summed sample by sample rather than computed as f·t, so the frequency can change
// over time without jumps; harmonics weights the second partial by half and the third by a quarter
// of its value.
Buffer tone(double seconds, const std::function<double(double)>& freq, const std::function<double(double)>& amp, double harmonics = 0) {
  Buffer b(static_cast<size_t>(seconds * kRate));
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = i / double(kRate);
    phase += 2 * kPi * freq(t) / kRate;
    b[i] = amp(t) * (std::sin(phase) + harmonics * std::sin(2 * phase) * 0.5 + harmonics * std::sin(3 * phase) * 0.25);
  }
  return b;
}

// White noise is low-passed at cutoffHigh and then high-passed at cutoffLow, which leaves roughly
// the band between them, and is then shaped by env.
Buffer noiseBurst(double seconds, double cutoffLow, double cutoffHigh, double attack, double decay, Rng& rng) {
  Buffer b(static_cast<size_t>(seconds * kRate));
  LowPass lp(cutoffHigh);
  HighPass hp(cutoffLow);
  for (size_t i = 0; i < b.size(); ++i) b[i] = hp(lp(rng.noise())) * env(i / double(kRate), attack, decay);
  return b;
}

// ---------------------------------------------------------------- recipes

Buffer splash(double seconds, double size, Rng& rng) {
  // A larger size lengthens the main noise body's decay (0.09·size) and lowers the plop's starting
  // pitch: size 1 starts at 250 Hz and size 0.4 at 625 Hz.
  Buffer b(static_cast<size_t>(seconds * kRate));
  add(b, 0, noiseBurst(seconds, 300, 3500, 0.004, 0.09 * size, rng), 0.9);
  add(b, 0.01, noiseBurst(seconds, 1200, 7000, 0.002, 0.05, rng), 0.4);
  // the bubble "plop": a quickly rising sine
  add(b, 0.02, tone(0.12, [&](double t) { return 250 / size + 1800 * t; }, [](double t) { return env(t, 0.003, 0.04); }), 0.5);
  // Ten droplets at random times from 0.08 s to 80 % of the length, each a short upward chirp at a
  // random pitch and gain.
  for (int i = 0; i < 10; ++i) { // droplets falling back
    const double at = rng.range(0.08, seconds * 0.8);
    const double f = rng.range(900, 2600);
    add(b, at, tone(0.05, [f](double t) { return f + 6000 * t; }, [](double t) { return env(t, 0.001, 0.012); }), rng.range(0.05, 0.15));
  }
  return b;
}

Buffer bird(Rng& rng) {
  const double f0 = rng.range(2400, 4200);
  // uni()·5 truncates to 0..4, so a call has 2 to 6 notes. The buffer holds 0.1 s per note plus
  // 0.1 s, and note n starts at n times a random 0.08–0.12 s step, so even the sixth note ends by
  // 0.69 s, inside the 0.7 s buffer.
  const int notes = 2 + static_cast<int>(rng.uni() * 5);
  Buffer b(static_cast<size_t>(0.1 * kRate * notes + kRate * 0.1));
  for (int n = 0; n < notes; ++n) {
    const double len = rng.range(0.04, 0.09), sweep = rng.range(-2500, 3000), base = f0 * rng.range(0.85, 1.15);
    add(b, n * rng.range(0.08, 0.12),
        tone(len, [=](double t) { return base + sweep * t / len + 300 * std::sin(t * 180); }, [=](double t) { return std::sin(kPi * t / len); }),
        0.35);
  }
  return b;
}

Buffer frog(Rng& rng) {
  const double f = rng.range(160, 320);
  Buffer b(static_cast<size_t>(0.5 * kRate));
  // 2 to 4 croaks 0.11 s apart, each with its loudness modulated at 45 Hz; four croaks end at 0.42
  // s, inside the 0.5 s buffer.
  const int croaks = 2 + static_cast<int>(rng.uni() * 3);
  for (int c = 0; c < croaks; ++c)
    add(b, c * 0.11,
        tone(0.09, [f](double) { return f; },
             [](double t) { return std::sin(kPi * t / 0.09) * (0.6 + 0.4 * std::sin(2 * kPi * 45 * t)); }, 1.2),
        0.35);
  return b;
}

// Two falling notes, 700 Hz then 560 Hz, starting 0.28 s apart.
Buffer cuckoo() {
  Buffer b(static_cast<size_t>(0.9 * kRate));
  add(b, 0, tone(0.2, [](double) { return 700; }, [](double t) { return env(t, 0.02, 0.12); }), 0.4);
  add(b, 0.28, tone(0.3, [](double) { return 560; }, [](double t) { return env(t, 0.02, 0.18); }), 0.4);
  return b;
}

Buffer gull(Rng& rng) {
  Buffer b(static_cast<size_t>(0.6 * kRate));
  // Three cries, each falling from 1500 to 1150 Hz over 0.14 s, at gains between 0.175 and 0.25.
  for (int i = 0; i < 3; ++i)
    add(b, i * 0.16,
        tone(0.14, [](double t) { return 1500 - 2500 * t; }, [](double t) { return std::sin(kPi * t / 0.14); }, 1.5), 0.25 * rng.range(0.7, 1));
  return b;
}

Buffer duck(Rng& rng) {
  Buffer b(static_cast<size_t>(0.7 * kRate));
  for (int i = 0; i < 3; ++i) {
    // Each quack falls from 420 to 384 Hz and is band-passed around 1100 Hz by a fresh filter, so
    // no filter state carries from one quack to the next.
    Buffer q = tone(0.12, [](double t) { return 420 - 300 * t; }, [](double t) { return std::sin(kPi * t / 0.12); }, 2.0);
    BandPass bp(1100, 3);
    for (double& s : q) s = bp(s) * 2;
    add(b, i * rng.range(0.16, 0.22), q, 0.35);
  }
  return b;
}

Buffer woodpecker(Rng& rng) {
  Buffer b(static_cast<size_t>(0.7 * kRate));
  // Twelve taps 0.045 s apart; the last begins at 0.495 s.
  for (int i = 0; i < 12; ++i) add(b, i * 0.045, noiseBurst(0.02, 800, 3000, 0.0005, 0.004, rng), 0.6);
  return b;
}

Buffer owl() {
  Buffer b(static_cast<size_t>(1.2 * kRate));
  add(b, 0, tone(0.3, [](double t) { return 380 + 40 * t; }, [](double t) { return std::sin(kPi * t / 0.3); }), 0.35);
  add(b, 0.5, tone(0.55, [](double t) { return 400 - 60 * t; }, [](double t) { return std::sin(kPi * t / 0.55) * (0.7 + 0.3 * std::sin(40 * t)); }), 0.35);
  return b;
}

// num reads a parameter as a number and treats an absent one as 0, so each element of the mix
// stays off unless the inventory entry names it.
Buffer ambient(double seconds, const art::Entry& e, Rng& rng) {
  Buffer b(static_cast<size_t>(seconds * kRate), 0.0);
  auto num = [&](const char* key) { return e.param(key, "0").toDouble(); };
  // background: water lapping and wind as filtered noise with slow swells
  const double water = num("water"), wind = num("wind"), night = num("night");
  if (water > 0 || wind > 0 || night > 0) {
    LowPass lpWater(700), lpWind(300);
    HighPass hp(60);
    for (size_t i = 0; i < b.size(); ++i) {
      const double t = i / double(kRate);
      // The swell is 0.6 plus 0.4 times a product of two slow sines, so it stays between 0.2 and
      // 1.0.
      const double swell = 0.6 + 0.4 * std::sin(2 * kPi * 0.7 * t + 1.3) * std::sin(2 * kPi * 0.23 * t);
      b[i] += hp(lpWater(rng.noise())) * water * 0.35 * swell;
      b[i] += lpWind(rng.noise()) * wind * 0.5 * (0.5 + 0.5 * std::sin(2 * kPi * 0.3 * t));
      b[i] += lpWater(rng.noise()) * night * 0.05;
    }
  }
  // Each event starts at a random time from 0.05 s to 75 % of the length, and add cuts any event
  // that runs past the end; fractional counts truncate, so 2.7 birds become 2.
  auto scatter = [&](int count, const std::function<Buffer()>& make) {
    for (int i = 0; i < count; ++i) add(b, rng.range(0.05, seconds * 0.75), make());
  };
  scatter(static_cast<int>(num("birds")), [&] { return bird(rng); });
  scatter(static_cast<int>(num("frogs")), [&] { return frog(rng); });
  scatter(static_cast<int>(num("cuckoo")), [&] { return cuckoo(); });
  scatter(static_cast<int>(num("gull")), [&] { return gull(rng); });
  scatter(static_cast<int>(num("duck")), [&] { return duck(rng); });
  scatter(static_cast<int>(num("woodpecker")), [&] { return woodpecker(rng); });
  scatter(static_cast<int>(num("owl")), [&] { return owl(); });
  scatter(static_cast<int>(num("plop")), [&] { return splash(0.4, 0.4, rng); });
  if (num("crickets") > 0) {
    // Three cricket voices, each a sine between 4.2 and 5.2 kHz, pulsed at 14–22 Hz by the
    // positive half of a sine and sounding for 0.7 s of every 1.1 s.
    for (int c = 0; c < 3; ++c) {
      const double f = rng.range(4200, 5200), rate = rng.range(14, 22), phase = rng.range(0, 1);
      for (size_t i = 0; i < b.size(); ++i) {
        const double t = i / double(kRate);
        const double chirp = std::max(0.0, std::sin(2 * kPi * rate * t + phase * 6)) * (std::fmod(t + phase, 1.1) < 0.7 ? 1 : 0);
        b[i] += std::sin(2 * kPi * f * t) * chirp * 0.05;
      }
    }
  }
  // fade in and out so the sound never clicks when the next one cuts it
  const size_t fade = kRate / 10;
  // kRate/10 is 2205 samples, 0.1 s at each end; one loop ramps both ends.
  for (size_t i = 0; i < fade && i < b.size(); ++i) {
    b[i] *= i / double(fade);
    b[b.size() - 1 - i] *= i / double(fade);
  }
  return b;
}

Buffer make(const art::Entry& e) {
  // Each character of the lower-cased path is folded into the seed, so a sound gets the same noise
  // on every run, whatever the letter case of its path.
  uint64_t seed = 1469598103934665603ULL; // each sound its own fixed noise
  for (QChar c : e.path.toLower()) seed = (seed ^ c.unicode()) * 1099511628211ULL;
  Rng rng(seed);
  const double s = e.seconds;
  const QString r = e.style;
  // b is e.seconds long and each recipe mixes into it with add, so parts past the end are cut;
  // ambient instead replaces it with its own buffer of the same length.
  Buffer b(static_cast<size_t>(s * kRate), 0.0);
  if (r == "ping") {
    const double f = e.param("f", "1200").toDouble();
    add(b, 0, tone(s, [f](double) { return f; }, [](double t) { return env(t, 0.003, 0.08); }, 0.3), 0.5);
    // With two set to 1, a second note at 1.26 times f starts 0.11 s later.
    if (e.param("two") == "1") add(b, 0.11, tone(s - 0.11, [f](double) { return f * 1.26; }, [](double t) { return env(t, 0.003, 0.07); }, 0.3), 0.45);
  } else if (r == "click") {
    add(b, 0, noiseBurst(s, 1500, 9000, 0.0005, 0.006, rng), 0.7);
    add(b, 0.002, tone(0.03, [](double) { return 2200; }, [](double t) { return env(t, 0.001, 0.006); }), 0.3);
  } else if (r == "whoosh") {
    Buffer n(b.size());
    for (size_t i = 0; i < n.size(); ++i) n[i] = rng.noise() * std::sin(kPi * (i / double(kRate)) / s);
    BandPass bp(800, 1.5);
    for (size_t i = 0; i < n.size(); ++i) {
      // The band-pass centre is reset on every sample, sweeping from 600 Hz at the start to just
      // under 3000 Hz at the end, while the noise swells and fades as a half sine.
      const double centre = 600 + 2400 * (i / double(n.size()));
      bp.f = 2 * std::sin(kPi * centre / kRate);
      b[i] = bp(n[i]) * 0.8;
    }
  } else if (r == "register") {
    for (int i = 0; i < 4; ++i) add(b, 0.02 + i * 0.05, noiseBurst(0.03, 1500, 8000, 0.0005, 0.006, rng), 0.5);
    add(b, 0.25, tone(0.45, [](double) { return 2100; }, [](double t) { return env(t, 0.002, 0.15); }, 0.6), 0.35);
    add(b, 0.25, tone(0.45, [](double) { return 2650; }, [](double t) { return env(t, 0.002, 0.12); }), 0.25);
  } else if (r == "bloop") {
    const double f = e.param("f", "500").toDouble();
    add(b, 0, tone(0.25, [f](double t) { return f + 900 * t; }, [](double t) { return env(t, 0.004, 0.06); }), 0.6);
    add(b, 0.12, tone(0.2, [f](double t) { return f * 1.3 + 700 * t; }, [](double t) { return env(t, 0.004, 0.05); }), 0.35);
    add(b, 0, noiseBurst(0.2, 200, 2000, 0.002, 0.03, rng), 0.15);
  } else if (r == "bell") {
    const double f = e.param("f", "2400").toDouble();
    // Three partials in the ratio 1 : 2.76 : 5.4, placed so the middle one sits at 1.5·f; with the
    // default 2400 they are about 1304, 3600 and 7043 Hz, and each higher partial is quieter and
    // fades faster by its ratio.
    for (double k : {1.0, 2.76, 5.4}) add(b, 0, tone(s, [=](double) { return f * k / 2.76 * 1.5; }, [=](double t) { return env(t, 0.001, 0.12 / k); }), 0.3 / k);
  } else if (r == "splash") {
    add(b, 0, splash(s, e.param("size", "1").toDouble(), rng));
  } else if (r == "crack") {
    add(b, 0, noiseBurst(0.06, 400, 9000, 0.0003, 0.015, rng), 1.0);
    add(b, 0.02, noiseBurst(s - 0.02, 100, 1500, 0.001, 0.08, rng), 0.5);
    // Five small crackles at random times between 0.05 and 0.3 s, after the first snap.
    for (int i = 0; i < 5; ++i) add(b, rng.range(0.05, 0.3), noiseBurst(0.02, 2000, 8000, 0.0003, 0.004, rng), 0.3);
  } else if (r == "cough") {
    for (int i = 0; i < 2; ++i) {
      Buffer c = noiseBurst(0.2, 200, 2500, 0.01, 0.06, rng);
      BandPass formant(700, 2);
      for (double& v : c) v = formant(v) * 2.5;
      add(b, i * 0.25, c, 0.7);
    }
  } else if (r == "boom") {
    add(b, 0, noiseBurst(s, 20, 600, 0.003, 0.35, rng), 1.6);
    add(b, 0, tone(s, [](double t) { return 70 - 30 * t; }, [](double t) { return env(t, 0.005, 0.3); }), 0.7);
    add(b, 0.15, splash(s - 0.15, 2.5, rng), 0.6); // the water coming down
  } else if (r == "ambient") {
    b = ambient(s, e, rng);
  } else {
    // main catches this, reports it and exits with code 1; sounds written before it stay, and no
    // later sound is made.
    throw std::runtime_error(("unknown sound recipe " + r).toStdString());
  }
  return b;
}

bool writeWav(const Buffer& b, double targetPeak, const QString& path) {
  // normalise to the sound's own peak: interface sounds clear, the ambience soft behind the game
  double peak = 1e-9;
  for (double v : b) peak = std::max(peak, std::abs(v));
  // gain scales the loudest sample to exactly targetPeak: a peak of 2.0 and a target of 0.7 give a
  // gain of 0.35.
  const double gain = targetPeak / peak;
  QByteArray data;
  data.reserve(static_cast<int>(b.size() * 2));
  for (double v : b) {
    // Each sample becomes a signed 16-bit value, written low byte first.
    const int s = static_cast<int>(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767));
    data.append(static_cast<char>(s & 0xff));
    data.append(static_cast<char>((s >> 8) & 0xff));
  }
  auto le32 = [](QByteArray& a, uint32_t v) {
    for (int i = 0; i < 4; ++i) a.append(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto le16 = [](QByteArray& a, uint16_t v) {
    a.append(static_cast<char>(v & 0xff));
    a.append(static_cast<char>(v >> 8));
  };
  QByteArray out("RIFF");
  // The RIFF size counts everything after its own field: the 4 bytes of "WAVE", the 24 of the fmt
  // chunk and the 8 of the data header make the 36.
  le32(out, static_cast<uint32_t>(36 + data.size()));
  out.append("WAVEfmt ");
  le32(out, 16);
  le16(out, 1);            // PCM
  le16(out, 1);            // mono
  le32(out, kRate);
  le32(out, kRate * 2);    // bytes per second
  le16(out, 2);            // block align
  le16(out, 16);           // bits per sample
  out.append("data");
  le32(out, static_cast<uint32_t>(data.size()));
  out.append(data);
  // The file's folder is created first, so sound paths in nested folders can be written.
  QDir().mkpath(QFileInfo(path).path());
  return static_cast<bool>(sw::writeWholeFile(path, out));
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: synth <inventory.txt> <program folder>\n");
    return 2;
  }
  try {
    const art::Inventory inv = art::readInventory(QString::fromLocal8Bit(argv[1]));
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    int count = 0;
    for (const art::Entry& e : inv.fixed) {
      if (e.kind != "wav") continue;
      // The entry's own peak is used when given; otherwise ambient sounds get 0.35, boom 0.9 and
      // all others 0.7, and any value is then held between 0.05 and 0.95.
      const double peak = e.param("peak", e.style == "ambient" ? "0.35" : (e.style == "boom" ? "0.9" : "0.7")).toDouble();
      // Each sound goes under the program folder at the entry's relative path; the first write
      // that fails stops the run with code 1.
      if (!writeWav(make(e), std::clamp(peak, 0.05, 0.95), out + "/" + e.path)) {
        std::fprintf(stderr, "synth: cannot write %s\n", qPrintable(e.path));
        return 1;
      }
      ++count;
    }
    std::printf("synth: %d sounds\n", count);
    return 0;
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "synth: %s\n", ex.what());
    return 1;
  }
}
