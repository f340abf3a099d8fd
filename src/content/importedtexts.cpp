/*
 * Imports the texts a user brings, either on the event loop (Import) or on a task runner over a
 * connection of its own (Start), lists the imported texts and removes one after the user says Yes.
 * Start shares one ImportRun among the caller, the worker and the completion step: the worker
 * writes only its outcome, and the completion step, on the event loop, reads it. A Cancel reaches
 * the import both through its progress callback and through the connection's abort check. After an
 * import that came in, or a removal, m_changed runs.
 */
#include "importedtexts.h"

#include "platform/db/connection.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "ui/taskrunner.h"

namespace nurivox {

ImportReport ImportedTexts::Import(const TextImport& request)
{
    // This runs on the caller's thread over the content's main connection; an error from
    // AddImportedText passes out and m_changed is not run.
    const ImportReport report = m_content.AddImportedText(request);
    if (m_changed)
        m_changed(); // the control page's lists name the new master
    return report;
}

std::shared_ptr<ImportRun> ImportedTexts::Start(const TextImport& request, TaskRunner& runner,
    std::function<void(const ImportProgress&)> progress, std::function<void(const ImportOutcome&)> done)
{
    // The run is held by the caller, to Cancel, and by both lambdas, so it lives until the last of
    // them lets go.
    auto run = std::make_shared<ImportRun>();
    // The path is taken here, on the event loop, where the content's connection belongs.
    const QString database = m_content.DatabasePath();
    runner.Run(
        [run, request, database, &runner, progress = std::move(progress)] {
            ImportOutcome& outcome = run->m_outcome;
            try {
                // Opened inside the worker and closed when it ends, so the main connection is
                // never used away from the event loop.
                db::Connection connection(database);
                connection.SetAbortCheck([run] { return run->Cancelled(); });
                // Told when another thousandth of the file is read: a handful of posts, not one per piece.
                qint64 told = -1;
                outcome.report = ImportText(connection, request, [&](const ImportProgress& now) {
                    // Thousandths of the file read: 524288 read of 1048576 gives 500. A size of 0
                    // always gives 0, so one post at most.
                    const qint64 share = now.size > 0 ? now.read * 1000 / now.size : 0;
                    if (share != told && progress) {
                        told = share;
                        runner.Post([progress, now] { progress(now); });
                    }
                    // A false return is how a Cancel reaches ImportText between pieces.
                    return !run->Cancelled();
                });
                outcome.result = ImportOutcome::Result::Imported;
            } catch (const Error& e) {
                // Only an Interrupted error after a Cancel counts as cancelled; any other error,
                // or an interruption with no Cancel, is a refusal with the error's message.
                const bool cancelled = run->Cancelled() && e.kind() == Error::Kind::Interrupted;
                outcome.result = cancelled ? ImportOutcome::Result::Cancelled : ImportOutcome::Result::Refused;
                outcome.message = e.message();
            } catch (...) {
                // The result keeps its default, Refused, so an unexpected exception is reported as
                // a refusal with its description.
                outcome.message = describeCurrentException();
            }
        },
        [this, run, done = std::move(done)] {
            if (run->m_outcome.result == ImportOutcome::Result::Imported && m_changed)
                m_changed(); // the control page's lists name the new master
            done(run->m_outcome);
        });
    return run;
}

QStringList ImportedTexts::Names()
{
    return m_content.NamesOfImportedTexts();
}

void ImportedTexts::Remove(const QString& name)
{
    // Checked before the question, so an unknown name is refused without asking.
    if (!Names().contains(name))
        throw Error(Error::Kind::BadValue, QStringLiteral("no imported text is named %1").arg(name));
    // m_ui must have been attached. Any answer but Yes leaves the text and skips m_changed.
    if (m_ui->ShowTranslatedMessage(TranslatedText::translate("Reader", "Remove the imported text %1 and its rows?").arg(name),
            TranslatedText::translate("Reader", ".:: Nurivox ::. Remove an imported text"), MessageStyle::YesNo)
        != Ui::Answer::Yes)
        return;
    m_content.DropImportedText(name);
    if (m_changed)
        m_changed();
}

} // namespace nurivox
