#pragma once
#include "store/Query.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace lcdb {

// A source that cannot be used: the message names the file and the entry.
class SourceError : public std::runtime_error {
public:
    explicit SourceError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Writes the question database from its sources (see content/FORMAT.md): the
// schema, the configuration rows, the outline and the question tree with its
// questions. Keys and question numbers are assigned here, in source order.
class BankBuilder {
public:
    explicit BankBuilder(lc::Connection &db);

    void createSchema();
    void addConfig(const QJsonObject &config, const QString &source);
    void addOutline(const QJsonArray &entries, const QString &source);
    void addBank(const QJsonObject &bank, const QString &source);

    // Builds OUT from a content folder. The file appears only when complete:
    // on any error nothing is left behind and the error is rethrown.
    static void buildFolder(const QString &contentDir, const QString &outFile);
    // Writes a complete database through `fill`, with the same guarantee.
    static void buildFile(const QString &outFile, const std::function<void(BankBuilder &)> &fill);

private:
    struct Context;
    struct Chapter {
        qint64 treeId;
        qint64 subject;
        int kind;
        int config;
    };

    void addOutlineEntry(const QJsonObject &entry, qint64 parent, Context &at);
    qint64 addTreeNode(qint64 parent, qint64 subject, const QString &title, int kind);
    void addChapter(const QJsonObject &chapter, qint64 parent, qint64 subject, Context &at);
    int addQuestion(const Chapter &ch, int type, const QJsonObject &q, int code, Context &at);
    void addChoice(const Chapter &ch, int type, const QJsonObject &q, qint64 upper, int code, qint64 config,
                   Context &at);
    void addGroup(const Chapter &ch, int type, const QJsonObject &q, int code, qint64 config, Context &at);
    void addBType(const Chapter &ch, const QJsonObject &q, int code, qint64 config, Context &at);
    void addSubjective(const Chapter &ch, const QJsonObject &q, int code, qint64 config, Context &at);
    qint64 insertLevel(const QString &table, const QVariantMap &columns);
    void insertOptions(const QString &table, qint64 levelId, const QJsonArray &options, const QString &answer,
                       Context &at);

    lc::Connection &db_;
    lc::Query q_;
    QSet<qint64> configs_;
    // Keys are unique across all question tables, so a LEVEL_ID names one
    // question whatever its kind.
    qint64 nextTree_ = 1, nextOutline_ = 1, nextLevel_ = 1, nextOption_ = 1, order_ = 0;
};

}  // namespace lcdb
