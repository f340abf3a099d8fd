#pragma once

#include <QString>

#include <functional>

namespace nurivox {

// A refresh of a program folder replaces the database, the settings file and
// the workgroup file, which only work as a set: the database's password hash
// and the workgroup's user must match the settings. They are moved in under
// pending names (DIC.DAT.pending, ...), then one atomic rename of the marker
// commits the set, then each pending file takes its place and the marker goes.
// Stopped anywhere before the commit, the old set is whole and the pending
// files are ignored; stopped after it, whoever opens the folder next finishes
// the switch-over first. Either way the folder opens with one whole set.
inline constexpr auto PendingSuffix = ".pending";
inline constexpr auto SwitchOverMarker = "Nurivox.switch-over";

// Finishes a committed switch-over in programFolder, if one is there. The
// reader moves the workgroup file only when it lies inside the folder: a
// committed set whose workgroup file lies elsewhere and is still pending is
// an Error that says to run the builder again, which moves it (outsideToo).
// beforeStep is called with the name of
// each move before it is made (for tests that stop the work there).
// Returns true when there was one to finish. Throws Error(File) when a move
// fails.
bool FinishSwitchOver(const QString& programFolder, bool outsideToo = false, const std::function<void(const QString&)>& beforeStep = {});

} // namespace nurivox
