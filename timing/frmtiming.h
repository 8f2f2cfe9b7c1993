// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The timer and baud-rate window "定时器与波特率计算": timer reloads, UART
// baud rates and 8051 delays with their code. Every change of an input
// recomputes its page; bad input marks its field with a one-line reason and
// greys the last results.
#include "baud.h"
#include "code.h"
#include "core.h"
#include "figures.h"
#include "form.h"
#include "services.h"
#include "timingcontrols.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;
class QWidget;

class frmTiming : public platform::Form {
    Q_OBJECT
public:
    explicit frmTiming(platform::Services &services, QWidget *parent = nullptr);

    const timing::TimingControls &controls() const { return ui; }

protected:
    void formLoad() override;

private:
    void fillChoices();
    void connectControls();

    // frmtiming_timer.cpp
    void timerCoreChanged();
    void recomputeTimer();
    // frmtiming_baud.cpp
    void baudCoreChanged();
    void recomputeBaud();
    void showBaudRates(const timing::BaudRequest &request);
    // frmtiming_delay.cpp
    void recomputeDelay();

    // Clears the marks of a page's fields, marks `bad` with the reason (when
    // there is one) and greys or ungreys the page's results.
    static void showFault(std::initializer_list<QWidget *> fields, QWidget *bad, QLabel *faultLabel,
                          const QString &reason, std::initializer_list<QWidget *> results);
    static void fillTable(QTableWidget *table, const std::vector<timing::Figure> &figures);
    static void setCell(QTableWidget *table, int row, int column, const QString &text);
    // Lays the code out again only when it changed; a code that cannot be
    // made shows why.
    static void showCode(timing::CodeBox &box, const timing::Code &code);
    static timing::Dialect dialectOf(const timing::CodeBox &box);
    static QStringList presetClocks(timing::Core core);
    static void setPresets(QComboBox *clock, timing::Core core);
    static void setDialects(timing::CodeBox &box, timing::Core core);
    void copy(const QString &text);

    [[maybe_unused]] platform::Services &services_; // no clock, dice, boxes or bell yet
    timing::TimingControls ui;
    QString ratesText_; // the standard-rate table as 复制码表 copies it
};
