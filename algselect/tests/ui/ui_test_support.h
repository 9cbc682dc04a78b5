#pragma once
// Shared by the window tests: a temporary program folder and the Russian locale; the application
// object and the modal driver come from the platform's test aids.

#include <QLocale>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/cp1251.h"
#include "platform/app/user_locale.h"
#include "platform/testing/modal_driver.h"

namespace algselect::testing {

// A folder that stands for the program's own, and the current directory put back afterwards.
class ProgramFolder {
  public:
    ProgramFolder() : saved_(std::filesystem::current_path()) {}
    ~ProgramFolder() {
        std::error_code error;
        std::filesystem::current_path(saved_, error);
    }

    std::filesystem::path path() const { return dir_.path().toStdString(); }

    // Writes the UTF-8 text as code page 1251 bytes.
    void WriteText(const std::string& name, const std::string& utf8) const {
        WriteBytes(name, common::to_cp1251(utf8));
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(path() / name, std::ios::binary) << bytes;
    }

  private:
    QTemporaryDir dir_;
    std::filesystem::path saved_;
};

// A Russian user whatever the system's locale; Qt's own locale is Russian as in the program.
inline void UseRussianLocale() {
    platform::SetUserLocale(QLocale(QLocale::Russian, QLocale::Russia));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

}  // namespace algselect::testing
