/*
 * Lists each given command's keys beside its caption in a read-only table, one row per command,
 * then adds fixed rows for keys the pages and the window handle without a menu command. Captions
 * lose their key-letter marker and a trailing ellipsis so they read as plain words. The Close
 * button rejects the dialog.
 */
#include "shortcutsdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nurivox::window {

ShortcutsDialog::ShortcutsDialog(const QList<std::pair<QKeySequence, QString>>& commands, QWidget* parent)
    : QDialog(parent), m_table(new QTableWidget(0, 2, this))
{
    setObjectName(QStringLiteral("FrmShortcuts"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    resize(560, 560);
    m_table->setObjectName(QStringLiteral("TblShortcuts"));
    m_table->setHorizontalHeaderLabels({tr("Keys"), tr("What they do")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);

    QList<std::pair<QString, QString>> rows;
    for (const auto& [keys, caption] : commands) {
        // The words without their key letter, whether marked in them ("&Go To") or after them, as the
        // Arabic and Urdu menus have it ("... (&G)").
        static const QRegularExpression keyLetter(QStringLiteral("\\s*\\(&[^&]\\)|&(?=[^&])"));
        // Removes a bracketed key letter with the spaces before it, or a lone & before another
        // character; a doubled && loses only its second &, so "A && B" becomes "A & B".
        QString what = caption;
        what.remove(keyLetter);
        // Checked only after the key letter is gone, so "Open... (&O)" first becomes "Open..." and
        // then "Open".
        if (what.endsWith(QLatin1String("...")))
            what.chop(3);
        rows.append({keys.toString(QKeySequence::NativeText), what});
    }
    // The keys the pages and the window answer without a menu command.
    rows.append({tr("Enter, Space"), tr("Recite the ayah that has the focus")});
    rows.append({tr("Right-click"), tr("Recite the ayah under the pointer")});
    rows.append({tr("Ctrl+F, F3"), tr("Find in the page, find the next")});
    rows.append({tr("Space"), tr("Play or pause the recitation (outside a text box)")});
    rows.append({tr("Esc"), tr("Stop the page being made, else the recitation")});
    rows.append({tr("Mouse back, forward"), tr("Back, Forward")});
    rows.append({tr("Space, Enter, 1-4, Esc"), tr("Recalling: the next word, the whole ayah, its grade, leave")});
    rows.append(
        {tr("Ctrl+Left, Ctrl+Right"), tr("Word study: the next word of the focused ayah (Arabic reads from the right), the one before")});
    rows.append({tr("Click, Enter on a word"), tr("Word study: open the word beside the page")});
    // The count is set before any setItem call, since items are placed by row index; the table
    // takes ownership of each item.
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        m_table->setItem(i, 0, new QTableWidgetItem(rows[i].first));
        m_table->setItem(i, 1, new QTableWidgetItem(rows[i].second));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so pressing it closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
}

} // namespace nurivox::window
