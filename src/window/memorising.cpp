// Memorising in the window: a range recited ayah by ayah, its dialog, and the
// Arabic of the ayahs ahead hidden until each is revealed.
#include "mainwindow.h"

#include "recitation.h"
#include "resultview.h"

#include "platform/error/error.h"
#include "platform/web/webview.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>

namespace nurivox::window {

void MainWindow::memorise(const QString& from, const QString& to, int eachTimes, int rangeTimes, bool hideAhead)
{
    const qint16 first = m_reader.AyahRefOfPlace(from);
    const qint16 last = m_reader.AyahRefOfPlace(to);
    if (last < first)
        throw Error(Error::Kind::BadValue, QStringLiteral("a range runs forward: %1 comes after %2").arg(from, to));
    if (eachTimes < 1 || rangeTimes < 1)
        throw Error(Error::Kind::BadValue, QStringLiteral("each ayah and the range are recited at least once"));
    const MemorisationRange range {first, last, eachTimes, rangeTimes};
    const auto start = [this, range, hideAhead] {
        guarded("memorise", [&] {
            if (hideAhead) {
                // The menu shows the mode on; the ayahs hidden are the range's, not those from the top of the view.
                QAction* item = findChild<QAction*>(QStringLiteral("MnuHideAhead"));
                const QSignalBlocker quiet(item);
                item->setChecked(true);
                view(View::Main)
                    ->callScript(QStringLiteral("hideAhead"),
                        {QStringLiteral("true"), QString::number(range.from), QString::number(range.to),
                            web::jsString(tr("Memorising %1 to %2: the Arabic is hidden until you click an ayah or press Ctrl+R. "
                                             "To leave, untick %3.")
                                              .arg(QStringLiteral("%1"), QStringLiteral("%2"), hideAheadMenuPath()))});
            }
            if (!m_reader.AyahsOnPage().contains(range.to))
                throw Error(Error::Kind::BadValue, QStringLiteral("a range lies within the page that shows it: one surah"));
            m_recitation->reciteRange(range);
        });
    };
    const QList<qint16>& onPage = m_reader.AyahsOnPage();
    if (onPage.contains(first) && onPage.contains(last)) {
        start();
        return;
    }
    // The surah first, with the range's first ayah at the top; then the range. Only
    // the next page counts: if it is not the range's (the Go-to failed, or another
    // page came first), the range is not started later on some page of its own.
    auto* once = new QObject(this);
    connect(m_resultView, &ResultView::pageReady, once, [this, once, start, first] {
        once->deleteLater();
        if (m_reader.AyahsOnPage().contains(first))
            start();
    });
    goTo(from);
}

void MainWindow::askMemorise()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("FrmMemorise"));
    dialog.setWindowTitle(tr("Memorise a Range"));
    auto* from = new QLineEdit(QStringLiteral("1:1"), &dialog);
    auto* to = new QLineEdit(QStringLiteral("1:7"), &dialog);
    auto* each = new QSpinBox(&dialog);
    each->setRange(1, 50);
    each->setValue(3);
    auto* rounds = new QSpinBox(&dialog);
    rounds->setRange(1, 50);
    rounds->setValue(2);
    auto* hideAhead = new QCheckBox(tr("Hide the Arabic of the ayahs ahead until I reveal each (a click, or Ctrl+R)"), &dialog);
    auto* form = new QFormLayout(&dialog);
    form->addRow(tr("&From ayah:"), from);
    form->addRow(tr("&To ayah:"), to);
    form->addRow(tr("&Each ayah, times:"), each);
    form->addRow(tr("The &range, times:"), rounds);
    form->addRow(hideAhead);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() == QDialog::Accepted)
        memorise(from->text(), to->text(), each->value(), rounds->value(), hideAhead->isChecked());
}

void MainWindow::setHideAhead(bool on)
{
    if (!on) {
        view(View::Main)->callScript(QStringLiteral("hideAhead"), {QStringLiteral("false")});
        return;
    }
    withTopAyah([this](const QString& id) {
        view(View::Main)
            ->callScript(QStringLiteral("hideAhead"),
                {QStringLiteral("true"), web::jsString(id), QStringLiteral("0"),
                    web::jsString(tr("The Arabic from %1 on is hidden until you click an ayah or press Ctrl+R. To leave, untick %2.")
                                      .arg(QStringLiteral("%1"), hideAheadMenuPath()))});
    });
}

QString MainWindow::hideAheadMenuPath() const
{
    // Where the mode is left, as the menu bar names it in the window's language.
    // A caption's key letter is left out: "&Controls" and "اگلی آیات چھپائیں (&H)" are said without it.
    const auto said = [](QString caption) {
        static const QRegularExpression keyLetter(QStringLiteral("\\s*\\(&[^)]\\)"));
        return caption.remove(keyLetter).remove(u'&');
    };
    const QAction* item = findChild<QAction*>(QStringLiteral("MnuHideAhead"));
    return QStringLiteral("%1 > %2").arg(said(tr("&Controls")), said(item ? item->text() : QString()));
}

} // namespace nurivox::window
