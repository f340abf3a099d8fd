#pragma once

#include "startup/options.h"
#include "ui/ui.h"
#include "voices/voices.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace nurivox::window {

class OpenFolderModel;

// FrmPath: the modal dialog in which the user picks the folder of one voice's
// media files. The drive list holds the mounted volumes, the directory list a
// folder tree whose selected folder (shown in bold) is the answer.
class FolderChooser : public QDialog {
    Q_OBJECT
public:
    FolderChooser(Voices& voices, const Options& options, Ui& ui, QString masterId, QWidget* parent = nullptr);

    // The selected folder, or "" before one is.
    const QString& path() const { return m_path; }
    // Selects folder in the directory list and brings it into view;
    // Error(File) when it is no folder.
    void openFolder(const QString& folder);
    // A folder path, or nothing however the dialog closed without one.
    const std::optional<QString>& answer() const { return m_answer; }

    QComboBox* driveList() const { return m_drives; }
    QTreeView* directoryList() const { return m_dirs; }
    QPushButton* acceptButton() const { return m_accept; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    // The dialog has looked up the voice's folder on showing.
    void activated();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createFolderTree();
    void createButtons();
    void formActivate();
    void driveChanged(int index);
    void selectDriveOf(const QString& folder);
    void selectFolder(const QModelIndex& index);
    void revealOpenFolder();

    Voices& m_voices;
    const Options& m_options;
    Ui& m_ui;
    QString m_masterId;
    QString m_path;
    std::optional<QString> m_answer;
    bool m_activated = false;
    bool m_revealing = false;
    QComboBox* m_drives;
    QTreeView* m_dirs;
    QFileSystemModel* m_model;
    OpenFolderModel* m_view;
    QPushButton* m_accept;
    QPushButton* m_cancel;
};

} // namespace nurivox::window
