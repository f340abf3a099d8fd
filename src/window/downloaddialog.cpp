/*
 * Lists the reciters read from the catalogue file, each with its source and terms kept under a
 * role of its own, and starts a download of the chosen reciter's range through the main window,
 * which owns the job. follow ties the job's downloader signals to the two progress bars and the
 * status line, and its ended signal turns Download back on. A timer writes counts, speed and time
 * left into the status every half second while a job runs, and the finished or failed handlers
 * write the last line. m_job is a QPointer, so it reads null once the window has deleted the ended
 * job.
 */
#include "downloaddialog.h"

#include "mainwindow.h"
#include "plaintext.h"

#include "download/reciterdownload.h"
#include "platform/error/edge.h"
#include "platform/error/error.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace nurivox::window {

namespace {

// Where a reciter's source and terms are kept as the catalogue writes them, beside its tool tip.
constexpr int TermsRole = Qt::UserRole + 1;

} // namespace

// The range starts at 1, the first surah.
DownloadDialog::DownloadDialog(MainWindow& window, const QString& catalogueFile)
    : QDialog(&window), m_window(window), m_reciters(new QComboBox(this)), m_range(new QLineEdit(QStringLiteral("1"), this)),
      m_terms(plainLabel(new QLabel(this))), m_file(new QProgressBar(this)), m_total(new QProgressBar(this)),
      m_status(plainLabel(new QLabel(this))), m_start(new QPushButton(tr("&Download"), this)), m_pause(new QPushButton(tr("&Pause"), this)),
      m_cancel(new QPushButton(tr("&Cancel"), this))
{
    setObjectName(QStringLiteral("FrmDownload"));
    setWindowTitle(tr("Download a Reciter"));
    resize(620, 320);
    m_reciters->setObjectName(QStringLiteral("CmbReciter"));
    m_range->setObjectName(QStringLiteral("TxtRange"));
    m_range->setToolTip(tr("A surah (1), surahs (1-3), paras (para:30), pages of the mushaf (page:1-3), or all"));
    m_terms->setWordWrap(true);
    m_terms->setObjectName(QStringLiteral("LblTerms"));
    m_total->setObjectName(QStringLiteral("PrgTotal"));
    m_file->setObjectName(QStringLiteral("PrgFile"));
    m_status->setObjectName(QStringLiteral("LblStatus"));
    m_start->setObjectName(QStringLiteral("BtnDownload"));
    m_pause->setObjectName(QStringLiteral("BtnPause"));
    m_cancel->setObjectName(QStringLiteral("BtnCancel"));
    m_pause->setEnabled(false);
    m_cancel->setEnabled(false);
    // A catalogue that cannot be read leaves the list empty, its message in the status line and
    // Download disabled.
    try {
        for (const download::Reciter& r : download::ReadReciterCatalogue(catalogueFile)) {
            // The reciter's id is the item's data under Qt::UserRole; startChosen reads it back
            // through currentData().
            m_reciters->addItem(
                r.nameAr.isEmpty() ? download::VoiceName(r) : QStringLiteral("%1 — %2").arg(download::VoiceName(r), r.nameAr), r.id);
            const QString terms = tr("%1\n%2").arg(r.source, r.terms);
            // TermsRole sits one past Qt::UserRole so it does not overwrite the id.
            m_reciters->setItemData(m_reciters->count() - 1, terms, TermsRole);
            m_reciters->setItemData(m_reciters->count() - 1, plainToolTip(terms), Qt::ToolTipRole);
        }
    } catch (const Error& e) {
        m_status->setText(e.message());
        m_start->setEnabled(false);
    }
    // Run once at once for the first reciter; with an empty list the data is invalid and the label
    // stays empty.
    const auto showTerms = [this] { m_terms->setText(m_reciters->currentData(TermsRole).toString()); };
    connect(m_reciters, &QComboBox::currentIndexChanged, this, showTerms);
    showTerms();

    auto* form = new QFormLayout;
    form->addRow(tr("&Reciter:"), m_reciters);
    form->addRow(tr("R&ange:"), m_range);
    form->addRow(tr("Source:"), m_terms);
    form->addRow(tr("This file:"), m_file);
    form->addRow(tr("All files:"), m_total);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_start, QDialogButtonBox::ActionRole);
    buttons->addButton(m_pause, QDialogButtonBox::ActionRole);
    buttons->addButton(m_cancel, QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_start, &QPushButton::clicked, this, &DownloadDialog::startChosen);
    connect(m_pause, &QPushButton::clicked, this, [this] {
        if (!m_job)
            return;
        download::Downloader& d = m_job->downloader();
        // The label is set from the state after the toggle, so it always names the next action.
        d.isPaused() ? d.resume() : d.pause();
        m_pause->setText(d.isPaused() ? tr("&Resume") : tr("&Pause"));
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_job)
            m_job->downloader().cancel();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addStretch();
    layout->addWidget(buttons);
    auto* rates = new QTimer(this);
    connect(rates, &QTimer::timeout, this, &DownloadDialog::showRates);
    // Every 500 ms, that is twice a second.
    rates->start(500);
    // A download started from an earlier dialog goes on after it closed: this one follows it.
    if (download::ReciterDownload* running = window.runningDownload()) {
        // findData gives -1 for a reciter the catalogue does not list, and max turns that into the
        // first item.
        m_reciters->setCurrentIndex(std::max(0, m_reciters->findData(running->reciter().id)));
        m_range->setText(running->range());
        follow(*running);
        // Called at once so the status does not wait half a second for the first tick.
        showRates();
    }
}

