/*
 * A dialog that gathers a file, name, type, language, direction and font into a TextImport request
 * and hands it to the reader's imported texts, which run it on a ThreadTaskRunner. Start() returns
 * the running import, held in m_run; the progress callback moves the bar, and the outcome callback
 * sets the report and confirmation and then calls ended(). ended() clears m_run, so only one
 * import runs at a time. Closing while an import runs cancels it and sets m_closeWhenEnded, so
 * ended() closes the dialog once the run has stopped.
 */
#include "importdialog.h"

#include "plaintext.h"

#include "content/importedtexts.h"
#include "import/textimport.h"
#include "navigation/reader.h"
#include "platform/error/edge.h"
#include "ui/threadtaskrunner.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace nurivox::window {

ImportDialog::ImportDialog(QWidget* parent, Reader& reader)
    : QDialog(parent), m_reader(reader), m_file(new QLineEdit(this)), m_name(new QLineEdit(this)), m_type(new QComboBox(this)),
      m_language(new QLineEdit(this)), m_direction(new QComboBox(this)), m_font(new QLineEdit(this)),
      m_status(plainLabel(new QLabel(this))), m_progress(new QProgressBar(this)), m_cancel(new QPushButton(tr("&Cancel"), this)),
      m_runner(new ThreadTaskRunner(QStringLiteral("import"), this))
{
    setObjectName(QStringLiteral("FrmImport"));
    setWindowTitle(tr("Import a Translation or Commentary"));
    resize(560, 340);
    m_file->setObjectName(QStringLiteral("TxtImportFile"));
    m_name->setObjectName(QStringLiteral("TxtImportName"));
    m_type->setObjectName(QStringLiteral("CmbImportType"));
    m_language->setObjectName(QStringLiteral("TxtImportLanguage"));
    m_direction->setObjectName(QStringLiteral("CmbImportDirection"));
    m_font->setObjectName(QStringLiteral("TxtImportFont"));
    m_status->setObjectName(QStringLiteral("LblImportStatus"));
    m_status->setWordWrap(true);
    m_file->setToolTip(tr("Lines of surah|ayah|text (# starts a comment), or CSV or TSV with surah, ayah and text columns; UTF-8"));
    // The combo keeps the enum as an int, which startImport casts back to TextImport::Type.
    m_type->addItem(tr("Translation"), static_cast<int>(TextImport::Type::Translation));
    m_type->addItem(tr("Commentary"), static_cast<int>(TextImport::Type::Commentary));
    m_language->setPlaceholderText(tr("en, ur, ar, fr-CA"));
    // Empty data stands for "from the language" and reaches the request as an empty direction.
    m_direction->addItem(tr("From the language"), QString());
    m_direction->addItem(tr("Right to left"), QStringLiteral("rtl"));
    m_direction->addItem(tr("Left to right"), QStringLiteral("ltr"));
    m_font->setPlaceholderText(tr("The reader's own for the direction"));

    // Kept as a member so that showRunning can disable it together with the fields.
    auto* choose = m_choose = new QPushButton(tr("C&hoose..."), this);
    choose->setObjectName(QStringLiteral("BtnImportChoose"));
    connect(choose, &QPushButton::clicked, this, [this] {
        // A cancelled file dialog returns an empty path, and the field keeps its text.
        const QString path = QFileDialog::getOpenFileName(
            this, tr("A Translation or Commentary"), QString(), tr("Texts (*.txt *.csv *.tsv);;All files (*)"));
        if (!path.isEmpty())
            m_file->setText(path);
    });
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file);
    fileRow->addWidget(choose);
    auto* form = new QFormLayout;
    // A row of a layout gets no buddy from the form, and a label without one shows its "&".
    auto* fileLabel = new QLabel(tr("&File:"), this);
    fileLabel->setBuddy(m_file);
    form->addRow(fileLabel, fileRow);
    auto* format = new QLabel(tr("One ayah a line, surah|ayah|text, for example:\n"
                                 "1|1|In the name of God, the Most Gracious, the Most Merciful\n"
                                 "or CSV or TSV with surah, ayah and text columns (a first line may name them). "
                                 "UTF-8; a line that begins with # is a comment."),
        this);
    format->setObjectName(QStringLiteral("LblImportFormat"));
    format->setWordWrap(true);
    format->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QString(), format);
    form->addRow(tr("&Name:"), m_name);
    form->addRow(tr("&Type:"), m_type);
    form->addRow(tr("&Language:"), m_language);
    form->addRow(tr("&Direction:"), m_direction);
    form->addRow(tr("F&ont:"), m_font);
    m_progress->setObjectName(QStringLiteral("BarImport"));
    m_progress->setFormat(tr("%p% of the file read"));
    m_cancel->setObjectName(QStringLiteral("BtnImportCancel"));
    // With no import running the button does nothing; a cancel only asks the run to stop, and
    // ended() reports it.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_run)
            m_run->Cancel();
    });
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress);
    progressRow->addWidget(m_cancel);
    // Close emits rejected, which goes through the dialog's own reject() and so cancels a running
    // import first.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_import = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("BtnImport"));
    m_import->setDefault(true);
    // Import starts the run rather than accepting; the dialog accepts only in ended(), on an
    // Imported outcome.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { startImport(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &ImportDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(progressRow);
    layout->addWidget(m_status);
    layout->addStretch();
    layout->addWidget(buttons);
    // The dialog opens idle, with the progress bar and Cancel hidden.
    showRunning(false);
}

