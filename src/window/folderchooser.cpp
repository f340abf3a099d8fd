#include "folderchooser.h"

#include "voice/voicemenu.h"

#include "platform/error/edge.h"
#include "platform/error/error.h"
#include "startup/startup.h"
#include "voice/playback.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

namespace nurivox::window {

// The directory list shows its open folder in bold, the way a list of
// folders marks the one that is open apart from one merely highlighted.
class OpenFolderModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    void setOpenFolder(const QString& folder)
    {
        m_open = folder;
        emit layoutChanged();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::FontRole && index.column() == 0) {
            auto* files = static_cast<QFileSystemModel*>(sourceModel());
            if (files->filePath(mapToSource(index)) == m_open) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    QString m_open;
};

FolderChooser::FolderChooser(Voices& voices, const Options& options, Ui& ui, QString masterId, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_voices(voices),
      m_options(options), m_ui(ui), m_masterId(std::move(masterId))
{
    setObjectName(QStringLiteral("FrmPath"));
    setWindowTitle(tr("Specify / Select a valid Path..."));
    setModal(true);
    setSizeGripEnabled(true);

    auto* label = new QLabel(tr("Please browse the path of the Media Files Folder :"), this);
    label->setObjectName(QStringLiteral("Label1"));

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            m_drives->addItem(volume.rootPath() == QLatin1String("/")
                    ? QStringLiteral("/")
                    : volume.rootPath() + QStringLiteral("  [") + volume.displayName() + u']',
                volume.rootPath());
    }
    label->setBuddy(m_drives);

    createFolderTree();
    createButtons();

    // Laid out, not placed: the dialog grows with its user and the folder
    // tree takes what it gains.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_accept);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_drives);
    layout->addWidget(m_dirs, 1);
    layout->addLayout(buttons);

    setTabOrder(m_drives, m_dirs);
    setTabOrder(m_dirs, m_accept);
    setTabOrder(m_accept, m_cancel);
    const QFontMetrics metrics(font());
    setMinimumSize(metrics.horizontalAdvance(label->text()) + 40, metrics.height() * 16);
    resize(std::max(minimumWidth(), metrics.averageCharWidth() * 70), metrics.height() * 28);

    // The program folder until the voice's stored one is opened: the demo
    // recitations live beneath it.
    openFolder(m_options.AppFolder.isEmpty() ? QDir::currentPath() : m_options.AppFolder);
    selectDriveOf(m_path);
    connect(m_drives, &QComboBox::currentIndexChanged, this, &FolderChooser::driveChanged);
    m_dirs->setFocus();
}

void FolderChooser::createFolderTree()
{
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QStringLiteral("/"));
    m_view = new OpenFolderModel(this);
    m_view->setSourceModel(m_model);
    m_dirs = new QTreeView(this);
    m_dirs->setObjectName(QStringLiteral("Dir1"));
    m_dirs->setModel(m_view);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_dirs->hideColumn(column);
    m_dirs->setHeaderHidden(true);
    m_dirs->setSelectionMode(QAbstractItemView::SingleSelection);
    // The folder selected (a click, the arrow keys) is the answer; a
    // double-click or the right arrow shows what it holds, and Enter goes
    // to the default button.
    m_dirs->setExpandsOnDoubleClick(true);
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this] {
        if (m_revealing)
            revealOpenFolder();
    });
    connect(m_dirs->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        catchAtEdge(
            "select folder", [&] { selectFolder(current); }, [](const QString&) {});
    });
}

void FolderChooser::createButtons()
{
    m_accept = new QPushButton(tr("Accept"), this);
    m_accept->setObjectName(QStringLiteral("cmdPath"));
    m_accept->setDefault(true);
    m_accept->setAutoDefault(true);
    connect(m_accept, &QPushButton::clicked, this, [this] {
        // A folder removed while the dialog was open is refused, and the user chooses again.
        if (const std::optional<QString> fault = FolderAnswerFault(m_path)) {
            ShowMappingPathMessage(m_ui, *fault);
            return;
        }
        m_answer = m_path;
        done(Accepted);
    });
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CmdCancel"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &FolderChooser::reject);
}

void FolderChooser::reject()
{
    // Esc, Cancel and the close box all answer nothing: no stale answer is stored.
    m_answer.reset();
    QDialog::reject();
}

void FolderChooser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, &FolderChooser::formActivate);
    }
}

void FolderChooser::openFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        throw Error(Error::Kind::File, QStringLiteral("Path not found: %1").arg(folder));
    m_path = QDir::cleanPath(info.absoluteFilePath());
    m_view->setOpenFolder(m_path);
    // The tree reads folders as they are asked for: the folder is brought
    // into view as each folder on its way is read, until the user moves.
    m_revealing = true;
    revealOpenFolder();
}

void FolderChooser::selectFolder(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString folder = m_model->filePath(m_view->mapToSource(index));
    if (folder == m_path)
        return;
    m_revealing = false;
    m_path = folder;
    m_view->setOpenFolder(m_path);
}

void FolderChooser::revealOpenFolder()
{
    const QModelIndex index = m_view->mapFromSource(m_model->index(m_path));
    if (!index.isValid())
        return;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        m_dirs->expand(up);
    m_dirs->expand(index);
    m_dirs->setCurrentIndex(index);
    // Scrolled once the view has laid out what the expansion added.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex open = m_view->mapFromSource(m_model->index(m_path));
        if (m_revealing && open.isValid())
            m_dirs->scrollTo(open, QAbstractItemView::PositionAtCenter);
    });
}

void FolderChooser::selectDriveOf(const QString& folder)
{
    const QString root = QStorageInfo(folder).rootPath();
    const int at = m_drives->findData(root);
    const QSignalBlocker quiet(m_drives); // the open folder already lies on that drive
    if (at >= 0)
        m_drives->setCurrentIndex(at);
}

void FolderChooser::driveChanged(int index)
{
    // A drive that cannot be opened leaves the directory list where it was.
    catchAtEdge(
        "drive change", [&] { openFolder(m_drives->itemData(index).toString()); }, [](const QString&) {});
}

void FolderChooser::formActivate()
{
    try {
        const std::optional<QString> stored = m_voices.StoredFolderOf(m_masterId);
        if (!stored)
            throw Error(Error::Kind::BadValue, QStringLiteral("The voice has no folder"));
        if (!stored->trimmed().isEmpty())
            openFolder(VoiceFolderPath(m_options.AppFolder, *stored));
        selectDriveOf(m_path);
    } catch (const std::exception&) {
        m_ui.ShowMessage(describeCurrentException() + QStringLiteral("\r\nSpecified path is invalid and cannot be mapped properly..."),
            QStringLiteral(".:: Nurivox ::. Mapping Path exception"), MessageStyle::Critical);
    }
    emit activated();
}

} // namespace nurivox::window
