// GIF output through giflib: a median-cut palette of at most 255 colours built from the picture,
// plus one transparent entry when the picture has see-through pixels.
#include "GifWriter.h"

#include <gif_lib.h>

#include <QByteArray>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/FileWrite.h"

namespace {

// The giflib output callback. UserData is the QByteArray handed to EGifOpen below, so every block
// giflib emits is appended to it. Returning the full length reports the whole block as written.
int appendOutput(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// A box of the median cut. Duplicates are kept, so a colour sampled often weighs more in the box's
// average.
struct Box {
  std::vector<uint32_t> colors; // 0xRRGGBB
  // Finds the smallest and largest value of each channel in one pass and returns the widest span.
  // Its channel (0 red, 1 green, 2 blue) goes into channel; on a tie the earlier channel wins
  // because the test is strict.
  int longest(int& channel) const {
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (uint32_t c : colors)
      for (int k = 0; k < 3; ++k) {
        const int v = (c >> (16 - 8 * k)) & 0xff;
        lo[k] = std::min(lo[k], v);
        hi[k] = std::max(hi[k], v);
      }
    channel = 0;
    int best = -1;
    for (int k = 0; k < 3; ++k)
      if (hi[k] - lo[k] > best) {
        best = hi[k] - lo[k];
        channel = k;
      }
    return best;
  }
};

// Splits boxes until there are maxColors of them or none can be split, then returns one averaged
// colour per non-empty box, so the result holds at most maxColors entries.
std::vector<uint32_t> medianCut(std::vector<uint32_t> colors, int maxColors) {
  std::vector<Box> boxes(1);
  boxes[0].colors = std::move(colors);
  while (static_cast<int>(boxes.size()) < maxColors) {
    int pick = -1, pickRange = 0, pickChannel = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      // A box of one colour has nothing to split.
      if (boxes[i].colors.size() < 2) continue;
      int ch = 0;
      const int range = boxes[i].longest(ch);
      // pickRange starts at 0, so a box whose colours are all alike (span 0) is never chosen. When
      // only such boxes remain, pick stays -1 and the loop ends early.
      if (range > pickRange) {
        pickRange = range;
        pick = static_cast<int>(i);
        pickChannel = ch;
      }
    }
    if (pick < 0) break;
    auto& v = boxes[pick].colors;
    const int shift = 16 - 8 * pickChannel;
    // Sorting on the chosen channel and cutting at size/2 splits at the median: five colours leave
    // two in this box and move three into the new one.
    std::sort(v.begin(), v.end(), [shift](uint32_t a, uint32_t b) { return ((a >> shift) & 0xff) < ((b >> shift) & 0xff); });
    Box upper;
    // The upper half is copied out before the resize below drops it from this box.
    upper.colors.assign(v.begin() + v.size() / 2, v.end());
    v.resize(v.size() / 2);
    boxes.push_back(std::move(upper));
  }
  std::vector<uint32_t> palette;
  for (const Box& b : boxes) {
    if (b.colors.empty()) continue;
    uint64_t r = 0, g = 0, bl = 0;
    for (uint32_t c : b.colors) {
      r += (c >> 16) & 0xff;
      g += (c >> 8) & 0xff;
      bl += c & 0xff;
    }
    const uint64_t n = b.colors.size();
    // Integer means per channel, truncated: reds 10 and 13 give 11.
    palette.push_back(static_cast<uint32_t>(((r / n) << 16) | ((g / n) << 8) | (bl / n)));
  }
  return palette;
}

} // namespace

