// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "text1menu.h"

#include "dialects.h"
#include "remapdialog.h"
#include "remaptable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>

namespace {

void fillMenu(QMenu *menu, QPlainTextEdit *text1, const Text1MenuHooks &hooks,
              const std::shared_ptr<QPointer<RemapDialog>> &dialog)
{
    menu->addSeparator();
    QMenu *copyAs = menu->addMenu(QStringLiteral("复制为"));
    for (const segcalc::Dialect &d : segcalc::dialects()) {
        if (!d.caption)
            continue;
        copyAs->addAction(QString::fromUtf16(d.caption), text1, [hooks, &d] {
            const std::vector<std::uint8_t> codes = segcalc::shownCodes(hooks.content());
            QGuiApplication::clipboard()->setText(d.write(codes));
            hooks.copied();
        });
    }
    menu->addAction(QStringLiteral("转换码表…"), text1, [text1, hooks, dialog] {
        if (!*dialog)
            *dialog = new RemapDialog(text1->window());
        const std::vector<std::uint8_t> codes = segcalc::shownCodes(hooks.content());
        (*dialog)->start(segcalc::dialect(QStringLiteral("c"))->write(codes), hooks.wiring());
    });
}

} // namespace

void installText1Menu(QPlainTextEdit *text1, Text1MenuHooks hooks)
{
    text1->setContextMenuPolicy(Qt::CustomContextMenu);
    auto dialog = std::make_shared<QPointer<RemapDialog>>();
    QObject::connect(text1, &QWidget::customContextMenuRequested, text1, [text1, hooks, dialog](const QPoint &pos) {
        QMenu *menu = text1->createStandardContextMenu(pos);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        fillMenu(menu, text1, hooks, dialog);
        // The position is in the viewport's coordinates, as scroll areas give it.
        menu->popup(text1->viewport()->mapToGlobal(pos));
    });
}
