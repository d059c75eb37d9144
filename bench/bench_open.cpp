// Opening the keyed question database and running the first statement,
// against the same work on a plain SQLite copy of it.
#include "Timing.h"
#include "store/Query.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Each run builds and drops its own connection, so every sample pays the open with its key plus
// one full ordered read of the tree table.
std::vector<double> openTimes(const QString &file, const QByteArray &key, int runs)
{
    return bench::timesOf(runs, [&] {
        lc::Connection c;
        c.open(file, key);
        lc::Query q(c);
        q.open(QStringLiteral("select * from ICOM_QUESTION_TREE_TABLE order by ORDERNUMBER"));
    });
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_open DB.db3\n");
        return 2;
    }
    const QString keyed = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.db3"));
    {
        lc::Connection empty;
        // An empty plain file is made first, so the export below has a database to attach.
        empty.create(plain, QByteArray());
    }
    {
        lc::Connection c;
        c.open(keyed);
        // Attaching with an empty key and calling sqlcipher_export copies the keyed schema and
        // rows into the plain file.
        c.execute(QStringLiteral("attach database '%1' as plaintext key ''; select sqlcipher_export('plaintext'); "
                                 "detach database plaintext;")
                      .arg(plain));
    }
    // Both files use the same run count, so their medians compare.
    const int runs = 21;
    const std::vector<double> k = openTimes(keyed, lc::kDatabaseKey, runs);
    const std::vector<double> p = openTimes(plain, QByteArray(), runs);
    std::printf("open + first statement\n");
    bench::printSpread("keyed (SQLCipher):", k);
    bench::printSpread("plain SQLite copy:", p);
    // Ratio of the medians: 8 ms keyed against 2 ms plain prints 4.0.
    std::printf("  ratio keyed/plain: %8.1f\n", bench::median(k) / bench::median(p));
    return 0;
}