namespace art {

bool saveGif(const QImage& source, const QString& path, QString* error) {
  // Converting to ARGB32 makes every scanline an array of QRgb, which both pixel loops read
  // directly.
  const QImage img = source.convertToFormat(QImage::Format_ARGB32);
  const int w = img.width(), h = img.height();
  bool hasTransparent = false;
  // Sample the colours on a 15-bit grid so the cut works on a bounded list.
  std::vector<uint32_t> samples;
  samples.reserve(static_cast<size_t>(w) * h);
  std::vector<uint8_t> seen(1 << 15, 0);
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      // Alpha below 128 is the transparency test here and in the pixel pass below, so both passes
      // agree on which pixels take the transparent index.
      if (qAlpha(row[x]) < 128) {
        hasTransparent = true;
        continue;
      }
      const uint32_t c = row[x] & 0xffffff;
      // The cell key takes the top five bits of each channel. For 0xFF8040, red gives 31, green 16
      // and blue 8, so the key is 31<<10 | 16<<5 | 8 = 32264.
      const int key = ((c >> 19) & 0x1f) << 10 | ((c >> 11) & 0x1f) << 5 | ((c >> 3) & 0x1f);
      if (seen[key] < 8) { // keep a few per cell so large areas weigh more than specks
        ++seen[key];
        samples.push_back(c);
      }
    }
  }
  // With no opaque pixel (an empty or fully clear picture), one white sample keeps the palette
  // from being empty.
  if (samples.empty()) samples.push_back(0xffffff);
  // 255 leaves one byte value free for the transparent entry appended next.
  std::vector<uint32_t> palette = medianCut(std::move(samples), hasTransparent ? 255 : 256);
  const int transparentIndex = hasTransparent ? static_cast<int>(palette.size()) : -1;
  if (hasTransparent) palette.push_back(0xff00ff);
  // bits is the smallest count, starting at 1, whose power of two holds the palette: 200 entries
  // give 8 bits and a 256-entry table, 3 give 2 bits and 4, and 1 gives 1 bit and 2.
  int bits = 1;
  while ((1 << bits) < static_cast<int>(palette.size())) ++bits;
  const int tableSize = 1 << bits;

  // Nearest palette entry per 15-bit cell, computed on demand.
  std::vector<int16_t> lookup(1 << 15, -1);
  // The transparent entry is left out of the search, so an opaque pixel never maps to it.
  const int opaqueCount = static_cast<int>(palette.size()) - (hasTransparent ? 1 : 0);
  // Every colour in one 15-bit cell gets the entry found for the first colour of that cell the
  // pass meets; -1 marks a cell not yet searched.
  auto nearest = [&](uint32_t c) {
    const int key = ((c >> 19) & 0x1f) << 10 | ((c >> 11) & 0x1f) << 5 | ((c >> 3) & 0x1f);
    if (lookup[key] >= 0) return static_cast<int>(lookup[key]);
    const int r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
    int best = 0, bestD = 1 << 30;
    for (int i = 0; i < opaqueCount; ++i) {
      const int dr = r - static_cast<int>((palette[i] >> 16) & 0xff), dg = g - static_cast<int>((palette[i] >> 8) & 0xff),
                db = b - static_cast<int>(palette[i] & 0xff);
      // A weighted squared distance with green heaviest: a difference of 10 in red alone scores
      // 300, in green 400 and in blue 200. A tie keeps the lower index.
      const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (d < bestD) {
        bestD = d;
        best = i;
      }
    }
    lookup[key] = static_cast<int16_t>(best);
    return best;
  };

  std::vector<GifByteType> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    // transparentIndex is -1 only when no pixel had alpha below 128, so this branch never stores
    // it.
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y) * w + x] =
          static_cast<GifByteType>(qAlpha(row[x]) < 128 ? transparentIndex : nearest(row[x] & 0xffffff));
  }

  // Slots past the palette, up to the power-of-two table size, are filled with black.
  std::vector<GifColorType> colors(tableSize);
  for (int i = 0; i < tableSize; ++i) {
    const uint32_t c = i < static_cast<int>(palette.size()) ? palette[i] : 0;
    colors[i].Red = static_cast<GifByteType>((c >> 16) & 0xff);
    colors[i].Green = static_cast<GifByteType>((c >> 8) & 0xff);
    colors[i].Blue = static_cast<GifByteType>(c & 0xff);
  }

  // Encoded in memory, then written through the checked writer in one piece.
  int err = 0;
  QByteArray encoded;
  GifFileType* gif = EGifOpen(&encoded, &appendOutput, &err);
  auto fail = [&](const char* what) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, QString::fromLatin1(what));
    return false;
  };
  if (!gif) return fail("cannot create");
  ColorMapObject* map = GifMakeMapObject(tableSize, colors.data());
  // true selects the GIF89 header that a graphics control extension needs; without transparency
  // the older header is kept.
  EGifSetGifVersion(gif, hasTransparent);
  // bits is passed as the colour resolution, with background index 0 and the padded table as the
  // global colour map.
  bool ok = EGifPutScreenDesc(gif, w, h, bits, 0, map) != GIF_ERROR;
  if (ok && hasTransparent) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.UserInputFlag = false;
    gcb.DelayTime = 0;
    gcb.TransparentColor = transparentIndex;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) != GIF_ERROR;
  }
  // One image covers the whole screen, not interlaced, with no local map, so the global one
  // applies.
  ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) != GIF_ERROR;
  // Rows go out one by one, and the loop stops at the first failure.
  for (int y = 0; ok && y < h; ++y) ok = EGifPutLine(gif, pixels.data() + static_cast<size_t>(y) * w, w) != GIF_ERROR;
  GifFreeMapObject(map);
  // The handle is closed even after a failed step, and a failed close also fails the save.
  if (EGifCloseFile(gif, &err) == GIF_ERROR) ok = false;
  if (!ok) return fail("cannot encode");
  // Nothing reaches the disk unless encoding succeeded. The writer's reason becomes the error
  // text.
  if (const sw::WriteOutcome w = sw::writeWholeFile(path, encoded); !w) return fail(qPrintable(w.reason));
  return true;
}

} // namespace art
