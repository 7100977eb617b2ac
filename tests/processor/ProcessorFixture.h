// Test helpers for the processor model: states written as short texts, and the redraws recorded in order.
#pragma once

#include <QStringList>
#include <QtTest>

#include "platform/vb/Vb.h"
#include "processor/HexText.h"
#include "processor/Processor.h"
#include "support/TestCore.h"

namespace processortest {

// Redraws since the last reset, as "A", "X", "Y", "PC", "SP", "SR", "MT", "ST", "IV" and "N:1"-style flag cells.
inline QStringList& redraws() {
    static QStringList log;
    return log;
}

inline void resetModel() {
    testsupport::resetCore();
    processor::resetProcessor();
    redraws().clear();
    processor::setDisplayListener([](const processor::DisplayEvent& e) {
        using processor::Display;
        static const char* const flagNames = "NVBDIZC";
        switch (e.what) {
        case Display::Accumulator: redraws() << "A"; break;
        case Display::XRegister: redraws() << "X"; break;
        case Display::YRegister: redraws() << "Y"; break;
        case Display::ProgramCounter: redraws() << "PC"; break;
        case Display::StackPointer: redraws() << "SP"; break;
        case Display::StatusRegister: redraws() << "SR"; break;
        case Display::MemoryTable: redraws() << "MT"; break;
        case Display::Stack: redraws() << "ST"; break;
        case Display::InterruptVector: redraws() << "IV"; break;
        case Display::FlagCell:
            redraws() << QStringLiteral("%1:%2").arg(QChar(flagNames[int(e.flag)]), e.bitText);
            break;
        }
    });
}

// The redraws without the flag cells, joined by blanks.
inline QString boxRedraws() {
    QStringList boxes;
    for (const QString& r : redraws())
        if (!r.contains(u':')) boxes << r;
    return boxes.join(u' ');
}

inline int& flagOf(QChar c) {
    using processor::Flag;
    const QString order = QStringLiteral("NVBDIZC");
    return processor::flagVariable(Flag(order.indexOf(c)));
}

inline int number(const QString& text) {
    return text.startsWith(u'-') ? -processor::detail::hexValue(text.mid(1)) : processor::detail::hexValue(text);
}

// A state as blank-separated key=value items: A, X, Y, op (OperandText), entry (LastEntryText) are texts, with
// "_" for a blank; SP, PC, MA are hex ("-" for negative); row and off are decimal; N V B D I Z C flags; M<hex>
// a memory cell.
inline void applyState(const QString& state) {
    using namespace processor;
    for (const QString& item : state.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = item.section(u'=', 0, 0);
        const QString value = item.section(u'=', 1).replace(u'_', u' ');
        if (key == "A") RegisterA = value;
        else if (key == "X") RegisterX = value;
        else if (key == "Y") RegisterY = value;
        else if (key == "op") OperandText = value;
        else if (key == "entry") LastEntryText = value;
        else if (key == "SP") StackPointer = number(value);
        else if (key == "PC") ProgramCounter = number(value);
        else if (key == "MA") MemoryAddress = number(value);
        else if (key == "row") AddressingMode = value.toInt();
        else if (key == "off") BranchOffset = value.toInt();
        else if (key.size() == 1 && QStringLiteral("NVBDIZC").contains(key[0])) flagOf(key[0]) = value.toInt();
        else if (key.startsWith(u'M')) setMemoryCell(detail::hexValue(key.mid(1)), value);
        else qFatal("unknown state key %s", qPrintable(key));
    }
    redraws().clear();
}

// Compares the model with the state text; returns the first mismatch, or an empty text.
inline QString stateMismatch(const QString& state) {
    using namespace processor;
    for (const QString& item : state.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = item.section(u'=', 0, 0);
        const QString value = item.section(u'=', 1).replace(u'_', u' ');
        QString actual;
        QString wanted = value;
        if (key == "A") actual = RegisterA;
        else if (key == "X") actual = RegisterX;
        else if (key == "Y") actual = RegisterY;
        else if (key == "op") actual = OperandText;
        else if (key == "SP" || key == "PC" || key == "MA" || key == "row" || key == "off") {
            const int v = key == "SP" ? StackPointer
                          : key == "PC" ? ProgramCounter
                          : key == "MA" ? MemoryAddress
                          : key == "row" ? AddressingMode
                                         : BranchOffset;
            actual = QString::number(v);
            wanted = QString::number(key == "row" || key == "off" ? value.toInt() : number(value));
        } else if (key.size() == 1 && QStringLiteral("NVBDIZC").contains(key[0])) {
            actual = QString::number(flagOf(key[0]));
        } else if (key.startsWith(u'M')) {
            actual = memoryCell(detail::hexValue(key.mid(1)));
        } else {
            return QStringLiteral("unknown key ") + key;
        }
        if (actual != wanted) return QStringLiteral("%1: got '%2', wanted '%3'").arg(key, actual, wanted);
    }
    return {};
}

}  // namespace processortest

#define CHECK_STATE(state)                                                       \
    do {                                                                         \
        const QString mismatch_ = processortest::stateMismatch(state);          \
        if (!mismatch_.isEmpty()) QFAIL(qPrintable(mismatch_));                  \
    } while (false)
