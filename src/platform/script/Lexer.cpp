// The lexer: identifiers, keywords, numbers, strings, operators, separators, comments and continuations.
#include "platform/script/Lexer.h"

#include "platform/script/ScriptError.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>

namespace script::detail {

namespace {

const std::unordered_map<std::string, Kw>& keywords() {
    static const std::unordered_map<std::string, Kw> table = {
        {"and", Kw::And},       {"byref", Kw::ByRef},   {"byval", Kw::ByVal},       {"call", Kw::Call},
        {"case", Kw::Case},     {"class", Kw::Class},   {"const", Kw::Const},       {"dim", Kw::Dim},
        {"do", Kw::Do},         {"each", Kw::Each},     {"else", Kw::Else},         {"elseif", Kw::ElseIf},
        {"empty", Kw::Empty},   {"end", Kw::End},       {"eqv", Kw::Eqv},           {"erase", Kw::Erase},
        {"exit", Kw::Exit},     {"false", Kw::False},   {"for", Kw::For},           {"function", Kw::Function},
        {"if", Kw::If},         {"imp", Kw::Imp},       {"in", Kw::In},             {"is", Kw::Is},
        {"loop", Kw::Loop},     {"mod", Kw::Mod},       {"new", Kw::New},           {"next", Kw::Next},
        {"not", Kw::Not},       {"nothing", Kw::Nothing}, {"null", Kw::Null},       {"on", Kw::On},
        {"option", Kw::Option}, {"or", Kw::Or},         {"private", Kw::Private},   {"public", Kw::Public},
        {"redim", Kw::ReDim},   {"select", Kw::Select}, {"set", Kw::Set},           {"step", Kw::Step},
        {"stop", Kw::Stop},     {"sub", Kw::Sub},       {"then", Kw::Then},         {"to", Kw::To},
        {"true", Kw::True},     {"until", Kw::Until},   {"wend", Kw::Wend},         {"while", Kw::While},
        {"with", Kw::With},     {"xor", Kw::Xor},
    };
    return table;
}

bool isLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v' || c == 0xA0; }

}  // namespace

// Outside the unnamed namespace: TokenStream::Impl, which holds one, has external linkage.
class Lexer {
public:
    explicit Lexer(std::u16string_view text) : s_(text) {}

    std::deque<Token>& tokens() { return out_; }

    // Splits off at least one more token; false once the End token is out.
    bool pull() {
        if (ended_) return false;
        const size_t before = out_.size();
        while (i_ < s_.size() && out_.size() == before) step();
        if (out_.size() == before) {
            Token end;
            end.kind = Tok::End;
            end.pos = here();
            out_.push_back(std::move(end));
            ended_ = true;
        }
        return true;
    }

private:
    std::u16string_view s_;
    size_t i_ = 0;
    int line_ = 1;
    size_t lineStart_ = 0;
    bool space_ = true;
    bool ended_ = false;
    // A deque, so a token the parser holds by reference stays where it is while more are split off.
    std::deque<Token> out_;

    Pos here() const { return Pos{line_, int(i_ - lineStart_) + 1}; }
    char16_t peek(size_t ahead = 0) const { return i_ + ahead < s_.size() ? s_[i_ + ahead] : char16_t(0); }

    [[noreturn]] void fail(int number, Pos pos) {
        ScriptError e(number);
        e.setPosition(pos.line, pos.column);
        throw e;
    }

    void newline() {
        if (peek() == u'\r' && peek(1) == u'\n') ++i_;
        ++i_;
        ++line_;
        lineStart_ = i_;
    }

    void skipToLineEnd() {
        while (i_ < s_.size() && s_[i_] != u'\n' && s_[i_] != u'\r') ++i_;
    }

    Token& push(Tok kind, Pos pos) {
        Token t;
        t.kind = kind;
        t.pos = pos;
        out_.push_back(std::move(t));
        space_ = false;
        return out_.back();
    }

