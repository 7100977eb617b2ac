// The group table: where each of the 124 contents groups starts, the window it opens and its topic number.
#include "contents/GroupTable.h"

#include "platform/vb/Vb.h"

namespace contents {

namespace {

struct GroupRow {
    int groupStart;
    const char* window;
    int topicNumber;
};

// Group k is row k - 1. Topic numbers do not follow the groups; OhmsLaw and CompoundMeasures share number 8.
const GroupRow kGroups[GroupCount] = {
    {9, "Conductor", 2},
    {14, "BasicElectronics", 3},
    {24, "ResistorValueTest", 4},
    {26, "SimpleDC", 5},
    {32, "SwitchTypes", 6},
    {38, "VariableVoltages", 7},
    {43, "OhmsLaw", 8},
    {48, "DcVoltage", 9},
    {51, "DcCurrent", 10},
    {56, "SeriesParallelResistors", 11},
    {63, "ACmeasurement", 12},
    {71, "AcVoltsCurrent", 13},
    {78, "ACtheory", 14},
    {86, "RCLseries", 15},
    {94, "RCLparallel", 16},
    {99, "Capacitance", 17},
    {107, "Capacitors", 18},
    {111, "Inductance", 19},
    {117, "Inductors", 20},
    {121, "Impedance", 21},
    {129, "Radio", 22},
    {144, "TunedCircuits", 27},
    {152, "Attenuators", 24},
    {159, "PassiveFilters", 25},
    {165, "ActiveFilters", 26},
    {169, "Oscillators", 29},
    {177, "CircuitTheorems", 30},
    {186, "ComplexNumbers", 77},
    {195, "DCpower", 31},
    {201, "ACpower", 32},
    {209, "SCR", 33},
    {215, "PowerSupply", 34},
    {224, "VoltageRegulation", 35},
    {228, "ElectroMagnetism", 36},
    {239, "ElectricalMachines", 37},
    {245, "Transformers", 38},
    {250, "ThreePhase", 39},
    {258, "ElectricalTariff", 117},
    {263, "AtomicStructures", 1},
    {272, "DiodeTheory", 40},
    {278, "DiodeApplications", 41},
    {284, "TransistorTheory", 42},
    {296, "BipolarTransistors", 43},
    {307, "TransistorConfigurations", 44},
    {314, "ActiveTransistorCircuits", 45},
    {320, "FieldEffectTransistors", 46},
    {327, "BasicOpAmp", 47},
    {336, "OpAmpTheory", 48},
    {344, "OPAmpApplications", 49},
    {350, "SumDiffAmp", 50},
    {356, "AnalogueMeter", 91},
    {362, "Wheatstone", 92},
    {364, "ComponentTesting", 124},
    {373, "PICintroduction", 105},
    {381, "PIC16F84Hardware", 106},
    {401, "PICa_d", 107},
    {410, "PICByteInstructions", 108},
    {430, "PICBitInstructions", 109},
    {436, "PICLiteralInstructions", 110},
    {451, "AreaOccupied", 57},
    {458, "SurfaceAreaSymmetry", 58},
    {465, "Volume", 59},
    {471, "CompoundMeasures", 8},
    {478, "Geometry", 128},
    {488, "MotionForce", 125},
    {499, "Machines", 118},
    {518, "Optics", 119},
    {529, "ComputerHardware", 121},
    {541, "DataStructures", 122},
    {550, "DataFiles", 123},
    {559, "ComputerSystems", 112},
    {565, "DataHandling", 111},
    {573, "SystemDevelopment", 113},
    {580, "ComputerProgramming", 114},
    {591, "DataAnalysis", 78},
    {605, "BinaryNumbers", 89},
    {614, "BinaryArithmetic", 90},
    {622, "LogicGates1", 79},
    {635, "LogicGates2", 80},
    {644, "LogicFamilies", 115},
    {652, "FlipFlop", 81},
    {660, "CombinationalLogic", 82},
    {669, "Counting", 83},
    {676, "Counters", 84},
    {682, "ShiftRegister", 85},
    {686, "LogicInterfacing", 86},
    {691, "Timer555", 87},
    {695, "BooleanAlgebra", 88},
    {704, "MicroComputers", 93},
    {708, "DataAddressBus", 94},
    {711, "MemoryAddressing", 95},
    {714, "Alu", 96},
    {717, "MicroTiming", 97},
    {720, "Instructions", 98},
    {725, "MemoryCells", 99},
    {730, "MicroMemory", 100},
    {733, "AddressingModes", 101},
    {744, "Instr_1", 102},
    {757, "Instr_2", 103},
    {770, "Instr_3", 104},
    {784, "NumberSystems", 51},
    {799, "NumberConversion", 52},
    {805, "NumberTypes", 53},
    {812, "Roots", 54},
    {816, "AnglesParallel", 120},
    {822, "TriangleRatios", 55},
    {831, "TriangleAngles", 56},
    {840, "Percentages", 60},
    {850, "Ratio", 61},
    {853, "Fractions", 62},
    {862, "Vectors", 63},
    {865, "CircleAngles", 64},
    {879, "Laws", 65},
    {885, "AlgebraRules", 66},
    {887, "Algebra1", 67},
    {893, "Algebra2", 68},
    {898, "MathematicalRules", 69},
    {905, "PowersIndices", 70},
    {911, "Simplifying", 71},
    {918, "LinearEquations", 72},
    {926, "Graphing", 73},
    {937, "SlopeTranslation", 74},
    {944, "CurvesAngleConversion", 76},
    {951, "PersonalFinance", 116},
};

// Node index of the first assessment subject, which closes the last group.
constexpr int LastGroupEnd = 958;

void checkGroup(int group) {
    if (group < 1 || group > GroupCount)
        vb::raise(vb::ErrorCode::Subscript, QStringLiteral("contents group %1").arg(group));
}

const GroupRow& row(int group) {
    checkGroup(group);
    return kGroups[group - 1];
}

}  // namespace

int GroupStart(int group) {
    if (group == GroupCount + 1) return LastGroupEnd;
    return row(group).groupStart;
}

int TopicFirst(int group) { return GroupStart(group) + 2; }

int TopicLast(int group) {
    checkGroup(group);
    return GroupStart(group + 1);
}

int groupPageCount(int group) { return TopicLast(group) - TopicFirst(group) + 1; }

QString groupWindow(int group) { return QString::fromLatin1(row(group).window); }

int groupTopicNumber(int group) { return row(group).topicNumber; }

QStringList topicWindowNames() {
    QStringList names;
    for (const GroupRow& g : kGroups) names << QString::fromLatin1(g.window);
    return names;
}

ContentsTarget resolvePosition(int position) {
    ContentsTarget target;
    for (int k = 1; k <= GroupCount; ++k) {
        if (TopicFirst(k) <= position && position <= TopicLast(k)) {
            target.kind = TargetKind::Topic;
            target.window = groupWindow(k);
            target.group = k;
            target.page = position - TopicFirst(k);
            target.topicNumber = groupTopicNumber(k);
            return target;
        }
    }
    if (ListLastPosition <= position && position <= ListLastPosition + AssessmentReach) {
        target.kind = TargetKind::Assessment;
        target.window = QString::fromLatin1(AssessmentWindowName);
        target.page = position - ListLastPosition - 1;
        target.topicNumber = AssessmentTopicNumber;
    }
    return target;
}

}  // namespace contents
