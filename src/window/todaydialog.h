#pragma once

#include "memorisation/passages.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace nurivox {
class Reader;
}

namespace nurivox::window {

// Controls > Memorise > Today: what is due today, as passages of consecutive
// ayahs under Overdue, Review and New, each group with its count, and the
// trouble spots (the ayahs mistaken, the latest first). A passage opens with a
// double-click, Enter or Open: the dialog closes with it chosen and the
// window recalls it. Add Ayahs adds a range to those memorised.
class TodayDialog : public QDialog {
    Q_OBJECT
public:
    TodayDialog(Reader& reader, const QString& language, QWidget* parent = nullptr);
    // The user store's value that says whether each ayah recalled is recited once it is shown whole ("1").
    static constexpr const char* ReciteOnReveal = "recite-on-reveal";

    QTreeWidget* passages() const { return m_passages; }
    QTreeWidget* troubleSpots() const { return m_trouble; }
    // The sentence shown when nothing is due (hidden otherwise).
    QLabel* nothingDue() const { return m_nothing; }
    // The passage opened, once the dialog is accepted.
    const memorisation::Passage& chosen() const { return m_chosen; }
    // The list read again from the memorisation.
    void refresh();
    // Opens the passage of the current item (a group opens nothing).
    void openChosen();
    // "Al-Baqarah 2:1–5" (the surah's name in the window's language).
    static QString PassageText(Reader& reader, const QString& language, int surah, int first, int last);

private:
    void addRange();

    Reader& m_reader;
    QString m_language;
    QTreeWidget* m_passages;
    QTreeWidget* m_trouble;
    QLabel* m_nothing;
    QLabel* m_troubleTitle;
    QPushButton* m_open = nullptr;
    QCheckBox* m_recite;

public:
    QCheckBox* reciteOnReveal() const { return m_recite; }

private:
    memorisation::Passage m_chosen;
};

} // namespace nurivox::window
