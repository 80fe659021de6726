#include "base/screens/MailBox.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QUrl>

#include "data/GameFunc.h"
#include "data/screens/StoredBackground.h"
#include "platform/Paths.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"

LetterView::LetterView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        // Only web addresses leave the mailbox, through the opener that refuses every other scheme.
        if (url.scheme() == u"http" || url.scheme() == u"https") GameFunc::OpenWebPage(url.toString());
    });
}

void LetterView::showLetter(const QString& html, const QString& folder) {
    folder_ = folder;
    setHtml(html);
}

QVariant LetterView::loadResource(int type, const QUrl& name) {
    // Pictures of the letter lie beside it; nothing else is read.
    if (type != QTextDocument::ImageResource || folder_.isEmpty()) return {};
    if (!name.scheme().isEmpty() && name.scheme() != u"file") return {};
    const QString file = QFileInfo(name.path()).fileName();
    if (!sw::isPlainName(file) || name.path() != file) return {};
    const QByteArray bytes = MailLogic::ReadBesideLetter(QDir(folder_).filePath(file));
    if (bytes.isEmpty()) return {};
    return bytes;
}

MailBox& MailBox::instance() {
    static MailBox* w = new MailBox();
    return *w;
}

MailBox::MailBox() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MailBox"));
    setWindowTitle(QStringLiteral("Электронная почта"));
    setFixedSize(sw::tw(8640), sw::tw(5280));
    // The lists lie on the light grounds of the picture, as every list of the game does.
    auto list = [this](int top, int height) {
        auto* l = new QListWidget(this);
        l->setGeometry(sw::twRect(150, top, 2895, height));
        l->setFont(sw::verdanaFont(8.25));
        l->setStyleSheet(sw::look::list("transparent", "#2a1a08", "#7a5a3a"));
        return l;
    };
    List1 = list(870, 1725);
    List2 = list(2790, 1710);
    connect(List1, &QListWidget::itemClicked, this, [this] { List1Click(); });
    MailBrowser = new LetterView(this);
    MailBrowser->setGeometry(sw::twRect(3510, 870, 4995, 4275));
    MailBrowser->setFrameShape(QFrame::NoFrame);
    // The box has no frame of the system: this is its close box.
    Close = sw::makeCloseSpot(this, {1590, 4770, 1485, 360}, QStringLiteral("#2a1a08"), [this] { hide(); });
}

void MailBox::Open() {
    // Each opening starts from an empty list, so no letter is listed twice.
    MailBrowser->clear();
    letters_ = MailLogic::List();
    QStringList titles;
    for (const auto& l : letters_) titles << l.Title;
    sw::showNewRows(List1, titles);
    sw::showCentred(this);
}

void MailBox::List1Click() {
    const int row = List1->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= letters_.size()) return;
    const QString file = letters_[static_cast<std::size_t>(row)].FileName;
    const QString path = MailLogic::LetterPath(file);
    MailBrowser->showLetter(MailLogic::LetterHtml(file), path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
}

void MailBox::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("MailBox")); }
