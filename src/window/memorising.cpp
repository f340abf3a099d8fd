// Memorising in the window: a range recited in the order of a method, its dialog, and the
// Arabic of the ayahs ahead hidden until each is revealed.
#include "mainwindow.h"

#include "recitation.h"
#include "resultview.h"
#include "transportbar.h"

#include "platform/error/error.h"
#include "platform/web/webview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace nurivox::window {

void MainWindow::memorise(const QString& from, const QString& to, memorisation::Method method, int times, int rounds, bool hideAhead)
{
    const qint16 first = m_reader.AyahRefOfPlace(from);
    const qint16 last = m_reader.AyahRefOfPlace(to);
    if (last < first)
        throw Error(Error::Kind::BadValue, QStringLiteral("a range runs forward: %1 comes after %2").arg(from, to));
    if (times < 1 || rounds < 1)
        throw Error(Error::Kind::BadValue, QStringLiteral("each ayah and the range are recited at least once"));
    QList<memorisation::Ayah> ayahs;
    for (qint16 ref = first; ref <= last; ++ref) {
        const auto [surah, ayah] = m_reader.content().PlaceOf(QString::number(ref));
        ayahs.append({surah, ayah});
    }
    reciteOrder(method, memorisation::ReciteOrder(method, ayahs, times), rounds, hideAhead);
}

void MainWindow::reciteOrderOf(const QString& argument)
{
    const std::optional<memorisation::Method> method = memorisation::MethodOf(argument.section(u':', 0, 0));
    const QList<memorisation::Ayah> order = m_reader.memorisation().OrderOfStep(argument);
    reciteOrder(method.value_or(memorisation::Method::Repeat), order, 1, false);
}

void MainWindow::reciteOrder(memorisation::Method method, const QList<memorisation::Ayah>& order, int rounds, bool hideAhead)
{
    QList<qint16> refs;
    for (const memorisation::Ayah& a : order) {
        // A page shows one surah: an order that crosses into another could not follow on it.
        if (a.surah != order.first().surah)
            throw Error(Error::Kind::BadValue, QStringLiteral("a range lies within the page that shows it: one surah"));
        refs.append(m_reader.content().AyahRefAt(a.surah, a.ayah));
    }
    if (refs.isEmpty())
        return;
    const qint16 first = *std::min_element(refs.cbegin(), refs.cend());
    const qint16 last = *std::max_element(refs.cbegin(), refs.cend());
    const auto start = [this, refs, first, last, method, rounds, hideAhead] {
        guarded("memorise", [&] {
            if (hideAhead) {
                // The menu shows the mode on; the ayahs hidden are the range's, not those from the top of the view.
                QAction* item = findChild<QAction*>(QStringLiteral("MnuHideAhead"));
                const QSignalBlocker quiet(item);
                item->setChecked(true);
                view(View::Main)
                    ->callScript(QStringLiteral("hideAhead"),
                        {QStringLiteral("true"), QString::number(first), QString::number(last),
                            web::jsString(tr("Memorising %1 to %2: the Arabic is hidden until you click an ayah or press Ctrl+R. "
                                             "To leave, untick %3.")
                                              .arg(QStringLiteral("%1"), QStringLiteral("%2"), hideAheadMenuPath()))});
            }
            if (!m_reader.AyahsOnPage().contains(last))
                throw Error(Error::Kind::BadValue, QStringLiteral("a range lies within the page that shows it: one surah"));
            m_recitation->reciteOrder(method, refs, rounds);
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
    m_orderWaiting = once;
    connect(m_resultView, &ResultView::pageReady, once, [this, once, start, first] {
        once->deleteLater();
        if (m_reader.AyahsOnPage().contains(first))
            start();
    });
    const memorisation::Ayah top = order.value(refs.indexOf(first));
    goTo(QStringLiteral("%1:%2").arg(top.surah).arg(top.ayah));
}

void MainWindow::askMemorise()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("FrmMemorise"));
    dialog.setWindowTitle(tr("Memorise a Range"));
    auto* from = new QLineEdit(QStringLiteral("1:1"), &dialog);
    auto* to = new QLineEdit(QStringLiteral("1:7"), &dialog);
    auto* method = new QComboBox(&dialog);
    method->setObjectName(QStringLiteral("Method"));
    for (const auto& [way, example] : {std::pair {memorisation::Method::Repeat, tr("each ayah in turn")},
             std::pair {memorisation::Method::Linking, tr("1, 2, 1-2, 3, 2-3 ...")},
             std::pair {memorisation::Method::Cumulative, tr("1, 2, 1-2, 3, 1-3 ...")},
             std::pair {memorisation::Method::Stepping, tr("the nth ayah n times")}})
        method->addItem(QStringLiteral("%1 (%2)").arg(TransportBar::methodCaption(way), example), static_cast<int>(way));
    method->setToolTip(tr("The order the ayahs are recited in; each piece of it is recited the times below"));
    auto* each = new QSpinBox(&dialog);
    each->setObjectName(QStringLiteral("Times"));
    each->setRange(1, 50);
    each->setValue(3);
    auto* rounds = new QSpinBox(&dialog);
    rounds->setObjectName(QStringLiteral("Rounds"));
    rounds->setRange(1, 50);
    rounds->setValue(2);
    auto* hideAhead = new QCheckBox(tr("Hide the Arabic of the ayahs ahead until I reveal each (a click, or Ctrl+R)"), &dialog);
    auto* form = new QFormLayout(&dialog);
    form->addRow(tr("&From ayah:"), from);
    form->addRow(tr("&To ayah:"), to);
    form->addRow(tr("&Method:"), method);
    form->addRow(tr("&Each ayah or piece, times:"), each);
    form->addRow(tr("The &range, times:"), rounds);
    form->addRow(hideAhead);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() == QDialog::Accepted)
        memorise(from->text(), to->text(), static_cast<memorisation::Method>(method->currentData().toInt()), each->value(), rounds->value(),
            hideAhead->isChecked());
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
