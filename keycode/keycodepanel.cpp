// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "keycodepanel.h"

#include "codeboxes.h"
#include "fonts.h"
#include "units.h"

#include <QLabel>

namespace keycode {

namespace {

QLabel *label(QWidget *parent, const QString &text, int left, int top)
{
    auto *l = new QLabel(text, parent);
    l->setFont(platform::songTi(12));
    l->move(platform::px(left), platform::px(top));
    l->adjustSize();
    return l;
}

template <typename Box>
Box *textBox(QWidget *parent, int left, int top, int width, int height)
{
    auto *b = new Box(parent);
    b->setFont(platform::songTi(12));
    b->setGeometry(platform::twipsRect(left, top, width, height));
    return b;
}

QLineEdit *nameBox(QWidget *parent, int left, int top, int width, int height)
{
    QLineEdit *b = textBox<QLineEdit>(parent, left, top, width, height);
    b->setEnabled(false);
    b->setAlignment(Qt::AlignCenter);
    return b;
}

} // namespace

KeyCodePanel::KeyCodePanel(QWidget *parent) : QGroupBox(QStringLiteral("ASCII键码表"), parent)
{
    resize(platform::px(3135), platform::px(2295));
    Label1 = label(this, QStringLiteral("按键"), 120, 360);
    Text6 = textBox<KeyBox>(this, 1140, 360, 1755, 315);
    Label2 = label(this, QStringLiteral("ASCII码"), 120, 840);
    Text2 = textBox<CodeBox>(this, 1140, 840, 1755, 315);
    Label3 = label(this, QStringLiteral("16进制"), 120, 1320);
    Text3 = textBox<CodeBox>(this, 1140, 1320, 1755, 315);
    Text4 = nameBox(this, 180, 1740, 2175, 375);
    Text5 = nameBox(this, 2340, 1740, 495, 375);
    for (auto [box, name] : {std::pair<QWidget *, const char *>{Text6, "Text6"}, {Text2, "Text2"}, {Text3, "Text3"},
                             {Text4, "Text4"}, {Text5, "Text5"}})
        box->setObjectName(QLatin1String(name));
    setTabOrder(Text6, Text2);
    setTabOrder(Text2, Text3);
    // Each box reads out as the label beside it; the two name boxes have
    // none and say what they show.
    Text6->setAccessibleName(Label1->text());
    Text2->setAccessibleName(Label2->text());
    Text3->setAccessibleName(Label3->text());
    Text4->setAccessibleName(QStringLiteral("修饰键"));
    Text5->setAccessibleName(QStringLiteral("功能键"));
    Text4->setToolTip(QStringLiteral("按住的修饰键：Shift、Ctrl、Alt"));
    Text5->setToolTip(QStringLiteral("按下的功能键：F1～F12"));
    for (QLabel *l : {Label1, Label2, Label3})
        l->setAccessibleName(l->text());
    Label1->setBuddy(Text6);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);

    connect(Text6, &KeyBox::keyDown, this, [this](int keyCode, int modifiers) {
        model_.keyDown(keyCode, modifiers);
        sync();
    });
    connect(Text6, &KeyBox::characterTyped, this, [this](uint code) {
        model_.keyPress(char32_t(code));
        sync();
    });
    connect(Text2, &QLineEdit::textEdited, this, [this](const QString &t) {
        model_.edited(Box::Text2, t);
        sync();
    });
    connect(Text3, &QLineEdit::textEdited, this, [this](const QString &t) {
        model_.edited(Box::Text3, t);
        sync();
    });
    sync();
}

void KeyCodePanel::reset()
{
    model_.reset();
    sync();
}

void KeyCodePanel::recordStart() { model_.recordStart(); }

void KeyCodePanel::showBox(Box b, QLineEdit *box)
{
    if (!model_.takeWritten(b))
        return;
    // A text written by the program leaves the caret at its start.
    box->setText(model_.text(b));
    box->setCursorPosition(0);
}

void KeyCodePanel::sync()
{
    showBox(Box::Text2, Text2);
    showBox(Box::Text3, Text3);
    showBox(Box::Text4, Text4);
    showBox(Box::Text5, Text5);
    showBox(Box::Text6, Text6);
}

} // namespace keycode
