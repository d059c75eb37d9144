// Backgrounds of the windows: message box, side columns, notes, error
// feedback, backup and restore, search.

#pragma once

#include <QPainter>
#include <QString>
#include <QStringList>

namespace imagegen {

void drawMessageBody(QPainter &p, const QRectF &r);
void drawSideColumn(QPainter &p, const QRectF &r);
void drawNotesBack(QPainter &p, const QRectF &r);
void drawFeedbackBack(QPainter &p, const QRectF &r);
void drawDataFileBack(QPainter &p, const QRectF &r, const QString &pathLabel, const QStringList &hints);
void drawSearchBack(QPainter &p, const QRectF &r);

}  // namespace imagegen
