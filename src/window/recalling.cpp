// Recalling in the window: today's list, and a passage said from memory ayah
// by ayah in the result view (reader.js shows its words and hears the keys),
// each ayah's grade and mistakes kept by the memorisation.
#include "mainwindow.h"

#include "resultview.h"
#include "todaydialog.h"

#include "memorisation/memorisation.h"
#include "platform/error/error.h"
#include "platform/web/webview.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace nurivox::window {

namespace {

// The names for grades 1 to 4; any other value is named Easy, though endRecall only ever passes 1
// to 4.
QString gradeName(int grade)
{
    switch (grade) {
    case 1:
        return MainWindow::tr("Again");
    case 2:
        return MainWindow::tr("Hard");
    case 3:
        return MainWindow::tr("Good");
    default:
        return MainWindow::tr("Easy");
    }
}

} // namespace

void MainWindow::showToday()
{
    TodayDialog dialog(m_reader, m_language, this);
    // Emitted before exec, which blocks, so a receiver can reach the dialog while it is open.
    emit todayShown(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const memorisation::Passage& p = dialog.chosen();
    recallPassage(p.surah, p.firstAyah, p.lastAyah);
}

void MainWindow::recallPassage(int surah, int first, int last)
{
    const qint16 from = m_reader.content().AyahRefAt(surah, first);
    const qint16 to = m_reader.content().AyahRefAt(surah, last);
    // A ref of 0 counts as no ayah; a passage that runs backward, such as 2:5-3, is refused too.
    if (from == 0 || to < from)
        throw Error(Error::Kind::BadValue, QStringLiteral("%1:%2-%3 is no passage of the Quran").arg(surah).arg(first).arg(last));
    const auto start = [this, from, to] { guarded("recall", [&] { startRecall(from, to); }); };
    const QList<qint16>& onPage = m_reader.AyahsOnPage();
    // Already on the page: the first ayah is shown and the recall starts at once.
    if (onPage.contains(from) && onPage.contains(to)) {
        m_resultView->showAyah(from);
        start();
        return;
    }
    // The surah first, with the passage's first ayah at the top; then the
    // recall. Only the next page counts, as for a range memorised.
    auto* once = new QObject(this);
    // The connection lives on the once object, and deleting it ends the connection, so only the
    // next page runs this; unlike reciteOrder, nothing is kept in m_orderWaiting to cancel it.
    connect(m_resultView, &ResultView::pageReady, once, [this, once, start, from] {
        once->deleteLater();
        if (m_reader.AyahsOnPage().contains(from))
            start();
    });
    goTo(QStringLiteral("%1:%2").arg(surah).arg(first));
}

void MainWindow::startRecall(qint16 from, qint16 to)
{
    // The result view's generation at the start; reported events are checked against it.
    m_recall = RecallRun {from, to, m_resultView->generation(), {}, {}};
    // The words of the line above the page; %1 the ayah as surah:ayah.
    const QJsonObject texts {
        {QStringLiteral("ayah"), tr("Recalling %1 (ayah %2 of %3)")},
        {QStringLiteral("words"), tr("%1 of %2 words shown")},
        {QStringLiteral("mistakes"), tr("%1 marked mistaken")},
        {QStringLiteral("keys"), tr("Space or a click: the next word; Enter: the whole ayah; Esc: leave")},
        {QStringLiteral("grade"), tr("A click on a word marks it mistaken; grade: 1 Again, 2 Hard, 3 Good, 4 Easy")},
        {QStringLiteral("mistake"), tr("mistaken")},
    };
    web::WebView* main = view(View::Main);
    // The texts travel as compact JSON in the script's third argument.
    main->callScript(QStringLiteral("recall"),
        {QString::number(from), QString::number(to), QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact))});
    main->setFocus(Qt::OtherFocusReason);
}

void MainWindow::onRecallReported(const QString& event)
{
    // An event is its kind, the ayah's id, and for a grade the grade and the indexes of the
    // mistaken words, comma-separated; for example, "grade 12 2 3,5" is grade 2 with two mistaken
    // words.
    const QStringList parts = event.split(u' ');
    // A page shown since belongs to no recall: its events are stale.
    if (!m_recall || m_recall->generation != m_resultView->generation() || parts.size() < 2)
        return;
    const QString& id = parts[1];
    if (parts[0] == QLatin1String("revealed")) {
        // Recited as a right-click on it recites it.
        if (m_reader.preferences().KeptValue(QLatin1String(TodayDialog::ReciteOnReveal)).value_or(QString()) == QLatin1String("1"))
            m_reader.ResultPageContextMenu(id);
        return;
    }
    if (parts[0] == QLatin1String("leave")) {
        endRecall(true);
        return;
    }
    if (parts[0] != QLatin1String("grade") || parts.size() < 3)
        return;
    const auto [surah, ayah] = m_reader.content().PlaceOf(id);
    const int grade = parts[2].toInt();
    QList<int> words;
    for (const QString& w : parts.value(3).split(u',', Qt::SkipEmptyParts))
        words.append(w.toInt());
    m_reader.memorisation().Grade(surah, ayah, grade, words);
    // GradeTaken may give a grade other than the one pressed, given the number of mistakes; only
    // then is a notice shown and kept for the summary.
    const int taken = memorisation::Memorisation::GradeTaken(grade, words.size());
    const QString place = QStringLiteral("%1:%2").arg(surah).arg(ayah);
    m_recall->grades.append(taken);
    if (taken != grade) {
        const QString capped = (words.size() == 1 ? tr("%1 taken as Hard: 1 mistake")
                                                  : tr("%1 taken as Hard: %2 mistakes").arg(QStringLiteral("%1")).arg(words.size()))
                                   .arg(place);
        m_recall->graded.append(capped);
        showNotice(capped);
    }
    view(View::Main)->callScript(QStringLiteral("recallNext"));
    // Ids are the numeric ayah refs, so grading the passage's last ayah, or any ayah past it, ends
    // the recall as done.
    if (id.toInt() >= m_recall->to)
        endRecall(false);
}

void MainWindow::endRecall(bool left)
{
    // A second end, such as a leave after the last grade, does nothing.
    if (!m_recall)
        return;
    int counts[4] = {};
    for (const int g : m_recall->grades)
        ++counts[qBound(1, g, 4) - 1];
    QStringList given;
    for (int g = 1; g <= 4; ++g) {
        if (counts[g - 1] > 0)
            given << tr("%1 %2").arg(gradeName(g)).arg(counts[g - 1]);
    }
    const int graded = static_cast<int>(m_recall->grades.size());
    // For example, grades 3, 3 and 2 give "Recall done; ayahs graded: 3 (Hard 1, Good 2)", listed
    // from Again to Easy whatever the order of grading.
    QString summary = (left ? tr("Recall left; ayahs graded: %1") : tr("Recall done; ayahs graded: %1")).arg(graded);
    if (!given.isEmpty())
        summary += QStringLiteral(" (%1)").arg(given.join(tr(", ")));
    if (!m_recall->graded.isEmpty())
        summary += QStringLiteral("; ") + m_recall->graded.join(QStringLiteral("; "));
    // Kept after m_recall is reset, so the last summary stays available once the run has ended.
    m_recallSummary = summary;
    m_recall.reset();
    showNotice(summary);
}

} // namespace nurivox::window
