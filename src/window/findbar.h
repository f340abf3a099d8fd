#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace nurivox::web {
class WebView;
}

namespace nurivox::window {

// The window's find (Ctrl+F): a text looked for in the whole page on show,
// ayahs not yet brought into the view included; Enter or F3 finds the next
// place, Shift with either the one before, Esc closes the bar.
class FindBar : public QWidget {
    Q_OBJECT
public:
    FindBar(web::WebView& view, QWidget* parent = nullptr);

    // Shows the bar with the focus in its text box.
    void open();
    void close();
    // Finds the text: the next place, or the one before.
    void find(bool backward = false);

    QLineEdit* textBox() const { return m_text; }
    // "3 of 120", or "not found"; empty before a search.
    QString status() const;

signals:
    // A search has ended: matches found in all, and the place shown (1-based).
    void found(int matches, int active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    web::WebView& m_view;
    QLineEdit* m_text;
    QLabel* m_status;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_close;
};

} // namespace nurivox::window
