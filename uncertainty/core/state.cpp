/*
 * Links the tables counted from 1 to the named fields of the model: PairInputs gathers one
 * solution and one combination into model inputs, and OutputValue picks a result by its output
 * number.
 */
#include "uncertainty/core/state.h"

namespace uncertainty {

// Both s and c count from 1. Y_r, X_Lsrx and X_Lsry are not passed on to the model inputs.
ModelInputs PairInputs(const XSet& x, const YSet& y, int s, int c) {
    ModelInputs in;
    in.Nx = x.value(X_Nx, s);
    in.Ny = x.value(X_Ny, s);
    in.Tx = x.value(X_Tx, s);
    in.Ty = x.value(X_Ty, s);
    in.B = y.value(Y_B, c);
    in.C = y.value(Y_C, c);
    in.Hx = y.value(Y_Hx, c);
    in.Hy = y.value(Y_Hy, c);
    in.Bz = y.value(Y_Bz, c);
    in.Bp = y.value(Y_Bp, c);
    in.tr = y.value(Y_tr, c);
    in.n = y.value(Y_n, c);
    return in;
}

long double OutputValue(const ModelOutputs& outputs, int k) {
    switch (k) {
        case OUT_Lsrx:
            return outputs.Lsrx;
        case OUT_Lsry:
            return outputs.Lsry;
        case OUT_V:
            return outputs.V;
        case OUT_Lsum:
            return outputs.Lsum;
        case OUT_Psum:
            return outputs.Psum;
        case OUT_Ssum:
            return outputs.Ssum;
        case OUT_Ox:
            return outputs.Ox;
        case OUT_Oy:
            return outputs.Oy;
        case OUT_Q:
            return outputs.Q;
    }
    // Reached for any number without a case, including 0, so a wrong index cannot return an
    // arbitrary value.
    throw std::out_of_range("output " + std::to_string(k) + " outside 1..9");
}

}  // namespace uncertainty
