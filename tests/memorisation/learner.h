#pragma once

// A temporary folder's user store with the memorisation over it, as the
// reader holds them, on a day the test sets.
#include "content/contentstore.h"
#include "memorisation/memorisation.h"
#include "platform/db/connection.h"
#include "startup/catalogue.h"
#include "user/keptstore.h"

#include <QDate>
#include <QTemporaryDir>

namespace nurivox::memorisation::fixture {

inline const QDate Day1(2026, 12, 14);

struct Learner {
    QTemporaryDir dir;
    QString folder = dir.path();
    Catalogue catalogue;
    ContentStore content {catalogue};
    KeptStore kept {folder};
    Memorisation memorisation {kept, content};

    Learner() { memorisation.SetToday(Day1); }
    // Runs sql on the store beside the service, as another program would.
    void Write(const QString& sql) const { db::Connection(kept.folder() + QStringLiteral("/User.db")).Execute(sql); }
};

} // namespace nurivox::memorisation::fixture