ImportDialog::~ImportDialog()
{
    // The runner, a child, waits for its task when it goes: a cancelled one ends at the next line or row.
    if (m_run)
        m_run->Cancel();
}

bool ImportDialog::startImport()
{
    // A second start while one runs is refused and returns false.
    if (m_run)
        return false;
    // A failure thrown while the request is built or started is shown in the status label; if
    // Start throws, m_run stays empty and false is returned.
    catchAtEdge(
        "import",
        [&] {
            TextImport request;
            request.file = m_file->text().trimmed();
            request.name = m_name->text().trimmed();
            request.type = static_cast<TextImport::Type>(m_type->currentData().toInt());
            request.language = m_language->text().trimmed();
            request.direction = m_direction->currentData().toString();
            request.font = m_font->text().trimmed();
            m_status->clear();
            m_progress->setValue(0);
            // The file's size is at most 64 MB: the bar counts in kilobytes.
            const auto told = [this](const ImportProgress& now) {
                // The maximum is at least 1, so a file under 1 KB still gets a range instead of a
                // busy bar. For example, 5,000,000 bytes give a maximum of 4882, and 2,500,000
                // bytes read give a value of 2441.
                m_progress->setMaximum(static_cast<int>(std::max<qint64>(now.size / 1024, 1)));
                m_progress->setValue(static_cast<int>(now.read / 1024));
            };
            // The request is captured by value, so the report and confirmation name what was asked
            // at the start, whatever the fields later hold.
            m_run = m_reader.importedTexts().Start(request, *m_runner, told, [this, request](const ImportOutcome& outcome) {
                if (outcome.result == ImportOutcome::Result::Imported) {
                    m_status->setText(ImportReportText(outcome.report, request.name));
                    m_confirmation = tr("%1 came in: %2 ayahs have a text in it, %3 have none.\n"
                                        "Choose it for a row of the control page to read it beside the other texts.")
                                         .arg(request.name)
                                         .arg(outcome.report.ayahs)
                                         .arg(outcome.report.missing);
                }
                // Every outcome passes through ended(), imported or not.
                ended(outcome);
            });
            showRunning(true);
        },
        [this](const QString& message) { m_status->setText(message); });
    return m_run != nullptr;
}

void ImportDialog::ended(const ImportOutcome& outcome)
{
    // m_run is cleared first, so importing() is false and startImport can run again before the
    // status is set.
    m_run.reset();
    showRunning(false);
    switch (outcome.result) {
    case ImportOutcome::Result::Imported:
        // A successful import closes the dialog at once, with the confirmation ready for the
        // window.
        accept();
        return;
    case ImportOutcome::Result::Refused:
        m_status->setText(outcome.message);
        break;
    case ImportOutcome::Result::Cancelled:
        m_status->setText(tr("Cancelled: nothing was imported."));
        break;
    }
    // The flag is reset as it is read, so a later import does not close on its own.
    // QDialog::reject is called directly because our own reject would only cancel again.
    if (std::exchange(m_closeWhenEnded, false))
        QDialog::reject();
}

void ImportDialog::reject()
{
    // While a run is active, closing becomes a cancel; the dialog closes from ended() once the run
    // has stopped.
    if (m_run) {
        m_run->Cancel();
        m_closeWhenEnded = true;
        return;
    }
    QDialog::reject();
}

void ImportDialog::showRunning(bool running)
{
    // The fields stay as they were while the file is read: what is imported is what they said.
    for (QWidget* field : {static_cast<QWidget*>(m_file), static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_type),
             static_cast<QWidget*>(m_language), static_cast<QWidget*>(m_direction), static_cast<QWidget*>(m_font)})
        field->setEnabled(!running);
    m_choose->setEnabled(!running);
    m_import->setEnabled(!running);
    m_progress->setVisible(running);
    m_cancel->setVisible(running);
    // The fields are disabled while running, so the focus goes to Cancel, and Esc or Enter there
    // still reach the run.
    if (running)
        m_cancel->setFocus();
}

} // namespace nurivox::window