    void pushOp(Op op, Pos pos, size_t length) {
        push(Tok::Op, pos).op = op;
        i_ += length;
    }

    void step() {
        const char16_t c = s_[i_];
        const Pos pos = here();
        if (isBlank(c)) {
            ++i_;
            space_ = true;
            return;
        }
        if (c == u'\r' || c == u'\n') {
            push(Tok::Newline, pos);
            newline();
            space_ = true;
            return;
        }
        if (c == u'\'') {
            skipToLineEnd();
            return;
        }
        if (c == u'_') {
            size_t j = i_ + 1;
            while (j < s_.size() && isBlank(s_[j])) ++j;
            if (j >= s_.size()) {
                i_ = j;
                return;
            }
            if (s_[j] == u'\r' || s_[j] == u'\n') {
                i_ = j;
                newline();
                space_ = true;
                return;
            }
            fail(errc::InvalidCharacter, pos);
        }
        if (c == u':') {
            push(Tok::Colon, pos);
            ++i_;
            space_ = true;
            return;
        }
        if (isLetter(c)) return identifier(pos);
        if (isDigit(c)) return number(pos);
        if (c == u'.' && isDigit(peek(1))) {
            const bool follows = !out_.empty() && !space_ &&
                                 (out_.back().kind == Tok::Identifier ||
                                  (out_.back().kind == Tok::Op && out_.back().op == Op::RParen));
            if (!follows) return number(pos);
        }
        if (c == u'"') return string(pos);
        if (c == u'&') {
            const char16_t k = peek(1);
            if (((k == u'H' || k == u'h') && isHexDigit(peek(2))) || ((k == u'O' || k == u'o') && isDigit(peek(2))) ||
                isDigit(k))
                return radixNumber(pos);
            return pushOp(Op::Amp, pos, 1);
        }
        switch (c) {
        case u'+': return pushOp(Op::Plus, pos, 1);
        case u'-': return pushOp(Op::Minus, pos, 1);
        case u'*': return pushOp(Op::Star, pos, 1);
        case u'/': return pushOp(Op::Slash, pos, 1);
        case u'\\': return pushOp(Op::Backslash, pos, 1);
        case u'^': return pushOp(Op::Caret, pos, 1);
        case u'(': return pushOp(Op::LParen, pos, 1);
        case u')': return pushOp(Op::RParen, pos, 1);
        case u',': return pushOp(Op::Comma, pos, 1);
        case u'.': return pushOp(Op::Dot, pos, 1);
        case u'=':
            if (peek(1) == u'<') return pushOp(Op::Le, pos, 2);
            if (peek(1) == u'>') return pushOp(Op::Ge, pos, 2);
            return pushOp(Op::Eq, pos, 1);
        case u'<':
            if (peek(1) == u'>') return pushOp(Op::Ne, pos, 2);
            if (peek(1) == u'=') return pushOp(Op::Le, pos, 2);
            return pushOp(Op::Lt, pos, 1);
        case u'>':
            if (peek(1) == u'=') return pushOp(Op::Ge, pos, 2);
            return pushOp(Op::Gt, pos, 1);
        default: fail(errc::InvalidCharacter, pos);
        }
    }

    static bool isHexDigit(char16_t c) {
        return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    }

    void identifier(Pos pos) {
        const size_t start = i_;
        while (i_ < s_.size() && (isLetter(s_[i_]) || isDigit(s_[i_]) || s_[i_] == u'_')) ++i_;
        if (i_ - start > 255) fail(errc::IdentifierTooLong, pos);
        std::string display, lower;
        for (size_t k = start; k < i_; ++k) {
            const char ch = char(s_[k]);
            display.push_back(ch);
            lower.push_back(ch >= 'A' && ch <= 'Z' ? char(ch + 32) : ch);
        }
        if (lower == "rem") {
            skipToLineEnd();
            return;
        }
        const auto& table = keywords();
        const auto it = table.find(lower);
        Token& t = push(it == table.end() ? Tok::Identifier : Tok::Keyword, pos);
        if (it != table.end()) t.kw = it->second;
        t.name = std::move(lower);
        t.display = std::move(display);
    }

