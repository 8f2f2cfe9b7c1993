// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The 字模提取 window: glyphs of a text in any installed font, or a picture,
// edited pixel by pixel, written as byte arrays in a display's layout; font
// libraries written off the window's thread; arrays turned back into
// pictures.
#include "colour.h"
#include "dotmatrixcontrols.h"
#include "form.h"
#include "layout.h"
#include "render.h"
#include "services.h"
#include "writer.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

namespace dotmatrix {
class FilePrompt;
class LibraryJob;
} // namespace dotmatrix

class frmDotMatrix : public platform::Form {
    Q_OBJECT
public:
    explicit frmDotMatrix(platform::Services &services, QWidget *parent = nullptr);
    ~frmDotMatrix() override;

    // The file choosers (not owned); Qt's dialogs unless a test sets others.
    void setFilePrompt(dotmatrix::FilePrompt &prompt) { files_ = &prompt; }

    const dotmatrix::DotMatrixControls &controls() const { return ui; }
    const std::vector<dotmatrix::Bitmap> &glyphs() const { return glyphs_; }
    const QImage &decoded() const { return decoded_; }
    bool writingLibrary() const { return job_ != nullptr; }

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void connectSource();
    void connectLayout();
    void connectOutput();

    // frmdotmatrix_source.cpp
    dotmatrix::TextStyle textStyle() const;
    dotmatrix::PictureStyle pictureStyle() const;
    void renderSource();
    void browsePicture();
    void loadPicture();
    void showGlyph();
    void edited(const dotmatrix::Bitmap &bitmap);
    void applyEdit(std::size_t which);

    // frmdotmatrix_output.cpp
    dotmatrix::Layout layout() const;
    dotmatrix::Colour colour() const;
    dotmatrix::WriteOptions writeOptions() const;
    dotmatrix::Sheet sheet() const;
    void applyPreset(int index);
    void optionChanged();
    void writeOutput();
    void copyOutput();
    void saveOutput();
    bool saveBytes(const QString &file, const QByteArray &bytes);
    void tell(const QString &text);

    // frmdotmatrix_library.cpp
    void chooseSources();
    std::optional<std::u32string> libraryCharacters();
    void writeLibrary();
    void libraryFinished(const std::optional<dotmatrix::Sheet> &sheet);

    // frmdotmatrix_back.cpp
    void openBinary();
    void decodeArray();
    void savePng();

    platform::Services &services_;
    dotmatrix::FilePrompt *files_;
    dotmatrix::DotMatrixControls ui;
    std::u32string chars_;
    std::vector<dotmatrix::Bitmap> glyphs_;
    QImage picture_;
    QImage decoded_;
    std::unique_ptr<dotmatrix::LibraryJob> job_;
    QString libraryFile_;
    bool applyingPreset_ = false;
};
