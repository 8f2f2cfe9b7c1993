// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The window "校验计算": the check of bytes, text or a file by any catalogue
// CRC, custom parameters or a simple sum, in both byte orders; the frame
// with its check; the check of a received frame; which CRC made some
// frames; and the chosen CRC as C for the target. Files and searches run on
// a worker thread with a progress bar and a way to cancel.
#include "checksumcontrols.h"
#include "check.h"
#include "form.h"
#include "identify.h"
#include "services.h"

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

class frmChecksum : public platform::Form {
    Q_OBJECT
public:
    explicit frmChecksum(platform::Services &services, QWidget *parent = nullptr);
    ~frmChecksum() override;

    const ChecksumControls &controls() const { return ui; }
    // Whether a file or a search is under way.
    bool busy() const { return worker_.joinable() && !done_; }

protected:
    void formLoad() override;
    void formUnload() override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void connectControls();
    // frmchecksum_play.cpp
    std::optional<checksum::Algorithm> algorithm();
    std::optional<checksum::CrcParams> customParams() const;
    void filterAlgorithms(const QString &text);
    void algorithmChanged();
    void recompute();
    std::optional<std::vector<std::uint8_t>> inputBytes();
    void showValue(const checksum::Algorithm &a, std::uint64_t value, const std::vector<std::uint8_t> *bytes);
    void clearValue();
    void showFault(const QString &fault);
    void verifyInput();
    void startFile(const checksum::Algorithm &a);
    void startIdentify();
    void showMatches(const std::vector<checksum::Match> &matches, const QString &note);
    void useMatch();
    void showCode();
    void browse();
    void copy(const QString &text);

    // Runs job on the worker thread after stopping any job before it; the
    // job reports through post(), which runs on the window's thread.
    void startJob(std::function<void()> job);
    void stopJob();
    void post(std::function<void()> onWindow);

    platform::Services &services_;
    ChecksumControls ui;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{true};
    unsigned generation_ = 0; // results of a stopped job are dropped
    std::vector<checksum::Match> matches_;
};
