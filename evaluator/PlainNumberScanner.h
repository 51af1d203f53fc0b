// The plain-number syntax as a scanner fed one character at a time, so that a text can be
// tested without being copied and the test stops at the first character that cannot belong.
#pragma once

class PlainNumberScanner {
  public:
    // False once the characters so far can no longer begin a plain number.
    bool Take(char c) {
        bool digit = c >= '0' && c <= '9';
        switch (state_) {
            case State::Start:
                if (c == '+' || c == '-') {
                    state_ = State::Sign;
                    return true;
                }
                [[fallthrough]];
            case State::Sign:
                if (digit) {
                    state_ = State::IntegerDigits;
                } else if (c == '.') {
                    state_ = State::PointNoDigits;
                } else {
                    return Fail();
                }
                return true;
            case State::IntegerDigits:
                if (digit) {
                    return true;
                }
                if (c == '.') {
                    state_ = State::Fraction;
                    return true;
                }
                return TakeExponentLetter(c);
            case State::PointNoDigits:
                if (!digit) {
                    return Fail();
                }
                state_ = State::Fraction;
                return true;
            case State::Fraction:
                return digit || TakeExponentLetter(c);
            case State::ExponentLetter:
                if (c == '+' || c == '-') {
                    state_ = State::ExponentSign;
                    return true;
                }
                [[fallthrough]];
            case State::ExponentSign:
                if (!digit) {
                    return Fail();
                }
                state_ = State::ExponentDigits;
                return true;
            case State::ExponentDigits:
                return digit || Fail();
            case State::Failed:
                return false;
        }
        return false;
    }

    // True when the characters taken form a whole plain number.
    bool Complete() const {
        return state_ == State::IntegerDigits || state_ == State::Fraction ||
               state_ == State::ExponentDigits;
    }

  private:
    enum class State {
        Start,
        Sign,
        IntegerDigits,
        PointNoDigits,
        Fraction,  // digits seen, and a point
        ExponentLetter,
        ExponentSign,
        ExponentDigits,
        Failed
    };

    bool TakeExponentLetter(char c) {
        if (c != 'e' && c != 'E') {
            return Fail();
        }
        state_ = State::ExponentLetter;
        return true;
    }
    bool Fail() {
        state_ = State::Failed;
        return false;
    }

    State state_ = State::Start;
};
