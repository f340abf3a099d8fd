#include "readersteps.h"

#include "reader.h"

namespace nurivox {

bool PerformReaderStep(Reader& reader, const Step& step)
{
    switch (step.kind) {
    case StepKind::Bookmark:
        reader.Bookmark(step.argument);
        break;
    case StepKind::Unbookmark:
        reader.Unbookmark(step.argument);
        break;
    case StepKind::Bookmarks:
        reader.ListBookmarks();
        break;
    case StepKind::Copy:
        reader.CopyAyahs(step.ayahRefs);
        break;
    case StepKind::Zoom:
        reader.Zoom(step.argument);
        break;
    case StepKind::Theme:
        reader.SetTheme(step.argument);
        break;
    case StepKind::Speed:
        reader.SetSpeed(step.argument);
        break;
    case StepKind::RemoveReciter:
        reader.RemoveDownloadedReciter(step.argument);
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
    default:
        return false;
    }
    return true;
}

} // namespace nurivox
