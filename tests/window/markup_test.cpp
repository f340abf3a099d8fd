// Text that comes from outside the reader (a download server's answer, a
// catalogue, an imported file, a bookmarks file) is shown as it is written:
// markup in it is never drawn, and an <img> in it never makes the window read
// the file it names (/dev/zero would take the reader's memory without end).
#include "readerwindow.h"

#include "window/bookmarksdialog.h"
#include "window/downloaddialog.h"
#include "window/importdialog.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

namespace {

const QString Picture = QStringLiteral("<img src=/dev/zero>");
const QString Heading = QStringLiteral("<h1>x</h1>");

// The most memory this process has held so far, in kB.
qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// What a tool tip shows: its text as markup when it looks like markup.
QString toolTipShown(const QString& tip)
{
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class OutsideText : public ReaderWindow {
protected:
    window::DownloadDialog* openDownloads(const QString& catalogue)
    {
        for (window::DownloadDialog* d : window->findChildren<window::DownloadDialog*>())
            d->close();
        window->setReciterCatalogue(catalogue);
        window->showDownloads();
        return waitShown<window::DownloadDialog>();
    }
};

TEST_F(OutsideText, FromADownloadServerAndACatalogueIsShownAsWritten)
{
    const qint64 before = peakMemoryKb();
    // A server whose answers say they are markup.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + Picture.toLatin1() + "\r\nContent-Length: 9\r\n\r\nnot audio");
            });
        }
    });
    QTemporaryDir dir;
    const QString catalogue = dir.filePath(QStringLiteral("reciters.json"));
    ASSERT_TRUE(writeFile(catalogue,
        QStringLiteral(R"({"reciters": [{"id": "marked-32", "name": "Marked Reciter", "layout": "ayah", "bitrate": 32,
        "url": "http://127.0.0.1:%1/{surah3}{ayah3}.mp3", "source": "%2", "terms": "%3"}]})")
            .arg(server.serverPort())
            .arg(Picture, Heading)
            .toUtf8()));
    window::DownloadDialog* dialog = openDownloads(catalogue);
    ASSERT_NE(dialog, nullptr);

    // The catalogue's source and terms, beside the reciter and in its tool tip.
    auto* terms = dialog->findChild<QLabel*>(QStringLiteral("LblTerms"));
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->textFormat(), Qt::PlainText);
    EXPECT_EQ(terms->text(), Picture + u'\n' + Heading);
    EXPECT_EQ(toolTipShown(dialog->reciters()->itemData(0, Qt::ToolTipRole).toString()), Picture + u'\n' + Heading);

    // The server's answer, quoted in the status line.
    dialog->range()->setText(QStringLiteral("112"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BtnDownload")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return window->runningDownload() == nullptr; }, 20000));
    QTest::qWait(200);
    EXPECT_EQ(dialog->status()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(dialog->status()->text().contains(QStringLiteral("the server sent %1, not audio").arg(Picture)))
        << dialog->status()->text().toStdString();

    // A catalogue refused for an id that is markup quotes the id.
    const QString refused = dir.filePath(QStringLiteral("refused.json"));
    ASSERT_TRUE(writeFile(refused,
        QStringLiteral(
            R"({"reciters": [{"id": "%1", "name": "Marked", "layout": "ayah", "url": "http://127.0.0.1:9/{surah3}{ayah3}.mp3"}]})")
            .arg(Heading)
            .toUtf8()));
    dialog = openDownloads(refused);
    ASSERT_NE(dialog, nullptr);
    QTest::qWait(200);
    EXPECT_EQ(dialog->status()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(dialog->status()->text().contains(QStringLiteral("(%1) an id that is not a plain lower-case name").arg(Heading)))
        << dialog->status()->text().toStdString();
    dialog->close();
    EXPECT_LT(peakMemoryKb() - before, 512 * 1024) << "the window read what an <img> named";
}

TEST_F(OutsideText, FromAnImportedFileOrABookmarksFileIsShownAsWritten)
{
    const qint64 before = peakMemoryKb();
    QTemporaryDir files;
    // A text whose first line is markup: the refusal quotes it.
    const QString text = files.filePath(QStringLiteral("marked.txt"));
    ASSERT_TRUE(writeFile(text, (Picture + u'|' + Heading + QStringLiteral("|a text\n")).toUtf8()));
    Qt::TextFormat importFormat = Qt::AutoText;
    QString importSaid;
    QObject::connect(window.get(), &MainWindow::importShown, [&](window::ImportDialog* dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            dialog->file()->setText(text);
            dialog->name()->setText(QStringLiteral("Marked"));
            dialog->language()->setText(QStringLiteral("en"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BtnImport")), Qt::LeftButton);
            waitUntil([&] { return !dialog->importing(); }, 20000);
            importFormat = dialog->status()->textFormat();
            importSaid = dialog->status()->text();
            dialog->reject();
        });
    });
    window->findChild<QAction*>(QStringLiteral("MnuImportText"))->trigger();
    EXPECT_EQ(importFormat, Qt::PlainText);
    EXPECT_EQ(importSaid, QStringLiteral("%1 line 1: \"%2\" and \"%3\" are no surah and ayah numbers").arg(text, Picture, Heading));

    // A bookmarks file whose name is markup, with a note that is markup.
    const QString bookmarks = files.filePath(QStringLiteral("<b>marked.json"));
    ASSERT_TRUE(writeFile(bookmarks, QStringLiteral(R"({"bookmarks": [{"surah": 2, "ayah": 255, "note": "%1"}]})").arg(Picture).toUtf8()));
    Qt::TextFormat reportFormat = Qt::AutoText;
    QString told;
    QString note;
    QObject::connect(window.get(), &MainWindow::bookmarksShown, [&](window::BookmarksDialog* list) {
        QTimer::singleShot(0, list, [&, list] {
            EXPECT_TRUE(list->importFrom(bookmarks));
            waitUntil([&] { return list->findChild<QMessageBox*>(QStringLiteral("MsgBookmarks")) != nullptr; }, 5000);
            if (auto* report = list->findChild<QMessageBox*>(QStringLiteral("MsgBookmarks"))) {
                QTest::qWait(200);
                reportFormat = report->textFormat();
                told = report->text();
                report->accept();
            }
            if (QTableWidgetItem* item = list->table()->item(0, 3))
                note = item->text();
            list->accept();
        });
    });
    window->findChild<QAction*>(QStringLiteral("MnuBookmarks"))->trigger();
    EXPECT_EQ(reportFormat, Qt::PlainText);
    EXPECT_TRUE(told.startsWith(QStringLiteral("1 bookmark(s) read from %1:").arg(bookmarks))) << told.toStdString();
    EXPECT_EQ(note, Picture);
    EXPECT_LT(peakMemoryKb() - before, 512 * 1024) << "the window read what an <img> named";
}

} // namespace
