#pragma once
#include "lcdb/SyntheticBank.h"
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace bench {

// A program folder in a temporary directory, named by LC_HOME, whose
// database data/Lc_Data.db3 is a generated bank.
class GeneratedFolder {
public:
    explicit GeneratedFolder(const lcdb::SyntheticBank::Size &size)
    {
        QDir(dir_.path()).mkpath(QStringLiteral("data"));
        qputenv("LC_HOME", dir_.path().toUtf8());
        std::printf("generating %d questions ...\n", size.questions);
        lcdb::SyntheticBank::write(size, dir_.filePath(QStringLiteral("data/Lc_Data.db3")));
    }
    QString filePath(const QString &name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

}  // namespace bench
