// Reader of gamedata/art/inventory.txt and expander of its rules against the plain sources.
// Header-only on purpose: the painter, the synth and the art test share one reading of the file,
// so what the test checks is exactly what the tools were asked to make.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <stdexcept>

namespace art {

// One picture or sound to make, with every parameter of its line.
struct Entry {
  QString kind;       // "pic" or "wav"
  QString path;       // relative to the program folder, "/"-separated
  QSize size;         // pictures
  double seconds = 0; // sounds
  QString style;      // style of a picture, recipe of a sound
  QList<QPair<QString, QString>> params; // in line order; keys may repeat (spot, box, ...)
  QStringList fields; // rules: the fields of the source line that named the item
  QString source;     // rules: the absolute path of the source file or folder
  int line = 0;       // line of the inventory

  QString param(const QString& key, const QString& fallback = {}) const {
    for (const auto& p : params)
      if (p.first == key) return p.second;
    return fallback;
  }
  QStringList all(const QString& key) const {
    QStringList out;
    for (const auto& p : params)
      if (p.first == key) out << p.second;
    return out;
  }
  bool isGif() const { return path.endsWith(".gif", Qt::CaseInsensitive); }
};

struct Rule {
  QString glob, extract, target, size, style;
  QList<QPair<QString, QString>> params;
  int line = 0;
};

struct Inventory {
  QList<Entry> fixed;
  QList<Rule> rules;
};

inline QList<QPair<QString, QString>> parseParams(const QString& text) {
  QList<QPair<QString, QString>> out;
  for (const QString& part : text.split(';', Qt::SkipEmptyParts)) {
    const int eq = part.indexOf('=');
    if (eq <= 0) continue;
    out.append({part.left(eq).trimmed(), part.mid(eq + 1)});
  }
  return out;
}

inline QSize parseSize(const QString& text) {
  const QStringList wh = text.trimmed().split('x');
  if (wh.size() != 2) return {};
  bool okW = false, okH = false;
  const int w = wh[0].toInt(&okW), h = wh[1].toInt(&okH);
  if (!okW || !okH || w <= 0 || h <= 0) return {};
  return QSize(w, h);
}

inline Inventory readInventory(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    throw std::runtime_error(("cannot open " + file).toStdString());
  Inventory inv;
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  int lineNo = 0;
  while (!in.atEnd()) {
    const QString raw = in.readLine();
    ++lineNo;
    QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (line.endsWith(" |")) line.chop(2); // an empty last field

    QStringList f = line.split(" | ");
    for (QString& s : f) s = s.trimmed();
    auto bad = [&](const char* why) {
      throw std::runtime_error(QStringLiteral("%1:%2: %3").arg(file).arg(lineNo).arg(why).toStdString());
    };
    if (f[0] == "pic" || f[0] == "wav") {
      if (f.size() < 4) bad("too few fields");
      Entry e;
      e.kind = f[0];
      e.path = f[1];
      e.style = f[3];
      e.line = lineNo;
      if (f.size() > 4) e.params = parseParams(f[4]);
      if (e.kind == "pic") {
        e.size = parseSize(f[2]);
        if (!e.size.isValid()) bad("bad size");
      } else {
        bool ok = false;
        e.seconds = f[2].toDouble(&ok);
        if (!ok || e.seconds <= 0) bad("bad length");
      }
      inv.fixed.append(e);
    } else if (f[0] == "rule") {
      if (f.size() < 6) bad("too few fields");
      Rule r;
      r.glob = f[1];
      r.extract = f[2];
      r.target = f[3];
      r.size = f[4];
      r.style = f[5];
      r.line = lineNo;
      if (f.size() > 6) r.params = parseParams(f[6]);
      inv.rules.append(r);
    } else {
      bad("unknown entry kind");
    }
  }
  return inv;
}

// Matches a relative glob such as "Data/Maps/*/Loc*" below root, each component without regard to
// case. Returns the matching paths relative to root, spelt as they are on disk, sorted.
inline QStringList globFiles(const QString& root, const QString& glob) {
  QStringList current{QString()};
  const QStringList parts = glob.split('/', Qt::SkipEmptyParts);
  for (int i = 0; i < parts.size(); ++i) {
    const bool last = i == parts.size() - 1;
    const QRegularExpression re(
        QRegularExpression::wildcardToRegularExpression(parts[i], QRegularExpression::UnanchoredWildcardConversion),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression anchored("^(?:" + re.pattern() + ")$", QRegularExpression::CaseInsensitiveOption);
    QStringList next;
    for (const QString& base : current) {
      QDir dir(base.isEmpty() ? root : root + "/" + base);
      const auto filters = last ? (QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot) : (QDir::Dirs | QDir::NoDotAndDotDot);
      for (const QString& name : dir.entryList(filters, QDir::Name)) {
        if (!anchored.match(name).hasMatch()) continue;
        next << (base.isEmpty() ? name : base + "/" + name);
      }
    }
    current = next;
  }
  current.sort();
  return current;
}

inline QStringList readUtf8Lines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QString text = QString::fromUtf8(f.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  text.replace("\r\n", "\n");
  QStringList lines = text.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Settings of a plain map.cfg: the value (second field) of the 13 lines after "!<set".
inline QStringList mapSettings(const QStringList& lines) {
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i] != "!<set") continue;
    QStringList out;
    for (int k = 1; k <= 13 && i + k < lines.size(); ++k) out << lines[i + k].section(':', 1, 1).trimmed();
    return out;
  }
  return {};
}

