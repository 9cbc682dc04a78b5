#pragma once
// Test aid for the program's windows: a fresh run folder as the current directory, a frame with
// the program's context, and steps that note the message boxes a routine shows.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/testing/temp_folder.h"
#include "forecast/ui/app_context.h"
#include "platform/frame/frame.h"
#include "platform/frame/message_box.h"
#include "platform/testing/modal_driver.h"
#include "platform/testing/qt_application.h"

namespace forecast::ui::ranking_tests {

using platform::testing::click;
using platform::testing::control;
using platform::testing::ModalScript;
using platform::testing::retype;

struct SeenMessage {
    std::string caption;
    std::string text;
};

// The message box as the designer reads it: \r breaks a line.
inline std::string as_shown(const std::string& text) {
    return platform::display_text(text).toStdString();
}

// Notes the message box and presses its OK.
inline ModalScript::Step note_message(std::vector<SeenMessage>& seen) {
    return [&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "not a message box: " << modal->windowTitle().toStdString();
        seen.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
        platform::testing::accept_message(modal);
    };
}

// Presses the control and goes on.
inline ModalScript::Step press(int id) {
    return [id](QWidget* modal) { click(modal, id); };
}

inline std::string label_text(QWidget* dialog, int id) {
    auto* label = control<QLabel>(dialog, id);
    return label == nullptr ? "<none>" : label->text().toStdString();
}

inline std::string edit_text(QWidget* dialog, int id) {
    auto* edit = control<QLineEdit>(dialog, id);
    return edit == nullptr ? "<none>" : edit->text().toStdString();
}

inline QCheckBox* box(QWidget* dialog, int id) {
    return control<QCheckBox>(dialog, id);
}

class RunFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        run_ = std::make_unique<common::testing::TempFolder>(
            std::string("tarvo_ui_") + info->test_suite_name() + "_" + info->name());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder());
        frame_ = std::make_unique<platform::Frame>("tarvo_cad");
        context_ = std::make_unique<AppContext>(*frame_);
        frame_->start(true, {});
    }
    void TearDown() override {
        context_.reset();
        frame_.reset();
        std::filesystem::current_path(previous_);
        run_.reset();
    }

    AppContext& context() { return *context_; }
    const std::filesystem::path& folder() const { return run_->path(); }

  private:
    std::unique_ptr<common::testing::TempFolder> run_;
    std::filesystem::path previous_;
    std::unique_ptr<platform::Frame> frame_;
    std::unique_ptr<AppContext> context_;
};

}  // namespace forecast::ui::ranking_tests
