#pragma once
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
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

// The text of a PDF file as pdftotext reads it, without white space; the
// tool is looked for where Debian puts it, as some tests hide PATH.
QString pdfText(const QString &file);

// Runs `work` in a child process whose files cannot grow past `bytes`, as
// on a full disk: a write beyond fails. With `killed`, the child is ended by
// the signal of that limit at the first such write, as if it were killed
// half-way; otherwise the signal is ignored, `work` runs to its end and its
// text is returned. The parent's open databases must be closed first: the
// child opens its own.
QString runOnFullDisk(qint64 bytes, const std::function<QString()> &work, bool killed = false);

}  // namespace lc::test