void DownloadDialog::startChosen()
{
    catchAtEdge(
        "download",
        [&] {
            // startDownload throws while another download runs; its message goes to the status
            // line. A null job leaves nothing to follow.
            download::ReciterDownload* job = m_window.startDownload(m_reciters->currentData().toString(), m_range->text().trimmed());
            if (job)
                follow(*job);
        },
        [this](const QString& message) { m_status->setText(message); });
}

void DownloadDialog::follow(download::ReciterDownload& job)
{
    m_job = &job;
    m_start->setEnabled(false);
    m_pause->setEnabled(true);
    m_cancel->setEnabled(true);
    // The bar starts where the download already is, which matters when the dialog follows a
    // download begun earlier.
    m_total->setRange(0, job.downloader().total());
    m_total->setValue(job.downloader().done());
    m_pause->setText(job.downloader().isPaused() ? tr("&Resume") : tr("&Pause"));
    connect(&job.downloader(), &download::Downloader::fileDone, this, [this](int done, int total) {
        // The total comes with each signal, so the range is set again each time as well as the
        // value.
        m_total->setRange(0, total);
        m_total->setValue(done);
    });
    connect(&job.downloader(), &download::Downloader::fileProgress, this, [this](int, qint64 received, qint64 expected) {
        // A range of 0 to 0 shows a busy bar when the size is unknown; otherwise the bar counts
        // thousandths: 250,000 of 1,000,000 bytes gives 250, computed in qint64 before the
        // narrowing.
        m_file->setRange(0, expected > 0 ? 1000 : 0);
        if (expected > 0)
            m_file->setValue(static_cast<int>(received * 1000 / expected));
    });
    // The dialog speaks of the reciter by name, and of each file that did not come with why.
    m_failures.clear();
    connect(&job.downloader(), &download::Downloader::fileFailed, this,
        [this](const QString& path, const QString& why) { m_failures << tr("%1: %2").arg(QFileInfo(path).fileName(), why); });
    // The name is captured by value, so the handlers below still have it after the job is gone.
    const QString name = download::VoiceName(job.reciter());
    connect(&job.downloader(), &download::Downloader::finished, this, [this, name](int done, int missing) {
        // Once ended disables Pause, showRates stops writing, so this line stays on screen.
        m_status->setText(missing > 0 ? tr("%1: %2 file(s) came, %3 did not.").arg(name).arg(done).arg(missing) + u'\n' + failures()
                                      : tr("%1: %2 file(s) came.").arg(name).arg(done));
    });
    connect(&job.downloader(), &download::Downloader::failed, this, [this, name](const QString& reason) {
        m_status->setText(tr("%1: the download stopped: %2").arg(name, reason) + u'\n' + failures());
    });
    // ended turns Download back on and Pause and Cancel off, which also stops showRates.
    connect(&job, &download::ReciterDownload::ended, this, [this](int) {
        m_start->setEnabled(true);
        m_pause->setEnabled(false);
        m_cancel->setEnabled(false);
        m_pause->setText(tr("&Pause"));
    });
}

QString DownloadDialog::failures() const
{
    // The first few, for a line of the dialog; the count says how many there were in all.
    constexpr qsizetype shown = 3;
    // With five failures this keeps three lines and adds "and 2 more".
    QStringList lines = m_failures.mid(0, shown);
    if (m_failures.size() > shown)
        lines << tr("and %1 more").arg(m_failures.size() - shown);
    return lines.join(u'\n');
}

void DownloadDialog::showRates()
{
    // Nothing is written while no job runs or after it ended, so the last result line is kept.
    if (!m_job || !m_pause->isEnabled())
        return;
    const download::Downloader& d = m_job->downloader();
    const double speed = d.bytesPerSecond();
    const int left = d.secondsLeft();
    // The speed is shown in KB/s with one decimal; 125 seconds left reads "2:05 left", and a
    // negative value means the time left is unknown.
    m_status->setText(tr("%1 of %2 files, %3 missing · %4 KB/s · %5")
                          .arg(d.done())
                          .arg(d.total())
                          .arg(d.missing())
                          .arg(speed / 1000, 0, 'f', 1)
                          .arg(d.isPaused()  ? QStringLiteral("paused")
                                  : left < 0 ? tr("time left unknown")
                                             : tr("%1:%2 left").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0'))));
}

} // namespace nurivox::window
