// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "slidecontrols.h"

#include "placement.h"
#include "slidetexts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace slide {

namespace {

using platform::Place;

constexpr std::uint32_t ScrollBarColour = platform::SystemColorFlag; // system colour 0
constexpr std::uint32_t RuleTextColour = platform::bgr(0, 0xC0, 0);

// The label sizes itself to its text.
constexpr Place LblSizePlace{"lblSize", {60, 60, 0, 0}, SizeCaption};
constexpr Place CmbSizePlace{"cmbSize", {720, 0, 1395, 300}, {}, {}, SizeName};
constexpr Place CmdXiPaiPlace{"cmdXiPai", {2280, 0, 975, 315}, ShuffleDesignCaption};
constexpr Place Label1Place{"Label1", {240, 3720, 3975, 615}, {}, platform::FontSpec{u"宋体", 12}};

void setBackground(QWidget *w, QPalette::ColorRole role, std::uint32_t colour)
{
    QPalette pal = w->palette();
    pal.setColor(role, platform::toQColor(colour));
    w->setPalette(pal);
}

QLabel *ruleLine(QWidget *parent)
{
    auto *label = platform::make<QLabel>(parent, Label1Place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    setBackground(label, QPalette::Window, platform::bgr(0, 0, 0));
    setBackground(label, QPalette::WindowText, RuleTextColour);
    return label;
}

} // namespace

void TileButton::setSquare(int row, int column)
{
    squareName_ = squareName(row, column);
    rename();
}

void TileButton::setTile(const QString &number)
{
    setText(number);
    rename();
}

void TileButton::rename()
{
    const QString number = text();
    if (number.isEmpty() || squareName_.isEmpty()) {
        setAccessibleName(QString());
        return;
    }
    QString name;
    name.reserve(qsizetype(TileWord.size()) + number.size() + squareName_.size());
    name += QStringView(TileWord.data(), qsizetype(TileWord.size()));
    name += number;
    name += squareName_;
    setAccessibleName(name);
}

void TileButton::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button());
    // A tile that slid away is hidden now; it must not take the mouse grab.
    if (isVisible())
        QPushButton::mousePressEvent(event);
    else
        event->accept();
}

void TileButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat()
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            emit keyDown();
        event->accept();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

void SlideControls::build(QWidget *form)
{
    root = new QWidget(form);
    root->setObjectName(QStringLiteral("client"));
    root->setAutoFillBackground(true);
    setBackground(root, QPalette::Window, ScrollBarColour);

    lblSize = platform::make<QLabel>(root, LblSizePlace);
    lblSize->adjustSize();
    cmbSize = platform::make<QComboBox>(root, CmbSizePlace);
    // A screen reader on Linux names a list by the label that has it for buddy.
    lblSize->setBuddy(cmbSize);
    cmdXiPai = platform::make<QPushButton>(root, CmdXiPaiPlace);
    Label1 = ruleLine(root);

    // Made after the other controls, so the tiles lie on top where the
    // larger boards reach over them.
    for (int p = 0; p < MaxSquares; ++p) {
        auto *b = new TileButton(p == 0 ? platform::toQString(FirstTileDesignCaption) : QString(), root);
        b->setObjectName(QStringLiteral("cmdButton%1").arg(p));
        setBackground(b, QPalette::Button, ScrollBarColour);
        b->hide();
        cmdButton[p] = b;
    }
    root->resize(platform::px(ClientWidth), platform::px(ClientHeight));
}

} // namespace slide
