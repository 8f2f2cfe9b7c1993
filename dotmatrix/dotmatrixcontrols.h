// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The controls of the 字模提取 window, made anew at every load. Object names
// are the controls' design names; every control that takes the focus has an
// accessible name of its own.
#include <array>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace dotmatrix {

class PixelEditor;

struct DotMatrixControls {
    QWidget *root = nullptr;
    QTabWidget *tabs = nullptr;

    // 字模来源
    QRadioButton *optText = nullptr;
    QRadioButton *optPicture = nullptr;
    QLineEdit *txtText = nullptr;
    QFontComboBox *cboFont = nullptr;
    QSpinBox *spnSize = nullptr;
    QSpinBox *spnWidth = nullptr;
    QSpinBox *spnHeight = nullptr;
    QCheckBox *chkBold = nullptr;
    QCheckBox *chkSmooth = nullptr;
    QSpinBox *spnDx = nullptr;
    QSpinBox *spnDy = nullptr;
    QLineEdit *txtPicture = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QSpinBox *spnThreshold = nullptr;
    QCheckBox *chkDither = nullptr;
    QCheckBox *chkPictureInvert = nullptr;
    QComboBox *cboResize = nullptr;

    // 点阵编辑
    QListWidget *lstGlyphs = nullptr;
    PixelEditor *picEditor = nullptr;
    // 左移 右移 上移 下移 水平翻转 垂直翻转 旋转 反色 清除
    std::array<QPushButton *, 9> cmdEdit{};

    // 取模方式
    QComboBox *cboPreset = nullptr;
    std::array<QRadioButton *, 4> optScan{}; // in the order of ScanNames
    QRadioButton *optMsb = nullptr;
    QRadioButton *optLsb = nullptr;
    QCheckBox *chkBottomUp = nullptr;
    QCheckBox *chkRightToLeft = nullptr;
    QRadioButton *optLitOne = nullptr;
    QRadioButton *optLitZero = nullptr;
    QComboBox *cboColour = nullptr;

    // 输出
    QComboBox *cboFormat = nullptr;
    QComboBox *cboIndex = nullptr;
    QLineEdit *txtName = nullptr;
    QPlainTextEdit *txtOutput = nullptr;
    QPushButton *cmdCopy = nullptr;
    QPushButton *cmdSave = nullptr;

    // 字库
    QComboBox *cboCharset = nullptr;
    QLineEdit *txtSources = nullptr;
    QPushButton *cmdSources = nullptr;
    QComboBox *cboEncoding = nullptr;
    QPushButton *cmdLibrary = nullptr;
    QProgressBar *barProgress = nullptr;
    QPushButton *cmdCancel = nullptr;

    // 还原
    QPlainTextEdit *txtArray = nullptr;
    QPushButton *cmdOpenBinary = nullptr;
    QSpinBox *spnBackWidth = nullptr;
    QSpinBox *spnBackHeight = nullptr;
    QPushButton *cmdDecode = nullptr;
    QScrollArea *scrDecoded = nullptr;
    QLabel *picDecoded = nullptr;
    QPushButton *cmdSavePng = nullptr;

    QLabel *lblStatus = nullptr;

    void build(QWidget *form);

private:
    QGroupBox *buildSource();
    QGroupBox *buildEditor();
    void buildLayoutOptions(QGridLayout *main);
    void buildOutput(QGridLayout *grid);
    void buildBack();
};

} // namespace dotmatrix
