// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "dialogs.h"

#include "windowtitle.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include <utility>

namespace platform {

namespace {

// The texts are written with CRLF line ends; a box shows plain line feeds.
QString withDesktopLineEnds(const QString &text)
{
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QMessageBox::StandardButtons standardButtons(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MsgIcon i)
{
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The buttons speak the program's language whatever translations are installed.
void labelButtons(QMessageBox &box)
{
    static constexpr std::pair<QMessageBox::StandardButton, const char16_t *> Labels[] = {
        {QMessageBox::Ok, u"确定"},        {QMessageBox::Cancel, u"取消"},
        {QMessageBox::Abort, u"中止(&A)"}, {QMessageBox::Retry, u"重试(&R)"},
        {QMessageBox::Ignore, u"忽略(&I)"}, {QMessageBox::Yes, u"是(&Y)"},
        {QMessageBox::No, u"否(&N)"},
    };
    for (const auto &[button, label] : Labels)
        if (QAbstractButton *b = box.button(button))
            b->setText(QString::fromUtf16(label));
}

MsgResult toResult(int button)
{
    switch (button) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: return MsgResult::Cancel;
    }
}

// The cancel answer of each button set, given when the box is closed by its
// title bar or Escape.
MsgResult escapeResult(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    default: return MsgResult::Cancel;
    }
}

// Title bars draw their text in a bold face of about eleven points and give
// the rest of the bar to the window's icon and its buttons.
constexpr qreal TitlePointSize = 11;
constexpr int TitleBarAllowance = 160;

// A message box sizes itself from its contents alone; a spacer across its
// grid is what makes it keep a width of its own.
void widenMessageBox(QMessageBox &box, int width)
{
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

class RealDialogs final : public DialogService {
public:
    MsgResult message(QWidget *parent, const MessageBoxRequest &r) override
    {
        QMessageBox box(boxIcon(r.icon), QString(), QString(), standardButtons(r.buttons), parent);
        box.setTextFormat(Qt::PlainText);
        labelButtons(box);
        box.setText(withDesktopLineEnds(r.text));
        setPlainWindowTitle(&box, r.title);
        widenMessageBox(box, widthForTitle(r.title, parent));
        const int answer = box.exec();
        if (box.clickedButton() == nullptr)
            return escapeResult(r.buttons);
        return toResult(answer);
    }

    QString input(QWidget *parent, const InputBoxRequest &r) override
    {
        QDialog dlg(parent);
        setPlainWindowTitle(&dlg, r.title);
        dlg.setMinimumWidth(widthForTitle(r.title, parent));
        auto *prompt = new QLabel(&dlg);
        prompt->setTextFormat(Qt::PlainText);
        prompt->setText(withDesktopLineEnds(r.prompt));
        auto *edit = new QLineEdit(r.defaultText, &dlg);
        edit->selectAll();
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
        auto *layout = new QVBoxLayout(&dlg);
        layout->addWidget(prompt);
        layout->addWidget(edit);
        layout->addWidget(buttons);
        return dlg.exec() == QDialog::Accepted ? edit->text() : QString();
    }
};

} // namespace

int widthForTitle(const QString &title, const QWidget *onScreenOf)
{
    if (title.isEmpty())
        return 0;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    font.setPointSizeF(std::max(font.pointSizeF(), TitlePointSize));
    const int wanted = QFontMetrics(font).horizontalAdvance(title) + TitleBarAllowance;
    const QScreen *screen = onScreenOf ? onScreenOf->screen() : QGuiApplication::primaryScreen();
    return screen ? std::min(wanted, screen->availableGeometry().width()) : wanted;
}

DialogService &realDialogs()
{
    static RealDialogs dialogs;
    return dialogs;
}

MsgResult msgBox(DialogService &dialogs, QWidget *parent, const QString &text, MsgButtons buttons, MsgIcon icon,
                 const QString &title)
{
    return dialogs.message(parent, {text, title, buttons, icon});
}

QString inputBox(DialogService &dialogs, QWidget *parent, const QString &prompt, const QString &title,
                 const QString &defaultText)
{
    return dialogs.input(parent, {prompt, title, defaultText});
}

} // namespace platform
