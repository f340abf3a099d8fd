/*
 * Shows the reader's bookmarks from the user store in a four-column table, keeping each row's
 * surah and ayah numbers as data behind its first two cells, so Go To, Remove and note edits
 * address the store by number rather than by the shown text. refresh rebuilds the whole table from
 * the store and runs after every change to the list, while a note edit is written to the store at
 * once. m_filling keeps the table's own filling from being taken for an edit. Export and import go
 * through the store's JSON; failures and results are shown in message boxes that do not block, and
 * each question asked during import is announced by a signal before its box runs.
 */
#include "bookmarksdialog.h"

#include "mainwindow.h"
#include "plaintext.h"

#include "navigation/reader.h"
#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "platform/file/replacingfile.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nurivox::window {

namespace {

// The order matches the header labels set in the constructor and the cells filled in refresh; a
// change here must be made in both.
enum Column { SurahColumn, AyahColumn, BeginningColumn, NoteColumn };

} // namespace

BookmarksDialog::BookmarksDialog(MainWindow& window, Reader& reader)
    : QDialog(&window), m_window(window), m_reader(reader), m_table(new QTableWidget(0, 4, this))
{
    setObjectName(QStringLiteral("FrmBookmarks"));
    setWindowTitle(tr("Bookmarks"));
    resize(820, 460);

    m_table->setObjectName(QStringLiteral("TblBookmarks"));
    m_table->setAccessibleName(tr("Bookmarks"));
    m_table->setHorizontalHeaderLabels({tr("Surah"), tr("Ayah"), tr("Beginning"), tr("Note")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing begin an edit, but refresh clears the editable flag on every cell
    // except the note, so only the note column takes it.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(SurahColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(AyahColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(BeginningColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(NoteColumn, QHeaderView::Stretch);
    m_table->setToolTip(tr("Double-click a bookmark (or press Enter) to open its ayah; type in its note to change it."));
    // cellChanged fires for the cells refresh puts in as well as for edits; noteEdited tells them
    // apart by m_filling and the column.
    connect(m_table, &QTableWidget::cellChanged, this, &BookmarksDialog::noteEdited);
    // A double-click on a note already starts its edit through the edit triggers, so only the
    // other columns open the ayah.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column != NoteColumn)
            goToChosen();
    });

    auto* hint = new QLabel(tr("Ctrl+D bookmarks the ayah you read, or takes its bookmark off."), this);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* goTo = buttons->addButton(tr("&Go To"), QDialogButtonBox::ActionRole);
    goTo->setObjectName(QStringLiteral("CmdGoTo"));
    QPushButton* remove = buttons->addButton(tr("&Remove"), QDialogButtonBox::ActionRole);
    remove->setObjectName(QStringLiteral("CmdRemove"));
    QPushButton* exportButton = buttons->addButton(tr("&Export..."), QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("CmdExport"));
    QPushButton* importButton = buttons->addButton(tr("&Import..."), QDialogButtonBox::ActionRole);
    importButton->setObjectName(QStringLiteral("CmdImport"));
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(goTo, &QPushButton::clicked, this, &BookmarksDialog::goToChosen);
    connect(remove, &QPushButton::clicked, this, &BookmarksDialog::removeChosen);
    connect(exportButton, &QPushButton::clicked, this, [this] {
        // The outer guard covers the file chooser; exportTo reports its own failures and returns
        // false on them.
        catchAtEdge(
            "export bookmarks",
            [&] {
                const QString path = QFileDialog::getSaveFileName(
                    this, tr("Export Bookmarks"), QStringLiteral("bookmarks.json"), tr("Bookmarks (*.json)"));
                // An empty path means the chooser was cancelled, so nothing is written.
                if (!path.isEmpty())
                    exportTo(path);
            },
            [this](const QString& message) { showFailure(message); });
    });
    connect(importButton, &QPushButton::clicked, this, [this] {
        catchAtEdge(
            "import bookmarks",
            [&] {
                const QString path = QFileDialog::getOpenFileName(this, tr("Import Bookmarks"), QString(), tr("Bookmarks (*.json)"));
                if (!path.isEmpty())
                    importFrom(path);
            },
            [this](const QString& message) { showFailure(message); });
    });
    // Enter opens the bookmark, unless its note is being typed.
    auto* open = new QShortcut(QKeySequence(Qt::Key_Return), m_table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(open, &QShortcut::activated, this, &BookmarksDialog::goToChosen);
    // Both shortcuts are widget shortcuts on the table: they fire only while the table itself has
    // focus, so Enter and Delete typed into an open note editor stay in the editor.
    auto* del = new QShortcut(QKeySequence::Delete, m_table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, this, &BookmarksDialog::removeChosen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    // The table is filled before the dialog is first shown.
    refresh();
}

void BookmarksDialog::refresh()
{
    catchAtEdge(
        "bookmarks",
        [&] {
            // The entries are read whole before the table is touched, so a store that throws here
            // leaves the old rows in place.
            const QList<Bookmarks::Entry> entries = m_reader.bookmarks().Entries();
            // Each setItem below fires cellChanged; while this is true, noteEdited ignores it.
            m_filling = true;
            // Clearing to zero rows first drops every old item, so no old note is left in a row
            // that now holds another bookmark.
            m_table->setRowCount(0);
            m_table->setRowCount(static_cast<int>(entries.size()));
            for (int row = 0; row < entries.size(); ++row) {
                const Bookmarks::Entry& e = entries[row];
                const auto cell = [this, row](int column, const QString& text, bool editable) {
                    auto* item = new QTableWidgetItem(text);
                    if (!editable)
                        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                    m_table->setItem(row, column, item);
                    return item;
                };
                // The numbers the other methods use live here: for surah 2, ayah 255 the surah
                // cell holds 2 and the ayah cell shows "2:255" and holds 255.
                cell(SurahColumn, e.surahName, false)->setData(Qt::UserRole, e.surah);
                cell(AyahColumn, QStringLiteral("%1:%2").arg(e.surah).arg(e.ayah), false)->setData(Qt::UserRole, e.ayah);
                cell(BeginningColumn, e.beginning, false);
                cell(NoteColumn, e.note, true);
            }
            m_filling = false;
            // The list opens with its first bookmark chosen, ready for Enter, Go To or Delete.
            if (!entries.isEmpty())
                m_table->selectRow(0);
        },
        [this](const QString& message) {
            // The throw may come in the middle of filling; without this reset every later note
            // edit would be ignored.
            m_filling = false;
            showFailure(message);
        });
}

void BookmarksDialog::goToChosen()
{
    const int row = m_table->currentRow();
    // With no rows, or none chosen, there is nothing to open.
    if (row < 0)
        return;
    const int surah = m_table->item(row, SurahColumn)->data(Qt::UserRole).toInt();
    const int ayah = m_table->item(row, AyahColumn)->data(Qt::UserRole).toInt();
    // The dialog closes as accepted, then the window is sent to the same surah:ayah form the ayah
    // column shows.
    accept();
    m_window.goTo(QStringLiteral("%1:%2").arg(surah).arg(ayah));
}

void BookmarksDialog::removeChosen()
{
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    catchAtEdge(
        "remove bookmark",
        [&] {
            // The numbers are read before refresh, which replaces every item in the table.
            m_reader.bookmarks().Remove(
                m_table->item(row, SurahColumn)->data(Qt::UserRole).toInt(), m_table->item(row, AyahColumn)->data(Qt::UserRole).toInt());
            refresh();
            // The choice stays at the same place: removing row 4 of five leaves four rows, and
            // min(4, 3) chooses the new last row.
            m_table->selectRow(std::min(row, m_table->rowCount() - 1));
        },
        [this](const QString& message) { showFailure(message); });
}

void BookmarksDialog::noteEdited(int row, int column)
{
    // Only edits of a note count; the cells refresh itself puts in are skipped.
    if (m_filling || column != NoteColumn)
        return;
    catchAtEdge(
        "bookmark note",
        [&] {
            // The note is stored as soon as the edit ends, with the cell's text; there is no
            // separate save step.
            m_reader.bookmarks().SetNote(m_table->item(row, SurahColumn)->data(Qt::UserRole).toInt(),
                m_table->item(row, AyahColumn)->data(Qt::UserRole).toInt(), m_table->item(row, NoteColumn)->text());
        },
        [this](const QString& message) { showFailure(message); });
}

bool BookmarksDialog::exportTo(const QString& path)
{
    // done turns true only after the commit succeeded; a throw is caught by catchAtEdge and leaves
    // it false.
    bool done = false;
    catchAtEdge(
        "export bookmarks",
        [&] {
            file::ReplacingFile file(path);
            file.write(m_reader.bookmarks().Export());
            // tryCommit gives an empty reason on success; any other reason becomes a File error
            // with the path.
            if (const QString reason = file.tryCommit(); !reason.isEmpty())
                throw Error(Error::Kind::File, QStringLiteral("The bookmarks cannot be written to %1: %2").arg(path, reason));
            done = true;
        },
        [this](const QString& message) { showFailure(message); });
    return done;
}

bool BookmarksDialog::importFrom(const QString& path)
{
    bool done = false;
    catchAtEdge(
        "import bookmarks",
        [&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw Error(Error::Kind::File, QStringLiteral("The file %1 cannot be read: %2").arg(path, file.errorString()));
            // The size is checked before readAll, so a file over the limit is never read into
            // memory.
            if (file.size() > Bookmarks::MaxFileSize)
                throw Error(Error::Kind::BadValue, QStringLiteral("The file %1 is too large to be a file of bookmarks.").arg(path));
            // The store calls back with the number of notes that differ and with the number of
            // bookmarks read, and both questions are put to the reader here.
            const Bookmarks::ImportReport report = m_reader.bookmarks().Import(
                file.readAll(), [this](int differing) { return askAboutNotes(differing); },
                [this](int read) { return askAboutMany(read); });
            // A declined import returns false just like a failure, but shows no message.
            if (report.declined)
                return; // the reader said no: nothing was added, and there is nothing to say
            // The list is read again before the report, so the added bookmarks are behind its
            // message.
            refresh();
            tell(QMessageBox::Information, Bookmarks::DescribeImport(report, path).translated());
            done = true;
        },
        [this](const QString& message) { showFailure(message); });
    return done;
}

UserStore::NoteChoice BookmarksDialog::askAboutNotes(int differing)
{
    QMessageBox box(QMessageBox::Question, tr("Bookmarks"),
        tr("%1 bookmark(s) of yours have a note, and the file has another note for them. What becomes of your notes?").arg(differing),
        QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("MsgNotes"));
    // Two buttons share AcceptRole, so the answer is read from clickedButton rather than from what
    // exec returns.
    QPushButton* mine = box.addButton(tr("Keep &Mine"), QMessageBox::RejectRole);
    mine->setObjectName(QStringLiteral("KeepMine"));
    QPushButton* theirs = box.addButton(tr("Take &Theirs"), QMessageBox::AcceptRole);
    theirs->setObjectName(QStringLiteral("TakeTheirs"));
    QPushButton* both = box.addButton(tr("Keep &Both, Joined"), QMessageBox::AcceptRole);
    both->setObjectName(QStringLiteral("Join"));
    // Esc or closing the question loses nothing: the notes stay as they are.
    box.setDefaultButton(mine);
    box.setEscapeButton(mine);
    // Emitted before exec, so a receiver can reach the box while it is set up but before its loop
    // runs.
    emit notesQuestionShown(&box);
    box.exec();
    if (box.clickedButton() == theirs)
        return UserStore::NoteChoice::TakeTheirs;
    if (box.clickedButton() == both)
        return UserStore::NoteChoice::Join;
    // Keep Mine, Esc and closing the box all end here.
    return UserStore::NoteChoice::KeepMine;
}

bool BookmarksDialog::askAboutMany(int read)
{
    QMessageBox box(QMessageBox::Question, tr("Bookmarks"),
        tr("The file holds %1 bookmarks, more than anyone keeps by hand. Add them all?").arg(read), QMessageBox::Yes | QMessageBox::No,
        this);
    plainBox(&box);
    box.setObjectName(QStringLiteral("MsgManyBookmarks"));
    // Esc or closing the question adds nothing.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    emit manyQuestionShown(&box);
    // Esc and closing give No through the escape button, so only an explicit Yes adds the
    // bookmarks.
    return box.exec() == QMessageBox::Yes;
}

void BookmarksDialog::showFailure(const QString& what)
{
    // Every failure is shown as a warning through the same box as the reports.
    tell(QMessageBox::Warning, what);
}

void BookmarksDialog::tell(QMessageBox::Icon icon, const QString& what)
{
    // Modal to the list, without a loop of its own: the list stays as it is behind it.
    auto* box = plainBox(new QMessageBox(icon, tr("Bookmarks"), what, QMessageBox::Ok, this));
    box->setObjectName(QStringLiteral("MsgBookmarks"));
    // With open() the box has no loop of its own, so it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once: importFrom and exportTo return their result while the message is
    // still on screen.
    box->open();
}

} // namespace nurivox::window