// The names one source file gives under an extract rule; each result carries its line's fields.
inline QList<QStringList> extractNames(const QString& file, const QString& extract) {
  QList<QStringList> out;
  const auto params = parseParams(extract);
  QHash<QString, QString> p;
  for (const auto& kv : params) p.insert(kv.first, kv.second);
  const QStringList lines = readUtf8Lines(file);
  if (extract.startsWith("key=")) {
    const QString key = extract.mid(4) + ":";
    for (const QString& l : lines)
      if (l.trimmed().startsWith(key)) {
        const QString value = l.trimmed().mid(key.size()).trimmed();
        if (!value.isEmpty()) out.append(QStringList{value});
      }
    if (out.size() > 1) out = {out.last()};
    return out;
  }
  if (extract.startsWith("line=")) {
    const int n = extract.mid(5).toInt();
    if (n >= 1 && n <= lines.size() && !lines[n - 1].trimmed().isEmpty()) out.append(QStringList{lines[n - 1].trimmed()});
    return out;
  }
  const int field = p.value("field", "0").toInt();
  const QString end = p.value("end");
  auto test = [&](const QStringList& fields, const QString& cond) {
    const int tilde = cond.indexOf('~');
    const int idx = cond.left(tilde).toInt();
    const QStringList values = cond.mid(tilde + 1).split('|');
    return idx < fields.size() && values.contains(fields[idx].trimmed(), Qt::CaseSensitive);
  };
  for (const QString& l : lines) {
    if (!end.isEmpty() && l == end) break;
    if (l.trimmed().isEmpty() || l.startsWith('#')) continue;
    const QStringList fields = l.split(':');
    if (field >= fields.size()) continue;
    if (p.contains("when") && !test(fields, p.value("when"))) continue;
    if (p.contains("unless") && test(fields, p.value("unless"))) continue;
    QStringList item{fields[field]};
    item << fields;
    if (!fields[field].isEmpty()) out.append(item);
  }
  return out;
}

// A name that came from a source must stay one plain file name.
inline bool plainName(const QString& name) {
  return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
         !name.contains(QChar(0));
}

// Every picture the rules ask for, given the gamedata folder.
inline QList<Entry> expandRules(const Inventory& inv, const QString& gamedata) {
  QList<Entry> out;
  QSet<QString> seen;
  for (const Rule& r : inv.rules) {
    for (const QString& rel : globFiles(gamedata, r.glob)) {
      const QString abs = gamedata + "/" + rel;
      const bool isDir = QFileInfo(abs).isDir();
      const QString dirRel = isDir ? rel : QFileInfo(rel).path();
      QList<QStringList> names;
      if (r.extract == "dir") {
        names.append(QStringList{QFileInfo(isDir ? abs : QFileInfo(abs).path()).fileName()});
      } else {
        if (isDir) continue;
        names = extractNames(abs, r.extract);
      }
      for (const QStringList& item : names) {
        const QString name = item.first().trimmed();
        if (!plainName(name)) continue;
        Entry e;
        e.kind = "pic";
        e.path = QString(r.target).replace("{name}", name).replace("{dir}", dirRel);
        e.style = r.style;
        e.params = r.params;
        e.fields = item.mid(1);
        e.source = abs;
        e.line = r.line;
        if (r.size == "cfg") {
          const QStringList s = mapSettings(readUtf8Lines(abs));
          const int w = s.size() > 8 ? s[8].toInt() : 0, h = s.size() > 9 ? s[9].toInt() : 0;
          e.size = (w > 0 && h > 0 && w <= 4000 && h <= 4000) ? QSize(w, h) : QSize(640, 480);
        } else {
          e.size = parseSize(r.size);
        }
        if (e.fields.isEmpty()) e.fields << name;
        const QString key = e.path.toLower();
        if (seen.contains(key)) continue;
        seen.insert(key);
        out.append(e);
      }
    }
  }
  return out;
}

} // namespace art
