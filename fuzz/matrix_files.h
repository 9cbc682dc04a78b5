#pragma once
// The case base and parameter files of TARVO3_CAD read and written apart from the suite's reader
// and writer, to judge them: a header line, then numbers, matrices in text form (their sizes, then
// their values in row-major order). Matrices are compared as memory: sizes, then every value bit
// for bit.

#include <optional>
#include <string>
#include <string_view>

#include "algselect/core/case_base_file.h"
#include "algselect/core/matrix.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/number_texts.h"
#include "fuzz/utf8_oracle.h"

namespace fuzz {

// What follows the header line (UTF-8, stored in code page 1251, ended by CR LF or LF); nullopt
// when the file does not begin with it.
inline std::optional<std::string_view> BodyAfterHeader(std::string_view file,
                                                       std::string_view header_utf8) {
    const std::string header = Cp1251Of(header_utf8);
    if (!file.starts_with(header)) {
        return std::nullopt;
    }
    file.remove_prefix(header.size());
    for (const std::string_view end : {"\r\n", "\n"}) {
        if (file.starts_with(end)) {
            return file.substr(end.size());
        }
    }
    return std::nullopt;
}

// A matrix of the given shape; nullopt when the text holds other sizes or too few values.
inline std::optional<algselect::Matrix> ReadMatrixApart(StreamReader& in, int rows, int cols) {
    if (in.Int() != rows || in.Int() != cols) {
        return std::nullopt;
    }
    algselect::Matrix m(rows, cols);
    for (double& value : m.data) {
        const std::optional<double> read = in.Real();
        if (!read) {
            return std::nullopt;
        }
        value = *read;
    }
    return m;
}

// A file read apart: a `Read` (a case base or parameter file read) whose status says whether the
// header line or `body` failed, and which holds what `body` read from the numbers after the header
// only when all of it read.
template <typename Read, typename Body>
Read ReadFileApart(std::string_view file, std::string_view header_utf8, Body body) {
    Read failed;  // a read error, holding nothing
    const std::optional<std::string_view> numbers = BodyAfterHeader(file, header_utf8);
    if (!numbers) {
        failed.status = algselect::FileReadStatus::BadHeader;
        return failed;
    }
    StreamReader in(*numbers);
    Read read;
    if (!body(in, read)) {
        return failed;
    }
    read.status = algselect::FileReadStatus::Ok;
    return read;
}

// The bytes a save must write: the header line ended by CR LF, then every number followed by one
// blank, integers in decimal and values as a text stream writes them.
struct SavedFile {
    std::string bytes;

    explicit SavedFile(std::string_view header_utf8) : bytes(Cp1251Of(header_utf8) + "\r\n") {}

    void Int(int n) { bytes += std::to_string(n) + ' '; }
    void Real(double value) { bytes += StreamText(value) + ' '; }
    void Matrix(const algselect::Matrix& m) {
        Int(m.rows);
        Int(m.cols);
        for (const double value : m.data) {
            Real(value);
        }
    }
};

inline bool SameMatrix(const algselect::Matrix& a, const algselect::Matrix& b) {
    if (a.rows != b.rows || a.cols != b.cols || a.data.size() != b.data.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.data.size(); ++k) {
        if (!SameBits(a.data[k], b.data[k])) {
            return false;
        }
    }
    return true;
}

}  // namespace fuzz
