// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "desktop.h"

#include "fonts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <iterator>

namespace platform {

namespace {

struct Text {
    const char *context;
    const char *source;
    const char16_t *chinese;
};

// The entries of the text boxes' context menus, the only toolkit texts that
// every window shows; the rest of Qt's texts come from its own translation.
constexpr Text MenuTexts[] = {
    {"QWidgetTextControl", "&Undo", u"撤消(&U)"},
    {"QWidgetTextControl", "&Redo", u"恢复(&R)"},
    {"QWidgetTextControl", "Cu&t", u"剪切(&T)"},
    {"QWidgetTextControl", "&Copy", u"复制(&C)"},
    {"QWidgetTextControl", "Copy &Link Location", u"复制链接位置(&L)"},
    {"QWidgetTextControl", "&Paste", u"粘贴(&P)"},
    {"QWidgetTextControl", "Delete", u"删除"},
    {"QWidgetTextControl", "Select All", u"全选"},
    {"QLineEdit", "&Undo", u"撤消(&U)"},
    {"QLineEdit", "&Redo", u"恢复(&R)"},
    {"QLineEdit", "Cu&t", u"剪切(&T)"},
    {"QLineEdit", "&Copy", u"复制(&C)"},
    {"QLineEdit", "&Paste", u"粘贴(&P)"},
    {"QLineEdit", "Delete", u"删除"},
    {"QLineEdit", "Select All", u"全选"},
};

class MenuTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *,
                      int) const override
    {
        for (const Text &t : MenuTexts)
            if (qstrcmp(t.context, context) == 0 && qstrcmp(t.source, source) == 0)
                return QString::fromUtf16(t.chinese);
        return {};
    }
};

} // namespace

bool loadToolkitTexts()
{
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        return true;
    }
    delete qt;
    QCoreApplication::installTranslator(new MenuTranslator(QCoreApplication::instance()));
    return false;
}

void prepareDesktop()
{
    loadToolkitTexts();
    // The controls that name no font of their own use nine-point 宋体.
    pinApplicationFont(songTi(9));
}

} // namespace platform
