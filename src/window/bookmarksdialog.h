#pragma once

#include <QDialog>
#include <QMessageBox>

#include "user/userstore.h"

class QTableWidget;

namespace nurivox {
class Reader;
}

namespace nurivox::window {

class MainWindow;

// The bookmarks list: each bookmark with its surah's name, surah:ayah, the
// first words of its text and the reader's note, which is edited in place.
// A bookmark opens with a double-click, Enter or Go To; Remove takes it off;
// Export and Import write and read the bookmarks as JSON.
class BookmarksDialog : public QDialog {
    Q_OBJECT
public:
    BookmarksDialog(MainWindow& window, Reader& reader);

    QTableWidget* table() const { return m_table; }
    // The list read again from the user store.
    void refresh();
    // Opens the chosen bookmark's ayah in the window.
    void goToChosen();
    void removeChosen();
    // The bookmarks written to path, or those of the file at path added; a
    // failure is shown in a message box and changes nothing.
    bool exportTo(const QString& path);
    bool importFrom(const QString& path);

signals:
    // The question what becomes of notes the imported file differs on, about to be asked.
    void notesQuestionShown(QMessageBox* question);
    // The question whether to add a file's many bookmarks, about to be asked.
    void manyQuestionShown(QMessageBox* question);

private:
    UserStore::NoteChoice askAboutNotes(int differing);
    bool askAboutMany(int read);
    void noteEdited(int row, int column);
    void showFailure(const QString& what);
    void tell(QMessageBox::Icon icon, const QString& what);

    MainWindow& m_window;
    Reader& m_reader;
    QTableWidget* m_table;
    bool m_filling = false;
};

} // namespace nurivox::window
