// The mock exam's pictures: login and candidate screens, exam window.

#pragma once

#include <QPainter>

namespace imagegen {

// The hall behind the login and candidate screens.
void drawExamHallBack(QPainter &p, const QRectF &r);

// The login screen's heading band and login card.
void drawExamLoginTop(QPainter &p, const QRectF &r);

// The cards listing the candidate notices and the steps of the exam.
void drawExamNotice(QPainter &p, const QRectF &r);
void drawExamSteps(QPainter &p, const QRectF &r);

// A line with a caption in a pill, under the candidate screen's heading.
void drawExamRibbon(QPainter &p, const QRectF &r);

// The candidate's photo: a framed silhouette.
void drawExamPhoto(QPainter &p, const QRectF &r);

// The candidate card: rows of 25 pixels from y = 44, the labels lying on them.
void drawExamCard(QPainter &p, const QRectF &r);

// The light strip of the exam window's header, with a faint emblem on the right.
void drawExamHeader(QPainter &p, const QRectF &r);

// Behind the exam's page: a quiet blue-grey surface.
void drawExamPaper(QPainter &p, const QRectF &r);

}  // namespace imagegen
