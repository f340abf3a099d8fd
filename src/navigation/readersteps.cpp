/*
 * Dispatches one parsed step to the reader component that carries it out, and picks the view an
 * address step navigates from. PerformReaderStep switches on the step's kind and hands its
 * argument, file, notes, many flag or ayah references to bookmarks, copying, preferences, voices,
 * navigation, memorisation or word study. Each case is a single call.
 */
#include "readersteps.h"

#include "reader.h"

namespace nurivox {

// Returns true once the call for a listed kind has been made, whatever that call then did. A kind
// with no case reaches default and returns false without touching the reader.
bool PerformReaderStep(Reader& reader, const Step& step)
{
    switch (step.kind) {
    case StepKind::Bookmark:
        reader.bookmarks().Add(step.argument);
        break;
    case StepKind::Unbookmark:
        reader.bookmarks().Unmark(step.argument);
        break;
    case StepKind::Bookmarks:
        reader.bookmarks().ShowList();
        break;
    case StepKind::ImportBookmarks:
        reader.bookmarks().ImportFile(step.file, step.notes, step.many);
        break;
    case StepKind::Copy:
        reader.ayahCopy().ToClipboard(step.ayahRefs);
        break;
    case StepKind::Zoom:
        reader.preferences().Zoom(step.argument);
        break;
    case StepKind::Theme:
        reader.preferences().SetTheme(step.argument);
        break;
    case StepKind::Speed:
        reader.preferences().SetSpeed(step.argument);
        break;
    case StepKind::RemoveReciter:
        reader.voices().RemoveDownloadedReciter(step.argument);
        break;
    case StepKind::GoTo:
        reader.GoTo(step.argument);
        break;
    case StepKind::Back:
        reader.Back();
        break;
    case StepKind::Forward:
        reader.Forward();
        break;
    case StepKind::Where:
        reader.ShowWhere();
        break;
    case StepKind::Memorise:
        reader.memorisation().AddStep(step.argument);
        break;
    case StepKind::Grade:
        reader.memorisation().GradeStep(step.argument);
        break;
    case StepKind::Due:
        reader.memorisation().ShowDue();
        break;
    case StepKind::PlanMemorise:
        reader.memorisation().PlanStep(step.argument);
        break;
    case StepKind::ReciteOrder:
        reader.memorisation().ShowOrder(step.argument);
        break;
    case StepKind::Word:
        reader.wordStudy().ShowStep(step.argument);
        break;
    default:
        return false;
    }
    return true;
}

View SourceViewOf(const Step& step)
{
    // A step flagged fromControlPage maps to View::Control. Every other step maps to View::Search,
    // whatever its kind, including steps that are not addresses.
    return step.fromControlPage ? View::Control : View::Search;
}

} // namespace nurivox
