#pragma once
// The game's scrambled containers: the digit container that holds scrambled data files and
// saves, and the padded code file of trophy exports.
#include <QString>
#include <cstdint>

namespace Security {

// Writes text as a digit container. The path is program-relative ("\Data\Dev\spn.cfg") or
// absolute ("/tmp/x"). The whole file is replaced through a temporary file, so a crash never
// leaves half a container. Throws sw::DataError when it cannot be written.
void WriteDigitFile(const QString& text, const QString& path);

// Reads a digit container. A missing file reads as the empty text (and is not created).
// Throws sw::DataError for a container whose count does not fit the file, is negative, or
// that holds a record outside 0..9 or a group that is no character code.
QString ReadDigitFile(const QString& path);
// Same, but a missing file is an error too (data files the game cannot run without).
QString ReadDigitFileRequired(const QString& path);
// The text of a digit container already read into memory; `name` is what errors call it.
// Throws sw::DataError as ReadDigitFile does; empty bytes are the empty text.
QString DigitFileText(const QString& name, const QByteArray& bytes);

// Writes text as a padded code file (trophy exports). Throws sw::DataError on failure.
void WritePaddedCodeFile(const QString& text, const QString& path);
// Packs one value (0..271) into a record; `digits` is the lowest place of the random digits
// minus one (the writer passes 3).
std::int32_t MakePaddedCode(std::int16_t value, std::int16_t digits);
// The four bytes of a value, least significant first, as characters with those codes.
QString CodeToChars(std::int32_t value);

// Constants of the padded code format.
constexpr std::int32_t kPaddedOffset = 1000000000;
constexpr int kPaddedMinMultiplier = 2;
constexpr int kPaddedMaxMultiplier = 9;

}  // namespace Security
