#include "importdialog.h"

#include "plaintext.h"

#include "import/textimport.h"
#include "navigation/reader.h"
#include "platform/error/edge.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nurivox::window {

ImportDialog::ImportDialog(QWidget* parent, Reader& reader)
    : QDialog(parent), m_reader(reader), m_file(new QLineEdit(this)), m_name(new QLineEdit(this)), m_type(new QComboBox(this)),
      m_language(new QLineEdit(this)), m_direction(new QComboBox(this)), m_font(new QLineEdit(this)), m_status(plainLabel(new QLabel(this)))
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
    m_type->addItem(tr("Translation"), static_cast<int>(TextImport::Type::Translation));
    m_type->addItem(tr("Commentary"), static_cast<int>(TextImport::Type::Commentary));
    m_language->setPlaceholderText(tr("en, ur, ar, fr-CA"));
    m_direction->addItem(tr("From the language"), QString());
    m_direction->addItem(tr("Right to left"), QStringLiteral("rtl"));
    m_direction->addItem(tr("Left to right"), QStringLiteral("ltr"));
    m_font->setPlaceholderText(tr("The reader's own for the direction"));

    auto* choose = new QPushButton(tr("C&hoose..."), this);
    choose->setObjectName(QStringLiteral("BtnImportChoose"));
    connect(choose, &QPushButton::clicked, this, [this] {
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
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* import = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    import->setObjectName(QStringLiteral("BtnImport"));
    import->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (importChosen())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addStretch();
    layout->addWidget(buttons);
}

bool ImportDialog::importChosen()
{
    bool done = false;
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
            const ImportReport report = m_reader.importedTexts().Import(request);
            m_status->setText(ImportReportText(report, request.name));
            m_confirmation = tr("%1 came in: %2 ayahs have a text in it, %3 have none.\n"
                                "Choose it for a row of the control page to read it beside the other texts.")
                                 .arg(request.name)
                                 .arg(report.ayahs)
                                 .arg(report.missing);
            done = true;
        },
        [this](const QString& message) { m_status->setText(message); });
    return done;
}

} // namespace nurivox::window
