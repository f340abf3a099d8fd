#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QTableWidget;

namespace nurivox::window {

// Help's list of the keyboard's shortcuts: every menu command that has one,
// and the keys of the pages themselves.
class ShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    ShortcutsDialog(const QList<QAction*>& actions, QWidget* parent);
    QTableWidget* table() const { return m_table; }

private:
    QTableWidget* m_table;
};

} // namespace nurivox::window
