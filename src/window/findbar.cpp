/*
 * A find bar over a web view: a text box, a status label and previous, next and close buttons,
 * built hidden until open() shows it. find() passes the text and direction to the page's own
 * script, whose answer arrives later as a pair of match count and active place; that pair fills
 * the status label and is emitted as found(). An event filter on the text box sends Enter, F3 and
 * Esc to keyPressEvent, which finds or closes. close() clears the status and hands the focus back
 * to the view.
 */
#include "findbar.h"

#include "plaintext.h"

#include "platform/web/webview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QWebEnginePage>

namespace nurivox::window {

FindBar::FindBar(web::WebView& view, QWidget* parent) : QWidget(parent), m_view(view)
{
    setObjectName(QStringLiteral("FindBar"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#FindBar { background: #f4f7fb; border: 1px solid #a6bbd6; border-radius: 3px; }"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("FindText"));
    m_text->setPlaceholderText(tr("Find in this page"));
    m_text->setClearButtonEnabled(true);
    m_status = plainLabel(new QLabel(this));
    m_status->setAccessibleDescription(tr("Where the find stands"));
    m_status->setMinimumWidth(90);
    m_text->setAccessibleName(tr("Find in this page"));
    setAccessibleName(tr("Find"));
    // The line's own clear button is a picture: named in words.
    for (QToolButton* clear : m_text->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear"));
    // Each button shows a glyph as its text, so the spoken name and the hint are set apart from it
    // for screen readers.
    const auto button = [this](const QString& text, const QString& spoken, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(hint);
        b->setAccessibleName(spoken);
        b->setAccessibleDescription(hint);
        b->setAutoRaise(true);
        return b;
    };
    m_previous = button(QStringLiteral("▲"), tr("Previous place"), tr("The place before (Shift+Enter)"));
    m_next = button(QStringLiteral("▼"), tr("Next place"), tr("The next place (Enter)"));
    m_close = button(QStringLiteral("✕"), tr("Close the find bar"), tr("Close (Esc)"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 3, 3);
    layout->setSpacing(2);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_close);
    // Without the filter the line edit would take these keys itself and keyPressEvent of the bar
    // would never see them.
    m_text->installEventFilter(this);
    // Only an emptied box clears the status; while the user types, the count of the last search
    // stays shown.
    connect(m_text, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            m_status->clear();
    });
    connect(m_previous, &QToolButton::clicked, this, [this] { find(true); });
    connect(m_next, &QToolButton::clicked, this, [this] { find(false); });
    connect(m_close, &QToolButton::clicked, this, &FindBar::close);
    hide();
}

void FindBar::open()
{
    show();
    raise();
    m_text->setFocus();
    // Selecting the old text lets a new search replace it by typing.
    m_text->selectAll();
}

void FindBar::close()
{
    m_status->clear();
    hide();
    m_view.setFocus();
}

QString FindBar::status() const
{
    return m_status->text();
}

void FindBar::find(bool backward)
{
    const QString text = m_text->text();
    // Empty text runs no script, leaves the status as it was and emits no found().
    if (text.isEmpty())
        return;
    // The page's own script looks, so that ayahs a long page has not laid
    // out yet are found as well.
    const QPointer<FindBar> self(this);
    // A page without the nurivox script answers [0, 0], which shows "not found".
    m_view.page()->runJavaScript(QStringLiteral("window.nurivox ? nurivox.find(%1, %2) : [0, 0]")
                                     .arg(web::jsString(text), backward ? QStringLiteral("true") : QStringLiteral("false")),
        [self](const QVariant& answer) {
            if (!self)
                return;
            // An answer that is not a list gives an empty list, whose missing values read as 0, so
            // it too counts as not found.
            const QVariantList places = answer.toList();
            const int matches = places.value(0).toInt();
            const int active = places.value(1).toInt();
            // An answer of [120, 3] shows "3 of 120"; any count of zero or less shows "not found".
            self->m_status->setText(matches > 0 ? tr("%1 of %2").arg(active).arg(matches) : tr("not found"));
            emit self->found(matches, active);
        });
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    // The text box's Enter, with or without Shift, finds; its Esc closes the bar.
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only these four keys are taken from the text box; every other key goes on to the line
        // edit.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F3 || key->key() == Qt::Key_Escape) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F3 || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Shift with Enter, Return or F3 finds backward; without Shift it finds forward.
        find(event->modifiers() & Qt::ShiftModifier);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nurivox::window
