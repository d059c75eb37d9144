#pragma once
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

namespace lc {
class DataModule;
}

namespace lc::test {

// A program folder of its own for one test: data/, Images/, log/, named by
// LC_HOME while the object lives.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    QString path(const QString &relative = {}) const;
    // Builds data/Lc_Data.db3 from the configuration of the delivered bank
    // and the given question-bank sources (content/FORMAT.md).
    void buildDatabase(const QList<QJsonObject> &banks = {}) const;
    // Makes Images/ the pictures of the built program folder.
    void linkImages() const;

private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
};

// Builds the database of `folder` from `banks` and opens the data module on it.
std::unique_ptr<DataModule> openBuiltDatabase(const TestFolder &folder, const QList<QJsonObject> &banks = {});

// Whether process `pid` holds a kernel lock (flock or a byte-range lock) on
// `file`. Read from /proc/locks, so looking never takes the lock itself.
bool lockHeldBy(const QString &file, qint64 pid);

}  // namespace lc::test
