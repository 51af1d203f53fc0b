// Long inputs a user pastes into the input box, shared by the window and report benchmarks.
#pragma once

#include <QString>

// A sum of terms six-digit numbers, 100000+100001+..., seven characters a term.
inline QString LongSum(int terms) {
    QString sum;
    sum.reserve(terms * 7);
    for (int i = 0; i < terms; ++i) {
        if (i > 0) {
            sum += u'+';
        }
        sum += QString::number(100000 + i);
    }
    return sum;
}
