#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace nurivox {
class ImportRun;
class Reader;
class ThreadTaskRunner;
struct ImportOutcome;
} // namespace nurivox

namespace nurivox::window {

// Brings a translation or commentary in: the file (surah|ayah|text lines,
// CSV or TSV), its name, whether it is a translation or a commentary, its
// language, direction and font. A file the reader refuses is named with its
// line and what is wrong, and the dialog stays open with nothing changed; a
// file taken closes it, and the window confirms what came in. The file is read
// and written away from the event loop, with its progress shown and a Cancel
// that leaves the folder as it was.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(QWidget* parent, Reader& reader);
    ~ImportDialog() override;

    QLineEdit* file() const { return m_file; }
    QLineEdit* name() const { return m_name; }
    QComboBox* type() const { return m_type; }
    QLineEdit* language() const { return m_language; }
    QComboBox* direction() const { return m_direction; }
    QLineEdit* font() const { return m_font; }
    // What the last import said: its report, or why it was refused.
    QLabel* status() const { return m_status; }
    QProgressBar* progress() const { return m_progress; }
    QPushButton* cancelButton() const { return m_cancel; }
    // Starts importing what the fields say, as the Import button does; true when it started.
    bool startImport();
    // Whether an import runs.
    bool importing() const { return m_run != nullptr; }
    // Close, Esc and the window's X while an import runs cancel it first; the dialog closes once it stopped.
    void reject() override;
    // What the window tells the user once the dialog closed on an import.
    QString confirmation() const { return m_confirmation; }

private:
    void showRunning(bool running);
    void ended(const ImportOutcome& outcome);

    Reader& m_reader;
    QLineEdit* m_file;
    QLineEdit* m_name;
    QComboBox* m_type;
    QLineEdit* m_language;
    QComboBox* m_direction;
    QLineEdit* m_font;
    QLabel* m_status;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QPushButton* m_import = nullptr;
    QPushButton* m_choose = nullptr;
    QString m_confirmation;
    ThreadTaskRunner* m_runner;
    std::shared_ptr<ImportRun> m_run;
    bool m_closeWhenEnded = false;
};

} // namespace nurivox::window
