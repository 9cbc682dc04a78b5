/*
 * Turns the class tables into the bytes of a parameter file and back. Reading runs from
 * ReadParamFile, which keeps a file that will not open apart from one with bad contents, to
 * ParseParamFile, which checks the header line and then takes the numbers through one cursor.
 * ParamFileText writes in the order the parser reads, so a change to one has to be made in the
 * other.
 */
#include "algselect/core/param_file.h"

#include "common/cp1251.h"

namespace algselect {

ParamFileRead ParseParamFile(std::string_view bytes) {
    ParamFileRead result;
    std::size_t body = 0;
    if (!MatchHeaderLine(bytes, kParamFileHeader, body)) {
        result.status = FileReadStatus::BadHeader;
        return result;
    }
    NumberCursor cursor(bytes.substr(body));
    // A Failure thrown at any point of the loop lands in the one handler below, so an error in
    // class 17 also throws away classes 0 to 16 already stored.
    try {
        for (int c = 0; c < kClassCount; ++c) {
            double det = 0;
            if (!cursor.ReadDouble(det)) {
                throw Failure(kStreamFailed);
            }
            result.tables.ClassDeterminants[static_cast<std::size_t>(c)] = det;
            result.tables.ClassCentres[static_cast<std::size_t>(c)] = ReadMatrix(cursor, 1, 9);
            result.tables.ClassInvCovariances[static_cast<std::size_t>(c)] =
                ReadMatrix(cursor, 9, 9);
        }
    } catch (const Failure&) {
        result.tables = ClassTables{};
        result.status = FileReadStatus::ReadError;
        return result;
    }
    result.tables.filled = true;
    result.status = FileReadStatus::Ok;
    return result;
}

ParamFileLoad ReadParamFile(const std::filesystem::path& path) {
    ParamFileLoad load;
    // Only a file that opens and then does not read (a device error, too large for memory) is
    // reported; one that is absent or no regular file is passed over like a missing one.
    const common::ReadOutcome bytes = common::read_file_outcome(path);
    load.opened = bytes.status != common::ReadStatus::CannotOpen;
    // Without bytes, load.read keeps its initial ReadError status.
    if (bytes.ok()) {
        load.read = ParseParamFile(bytes.bytes);
    }
    return load;
}

std::string ParamFileText(const ClassTables& tables) {
    std::string text = common::to_cp1251(kParamFileHeader);
    text += "\r\n";
    for (int c = 0; c < kClassCount; ++c) {
        AppendSixDigitText(text, tables.ClassDeterminants[static_cast<std::size_t>(c)]);
        // Without this blank the determinant would run into the matrix text that follows.
        text += ' ';
        AppendMatrixText(text, tables.ClassCentres[static_cast<std::size_t>(c)]);
        AppendMatrixText(text, tables.ClassInvCovariances[static_cast<std::size_t>(c)]);
    }
    return text;
}

common::WriteOutcome WriteParamFile(const std::filesystem::path& path, const ClassTables& tables) {
    return common::write_file_atomic(path, ParamFileText(tables));
}

}  // namespace algselect
