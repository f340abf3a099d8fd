#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace nurivox {
class Reader;
}

namespace nurivox::window {

// Brings a translation or commentary in: the file (surah|ayah|text lines,
// CSV or TSV), its name, whether it is a translation or a commentary, its
// language, direction and font. A file the reader refuses is named with its
// line and what is wrong, and the dialog stays open with nothing changed; a
// file taken closes it, and the window confirms what came in.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(QWidget* parent, Reader& reader);

    QLineEdit* file() const { return m_file; }
    QLineEdit* name() const { return m_name; }
    QComboBox* type() const { return m_type; }
    QLineEdit* language() const { return m_language; }
    QComboBox* direction() const { return m_direction; }
    QLineEdit* font() const { return m_font; }
    // What the last import said: its report, or why it was refused.
    QLabel* status() const { return m_status; }
    // Imports what the fields say, as the Import button does; true when it came in.
    bool importChosen();
    // What the window tells the user once the dialog closed on an import.
    QString confirmation() const { return m_confirmation; }

private:
    Reader& m_reader;
    QLineEdit* m_file;
    QLineEdit* m_name;
    QComboBox* m_type;
    QLineEdit* m_language;
    QComboBox* m_direction;
    QLineEdit* m_font;
    QLabel* m_status;
    QString m_confirmation;
};

} // namespace nurivox::window
