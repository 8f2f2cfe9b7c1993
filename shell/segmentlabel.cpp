#include "segmentlabel.h"

#include <QMouseEvent>

void SegmentLabel::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button());
    event->accept();
}

void SegmentLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a left press and release over the label.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}
