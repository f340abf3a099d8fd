#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <utility>

class QKeySequence;
class QTableWidget;

namespace nurivox::window {

// Help's list of the keyboard's shortcuts: every menu command that has one
// (its keys and its caption, as the menus' table gives them), and the keys of
// the pages themselves.
class ShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    ShortcutsDialog(const QList<std::pair<QKeySequence, QString>>& commands, QWidget* parent);
    QTableWidget* table() const { return m_table; }

private:
    QTableWidget* m_table;
};

} // namespace nurivox::window
