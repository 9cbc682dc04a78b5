/*
 * Learning runs in two passes over the classes: the first turns the cases of each class into a
 * mean, a covariance and a determinant held in local working data, the second inverts the
 * covariances and fills the outcome's tables. A class that fails ends the run at once with a
 * status, its one-based number and a log line, so later classes are not examined. A standard
 * exception thrown inside the passes, for example by the progress callback, becomes a status as
 * well. The log grows as UTF-8 text with LF and takes its file form only when it is written.
 */
#include "algselect/core/learning.h"

#include <array>
#include <cmath>

#include "common/cp1251.h"

namespace algselect {

namespace {

constexpr const char* kInterrupted = "Прервано пользователем.";

// Right-aligns the number: at width 9, 0.5 gets six blanks in front. A text longer than the width
// is kept whole, so a column may shift but no digit is lost.
void AppendPadded(std::string& out, double value, std::size_t width) {
    std::string text = SixDigitText(value);
    if (text.size() < width) {
        out.append(width - text.size(), ' ');
    }
    out += text;
}

void AppendZeroDeterminantBlock(std::string& log, int file_class, const double* s) {
    log += "\n\nМатематическая ошибка параметра " + std::to_string(file_class) +
           "! Скорее всего матрица М получилась вырожденой. Попробуйте изменить БД.\n";
    log += "Матрица M:\n";
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            AppendPadded(log, s[9 * r + c], 9);
            log += ' ';
        }
        log += '\n';
    }
}

// Working data of one class.
struct ClassWork {
    // Both matrices must start at zero, because the sums are accumulated directly in them. The
    // scatter holds a sum of products until it is divided by n - 1.
    Matrix mean = Matrix(1, 9);
    Matrix scatter = Matrix(9, 9);
    double det = 0;
};

}  // namespace

std::string SingularInverseMessage(int failing_class) {
    return "Математическая ошибка параметра " + std::to_string(failing_class) +
           "! Обратная матрица не вычисляется. Попробуйте изменить БД.";
}

LearningOutcome LearnClassParameters(const CaseBase& base, const ProgressStep& step) {
    LearningOutcome outcome;
    std::string& log = outcome.log;
    log = "Расчет параметров:\n" + std::string(47, '-') + "\n";
    try {
        std::array<ClassWork, kClassCount> work;
        for (int c = 0; c < kClassCount; ++c) {
            const auto& cases = base.lists[static_cast<std::size_t>(c)];
            ClassWork& w = work[static_cast<std::size_t>(c)];
            const std::string number = std::to_string(c + 1);
            for (const ParamVector& x : cases) {
                for (int k = 0; k < 9; ++k) {
                    w.mean.data[static_cast<std::size_t>(k)] += x.data[static_cast<std::size_t>(k)];
                }
            }
            const std::size_t n = cases.size();
            // Tested before either division: an empty class would make the mean 0/0, and a single
            // case would make n - 1 zero.
            if (n < 2) {
                log += "Параметр " + number + " - недостаточно параметров (<2)\n";
                outcome.status = LearningStatus::TooFewCases;
                outcome.failing_class = c + 1;
                return outcome;
            }
            for (double& v : w.mean.data) {
                v /= static_cast<double>(n);
            }
            double d[9];
            double product[81];
            for (const ParamVector& x : cases) {
                for (int k = 0; k < 9; ++k) {
                    // The sign of the difference does not matter, since each product takes two
                    // factors from the same d.
                    d[k] = w.mean.data[static_cast<std::size_t>(k)] -
                           x.data[static_cast<std::size_t>(k)];
                }
                OuterProduct9(product, d, d);
                for (int k = 0; k < 81; ++k) {
                    w.scatter.data[static_cast<std::size_t>(k)] += product[k];
                }
            }
            // For one component with the values 1 and 3 the mean is 2, the squares sum to 2, and
            // dividing by 1 gives a variance of 2.
            for (double& v : w.scatter.data) {
                v /= static_cast<double>(n - 1);
            }
            w.det = Determinant(w.scatter.data.data(), 9);
            if (step) {
                step();
            }
            // A determinant that is not finite would reach the parameter file as inf or NaN.
            const bool singular = w.det == 0 || !std::isfinite(w.det);
            // The matrix goes into the log ahead of the count line, and the return waits until
            // that line is written too.
            if (singular) {
                AppendZeroDeterminantBlock(log, c + 1, w.scatter.data.data());
            }
            log += "Параметр " + number + " , значений: " + std::to_string(n) + "\n";
            if (singular) {
                outcome.status = LearningStatus::ZeroDeterminant;
                outcome.failing_class = c + 1;
                return outcome;
            }
        }
        // Everything lands in the outcome's own tables first: one class that cannot be inverted
        // must not leave the parameters in use half replaced.
        ClassTables& tables = outcome.tables;
        for (int c = 0; c < kClassCount; ++c) {
            ClassWork& w = work[static_cast<std::size_t>(c)];
            tables.ClassCentres[static_cast<std::size_t>(c)] = w.mean;
            try {
                // Inverse9 sums its own determinant from the cofactors and also checks the
                // quotients, so a matrix that passed the first loop can still fail here.
                Inverse9(tables.ClassInvCovariances[static_cast<std::size_t>(c)].data.data(),
                         w.scatter.data.data(), step);
            } catch (const Failure& f) {
                if (f.code() != kSingularMatrix) {
                    throw;
                }
                log += SingularInverseMessage(c + 1);
                outcome.status = LearningStatus::SingularInverse;
                outcome.failing_class = c + 1;
                return outcome;
            }
            tables.ClassDeterminants[static_cast<std::size_t>(c)] = w.det;
        }
        // Set only after the last class, so tables left partly filled by an early return are not
        // marked here.
        tables.filled = true;
        outcome.status = LearningStatus::Done;
    } catch (const std::exception&) {
        log += kInterrupted;
        outcome.status = LearningStatus::Interrupted;
    }
    return outcome;
}

common::WriteOutcome WriteLearningLog(const std::filesystem::path& path, const std::string& log) {
    std::string bytes;
    std::optional<std::string> text = common::utf8_to_cp1251(log);
    // Code page 1251 has one byte per character, so a byte equal to LF is a real line end. The log
    // must hold bare LF, as a CR already there would be doubled.
    for (char c : text.value_or(std::string())) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return common::write_file_atomic(path, bytes);
}

}  // namespace algselect