    void number(Pos pos) {
        std::string text;
        bool real = false;
        while (isDigit(peek())) text.push_back(char(s_[i_++]));
        if (peek() == u'.') {
            real = true;
            text.push_back('.');
            ++i_;
            while (isDigit(peek())) text.push_back(char(s_[i_++]));
        }
        const char16_t e = peek();
        if (e == u'e' || e == u'E' || e == u'd' || e == u'D') {
            size_t k = 1;
            if (peek(k) == u'+' || peek(k) == u'-') ++k;
            if (isDigit(peek(k))) {
                real = true;
                text.push_back('e');
                ++i_;
                if (peek() == u'+' || peek() == u'-') text.push_back(char(s_[i_++]));
                while (isDigit(peek())) text.push_back(char(s_[i_++]));
            }
        }
        Value value;
        if (!real) {
            // Whole numbers are Integer or Long literals while they fit; longer ones are read as Doubles.
            uint64_t v = 0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
            if (r.ec == std::errc() && v <= uint64_t(std::numeric_limits<int64_t>::max()))
                value = Value::wholeNumber(int64_t(v));
            else
                real = true;
        }
        if (real) {
            double d = 0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), d);
            if (r.ec != std::errc() || !std::isfinite(d)) fail(errc::InvalidNumber, pos);
            value = Value::number(d);
        }
        push(Tok::Number, pos).value = std::move(value);
    }

    void radixNumber(Pos pos) {
        ++i_;  // &
        int base = 8;
        if (peek() == u'H' || peek() == u'h') {
            base = 16;
            ++i_;
        } else if (peek() == u'O' || peek() == u'o') {
            ++i_;
        }
        uint64_t v = 0;
        int digits = 0;
        for (;;) {
            const char16_t c = peek();
            int d;
            if (isDigit(c)) d = c - u'0';
            else if (base == 16 && c >= u'a' && c <= u'f') d = c - u'a' + 10;
            else if (base == 16 && c >= u'A' && c <= u'F') d = c - u'A' + 10;
            else break;
            if (d >= base) fail(errc::InvalidNumber, pos);
            v = v * uint64_t(base) + uint64_t(d);
            if (v > 0xFFFFFFFFull) fail(errc::InvalidNumber, pos);
            ++digits;
            ++i_;
        }
        if (digits == 0) fail(errc::InvalidNumber, pos);
        bool forceLong = false;
        if (peek() == u'&') {
            forceLong = true;
            ++i_;
        }
        Value value = (v <= 0xFFFF && !forceLong) ? Value::integer(int16_t(uint16_t(v)))
                                                   : Value::longValue(int32_t(uint32_t(v)));
        push(Tok::Number, pos).value = std::move(value);
    }

    void string(Pos pos) {
        ++i_;
        std::u16string text;
        for (;;) {
            if (i_ >= s_.size() || s_[i_] == u'\r' || s_[i_] == u'\n') fail(errc::UnterminatedString, pos);
            const char16_t c = s_[i_++];
            if (c == u'"') {
                if (peek() == u'"') {
                    text.push_back(u'"');
                    ++i_;
                    continue;
                }
                break;
            }
            text.push_back(c);
        }
        push(Tok::String, pos).value = Value::string(std::move(text));
    }
};

struct TokenStream::Impl {
    explicit Impl(std::u16string_view text) : lexer(text) {}
    Lexer lexer;
};

TokenStream::TokenStream(std::u16string_view text) : impl_(std::make_unique<Impl>(text)) {}

TokenStream::~TokenStream() = default;

const Token& TokenStream::at(size_t i) {
    std::deque<Token>& tokens = impl_->lexer.tokens();
    while (tokens.size() <= i && impl_->lexer.pull()) {
    }
    return tokens[std::min(i, tokens.size() - 1)];
}

}  // namespace script::detail
