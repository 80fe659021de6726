#pragma once
// Puts the numbered texts on the screens: the "N#" design captions and the fixed
// assignments of every screen, kept in sw::configState().ScreenTexts for the screens to read when they
// are created, and the drunk phrases.
#include <QString>

namespace SetLanguage {

// Fills sw::configState().ScreenTexts and DrunkPhrases. Throws sw::DataError when the language file
// lacks a text that a screen uses.
void ApplyLanguage();

// A design caption "N#" becomes text N; any other caption stays as it is.
QString ApplyCaption(const QString& designCaption);

// The caption of a control ("Scene", "But_Nast"), or of the window when control is empty;
// `fallback` when the table has none.
QString Caption(const QString& screen, const QString& control = QString(), const QString& fallback = QString());

}  // namespace SetLanguage
