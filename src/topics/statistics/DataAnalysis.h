// The data-analysis window: thirteen pages of statistics and probability worked on random data, two of them
// charted in the graph window.
#pragma once

#include "topics/kit/TopicKit.h"

#include <array>
#include <cstdint>

namespace topics::statistics {

class DataAnalysis : public kit::KitWindow {
    Q_OBJECT
public:
    DataAnalysis();

    void TheoryButton() override;
    void Form_Load() override;
    void Trigger_Click(int index) override;
    void Picture1_Click() override;

    // Shared by several pages; kept across set-ups.
    int16_t CycleIndex = 0;
    std::array<int16_t, 1001> DataValues{};
    std::array<int16_t, 11> FrequencyCounts{};
    std::array<double, 25> XValues{}, YValues{};

    // The value buttons' variables.
    double DiceCount = 2;
    int16_t DiceValue = 1;
    double RangeMin = 25, RangeMax = 480;
    double LowerValue = -25, UpperValue = 50;
    double ValueCount = 24;
    double Tolerance = 0.8;
    double WeekCount = 20, PointCount = 5;
    double QuarterCount = 12;

    // Page states: the last data drawn, so that a redraw shows them again.
    std::array<double, 12> DeviationData{};  // page 1
    std::array<int16_t, 10> PieValues{};    // page 2
    std::array<int16_t, 3> CoinFaces{};     // page 3: 1 heads, 0 tails
    std::array<int16_t, 9> BallColours{};   // page 4: entries 1 to 8
    std::array<int16_t, 9> RedBallFlags{};  // page 4
    int16_t RedBallCount = 0;
    int16_t PointerAngle = 0, PointedBall = 0, HitCount = 0, PointerThrowCount = 0;
    std::array<bool, 9> ThrowHits{};               // page 4: the results of throws 1 to 8
    int16_t RingFirstThrow = 0;                    // page 4: the throws made before this ring
    int16_t ShownPointerAngle = 0;                 // page 4: the direction of the last throw
    int16_t SuccessCount = 0, ThrowCount = 0;      // page 5
    std::array<int16_t, 7> DiceFaces{};            // page 5: entries 1 to 6, 0 when no dice are shown
    int16_t QuartileView = 0, MakeNewValues = -1;  // page 6
    bool QuartilesShown = false;                   // page 6: the view drawn is the quartile view
    std::array<int16_t, 48> ValuesAsMade{};        // page 6
    std::array<int16_t, 300> RawSample{};          // page 7
    std::array<double, 21> RandomFractions{};       // page 8
    bool RoundedMethod = false;
    std::array<int16_t, 25> ShopSales{};   // page 9: entries 1 to 24
    int16_t ScatterShown = 0;              // page 10
    std::array<double, 51> WeeklyValues{};  // page 11
    int16_t ExampleWeek = 0;
    std::array<double, 26> QuarterValues{};  // page 12
    int16_t ExampleQuarter = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;

private:
    // New random data for a page, on its choice, its button or a value change.
    void newData(int page);
    void newPairs();
    void stepQuartiles();
    void throwPointer();

    void DrawFrequencyDistribution();
    void DrawStandardDeviation();
    void DrawPieChart();
    void DrawProbabilityTree();
    void DrawAdditionLaw();
    void DrawMultiplicationLaw();
    void DrawQuartiles();
    void DrawCumulativeFrequency();
    void DrawEvenDistribution();
    void DrawSamplingTheory();
    void DrawCorrelation();
    void DrawMovingAverage();
    void DrawSeasonality();

    // The pointer of page 4 and the score after its throws, drawn onto the ring.
    void drawThrows();
    void drawScore();
    void fillMovingAverageChart(const std::vector<double>& averages, int weeks, int points);
    void fillSeasonalityChart(const std::vector<double>& trend, const std::vector<double>& deviations, int quarters);
};

}  // namespace topics::statistics
