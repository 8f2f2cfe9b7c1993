// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The controls of the window "校验计算", made anew at every load. Laid out by
// Qt's layouts from the pinned font, so nothing clips whatever its size.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

struct ChecksumControls {
    QWidget *root = nullptr;
    QTabWidget *tabs = nullptr;

    // 计算
    QComboBox *cboInputKind = nullptr;
    QPlainTextEdit *txtInput = nullptr;
    QLineEdit *txtFile = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QProgressBar *prgFile = nullptr;
    QSpinBox *spnSkip = nullptr;
    QSpinBox *spnStopBefore = nullptr;
    QLineEdit *txtSearch = nullptr;
    QListWidget *lstAlgorithm = nullptr;
    QSpinBox *spnWidth = nullptr;
    QLineEdit *txtPoly = nullptr;
    QLineEdit *txtInit = nullptr;
    QLineEdit *txtXorout = nullptr;
    QCheckBox *chkRefin = nullptr;
    QCheckBox *chkRefout = nullptr;
    QLineEdit *txtHex = nullptr;
    QLineEdit *txtDec = nullptr;
    QLineEdit *txtBin = nullptr;
    QLabel *lblLowFirst = nullptr;
    QLineEdit *txtLowFirst = nullptr;
    QLabel *lblHighFirst = nullptr;
    QLineEdit *txtHighFirst = nullptr;
    QLineEdit *txtFrame = nullptr;
    QPushButton *cmdCopyFrame = nullptr;
    QPushButton *cmdVerify = nullptr;
    QLabel *lblVerify = nullptr;
    QLabel *lblFault = nullptr;

    // 识别
    QPlainTextEdit *txtFrames = nullptr;
    QPushButton *cmdIdentify = nullptr;
    QPushButton *cmdCancel = nullptr;
    QProgressBar *prgSearch = nullptr;
    QLabel *lblSearch = nullptr;
    QListWidget *lstMatches = nullptr;
    QPushButton *cmdUseMatch = nullptr;

    // 代码
    QComboBox *cboDialect = nullptr;
    QComboBox *cboStyle = nullptr;
    QPlainTextEdit *txtCode = nullptr;
    QPushButton *cmdCopyCode = nullptr;

    void build(QWidget *form);

private:
    QWidget *buildCompute(QWidget *parent);
    QWidget *buildInput(QWidget *parent);
    QWidget *buildAlgorithm(QWidget *parent);
    QWidget *buildOutput(QWidget *parent);
    QWidget *buildIdentify(QWidget *parent);
    QWidget *buildCode(QWidget *parent);
};
