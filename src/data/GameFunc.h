#pragma once
// Small services that every screen shares. Other subsystems add their own GameFunc
// procedures in their own headers; these are the foundation's.
#include <QString>

namespace GameFunc {

// Three-digit Windows-1251 codes of every character ("Я" -> "223").
QString TextToDigits(const QString& text);
// Inverse of TextToDigits; stops at the first group that is no character code.
QString DigitsToText(const QString& digits);
QString ReverseText(const QString& text);

// 10000000 plus a random whole number below 99999999; reseeds the generator first.
double NewSerialNumber();
// The game's non-blocking message box.
void ShowDialog(const QString& title, const QString& text, bool withInput = false);
// The fishing screen's status line, cleared 5 s after the last call.
void ShowStatusLine(const QString& text);
// Opens an http or https address in the system browser. Other schemes are refused, and no
// command line is ever built from the address. False when nothing was opened.
bool OpenWebPage(const QString& url);
// A weight in grams as text: "999 г" below a kilogram, "1,5 кг" from there on (units are
// texts 95 and 32). The empty text when a unit text is missing.
QString FormatWeight(int grams);

}  // namespace GameFunc

namespace ModSound {
// Plays one wave file (program-relative or absolute path); cuts off the sound before it.
// A missing or unplayable file is silent.
void PlayWave(const QString& path);
}  // namespace ModSound
