// A refresh that changes the settings, stopped at any point of putting the new
// files in place, leaves a folder that opens, and the next build cleans up.
#include "programfolder.h" // the builder's

#include "platform/error/error.h"
#include "startup/catalogue.h"
#include "startup/options.h"
#include "startup/startup.h"
#include "startup/switchover.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include <unistd.h>

using namespace nurivox;

namespace {

// Settings that differ from the demo's in every credential and in where the
// workgroup file lies.
const QByteArray NewSettings = "[Database]\nUserID=Reader2\nPassword=second-secret\nDatabasePassword=third-secret\n"
                               "SystemDatabase=Keys/workgroup.rla\n";

// Builds the mini program folder with default settings in a scratch folder, then rebuilds it with
// NewSettings. The parameter names the switch step at which that rebuild is killed. The scratch
// folder also holds the new settings file and any staging folder a build leaves next to the
// program folder.
class Refresh : public ::testing::TestWithParam<QString> {
public:
    static QStringList steps;

protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_scratch.isValid());
        QFile settings(m_scratch.filePath(QStringLiteral("new.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(NewSettings);
        settings.close();
        // Each test starts from a folder already built with the old settings, so a refresh has
        // files to replace.
        build(old());
    }

    QString folder() const { return m_scratch.filePath(QStringLiteral("program")); }

    tools::BuildOptions old() const
    {
        tools::BuildOptions options;
        options.outDir = folder();
        options.contentSql = QStringLiteral(NURIVOX_FIXTURES "/mini.sql");
        return options;
    }

    tools::BuildOptions refreshed() const
    {
        tools::BuildOptions options = old();
        // Only the settings file differs from the first build, and it changes the credentials and
        // where the workgroup file lies.
        options.settingsFile = m_scratch.filePath(QStringLiteral("new.ini"));
        return options;
    }

    static void build(const tools::BuildOptions& options) { tools::buildProgramFolder(options); }

    // The user the folder opens for: the start-up's checks all passed.
    QString opensFor() const
    {
        // Runs the full start-up on the folder. If it passes, the settings file tells which set is
        // in place, since only the new one names Reader2. A start-up that throws yields "fails: "
        // with its message, which equals neither old nor new, so any expectation fails and shows
        // why.
        Options options;
        Catalogue catalogue;
        try {
            Main(options, catalogue, folder());
        } catch (const Error& e) {
            return QStringLiteral("fails: ") + e.message();
        }
        QFile settings(QDir(folder()).filePath(QStringLiteral("Nurivox.ini")));
        return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("Reader2") ? QStringLiteral("new") : QStringLiteral("old");
    }

    QStringList leftovers() const
    {
        // Collects what an unfinished switch leaves: staging folders beside the program folder,
        // files ending in PendingSuffix and the switch-over marker inside it, and pending files in
        // Keys, where the new settings put the workgroup file. An empty list means the switch is
        // complete.
        QStringList found;
        const QDir scratch(m_scratch.path());
        for (const QString& name : scratch.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (name.contains(QLatin1String("staging")))
                found << name;
        const QDir program(folder());
        for (const QString& name : program.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (name.endsWith(QLatin1String(PendingSuffix)) || name == QLatin1String(SwitchOverMarker))
                found << name;
        for (const QString& name : QDir(program.filePath(QStringLiteral("Keys"))).entryList(QDir::Files | QDir::Hidden))
            if (name.endsWith(QLatin1String(PendingSuffix)))
                found << QStringLiteral("Keys/") + name;
        return found;
    }

private:
    QTemporaryDir m_scratch;
};

QStringList Refresh::steps;

TEST_F(Refresh, PutsItsFilesInPlaceInTheseSteps)
{
    tools::BuildOptions options = refreshed();
    QStringList seen;
    // The hook runs before each step, so the list is the whole sequence: the five pages are moved,
    // the three new files are put beside the old ones as pending, the commit follows, then each
    // file is finished and the marker last.
    options.beforeSwitchStep = [&seen](const QString& step) { seen << step; };
    build(options);
    EXPECT_EQ(seen,
        (QStringList {QStringLiteral("move WebPage.Htm"), QStringLiteral("move WebSearch.Htm"), QStringLiteral("move WebSubject.Htm"),
            QStringLiteral("move WebSurah.Htm"), QStringLiteral("move WebWord.Htm"), QStringLiteral("pending database"),
            QStringLiteral("pending settings"), QStringLiteral("pending workgroup"), QStringLiteral("commit"),
            QStringLiteral("finish database"), QStringLiteral("finish settings"), QStringLiteral("finish workgroup"),
            QStringLiteral("finish marker")}));
    EXPECT_EQ(opensFor(), QStringLiteral("new"));
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_P(Refresh, KilledBeforeAStepLeavesAFolderThatOpens)
{
    const QString at = GetParam();
    tools::BuildOptions options = refreshed();
    options.beforeSwitchStep = [at](const QString& step) {
        if (step == at)
            ::_exit(9); // as a kill: nothing is cleaned up
    };
    EXPECT_EXIT(build(options), ::testing::ExitedWithCode(9), "");
    EXPECT_EQ(leftovers().filter(QStringLiteral("staging")).size(), 1) << "the killed build left its staging folder";

    // Before the commit the old set is whole; after it the reader finishes the new one.
    const bool committed = at.startsWith(QLatin1String("finish"));
    EXPECT_EQ(opensFor(), committed ? QStringLiteral("new") : QStringLiteral("old"));
    // Killed after the commit, the start-up itself finishes the pending files, so none remain even
    // before the next build.
    if (committed)
        EXPECT_EQ(leftovers().filter(QStringLiteral("pending")), QStringList());

    // The next build finds what the killed one left and takes it away.
    build(refreshed());
    EXPECT_EQ(opensFor(), QStringLiteral("new"));
    EXPECT_EQ(leftovers(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EachStep, Refresh,
    ::testing::Values(QStringLiteral("move WebSearch.Htm"), QStringLiteral("move WebWord.Htm"), QStringLiteral("pending database"),
        QStringLiteral("pending settings"), QStringLiteral("pending workgroup"), QStringLiteral("commit"),
        QStringLiteral("finish database"), QStringLiteral("finish settings"), QStringLiteral("finish workgroup"),
        QStringLiteral("finish marker")),
    [](const ::testing::TestParamInfo<QString>& info) {
        // Test names allow only letters, digits and underscores, so "pending database" becomes
        // pending_database and "move WebWord.Htm" becomes move_WebWord_Htm.
        std::string name = info.param.toStdString();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
