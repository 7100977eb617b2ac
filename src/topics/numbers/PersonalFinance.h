// Personal finance: wages and salaries, VAT, hire purchase, simple interest, currency conversion and income tax.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::numbers {

// The money calculations of the pages, in single precision, free of any widget. Each amount is whole pence, taken
// from the entered amounts in whole pence, so the worked lines add up as they are shown.
namespace finance {

struct Wages {
    double grossMonthly, netMonthly, normalWeekly, standardOvertime, higherOvertime, totalWeekly;
};
// Every hour and rate is worked with the digits it was entered with, as the worked lines write them (7.333 hours).
Wages wages(double salary, double deductions, double basicHours, double hourlyRate, double stdHours, double stdRate,
            double highHours, double highRate);

struct Vat {
    double vat, total;
};
Vat vat(double cost, double ratePercent);

struct HirePurchase {
    double deposit, repayments, creditPrice, saving;
};
HirePurchase hirePurchase(double cashPrice, double depositPercent, double repayment, double months);

struct SimpleInterest {
    double interest, endValue;
};
SimpleInterest simpleInterest(double principal, double ratePercent, double years);

double dollars(double sterling, double exchangeRate);

// Every pound of the taxable income is taxed once, at the rate of the band it falls in: the first lowBand pounds at
// the lower rate (lowerBase), the rest (higherBase) at the higher rate. A negative taxable income is not taxed.
struct IncomeTax {
    double annual, taxable, lowerBase, higherBase, lowerTax, higherTax, payable;
    bool aboveBand;       // the taxable income reaches beyond the lower band
    bool belowAllowance;  // the allowances exceed the income: nothing is taxable
};
IncomeTax incomeTax(double monthlyIncome, double allowances, double lowRate, double lowBand, double highRate);

}  // namespace finance

class PersonalFinance : public kit::KitWindow {
    Q_OBJECT
public:
    PersonalFinance();

    void TheoryButton() override;

    QString& HeadingText = TopicHeading;

    double Salary = 0, Deductions = 0, BasicHours = 0, HourlyRate = 0;
    double StdOvertimeHours = 0, StdOvertimeRate = 0, HighOvertimeHours = 0, HighOvertimeRate = 0;
    double ProductCost = 0, VatRate = 0;
    double CashPrice = 0, DepositPercent = 0, Repayment = 0, RepaymentMonths = 0;
    double Principal = 0, InterestRate = 0, InvestmentYears = 0;
    double SterlingAmount = 0, ExchangeRate = 0;
    double MonthlyIncome = 0, Allowances = 0, LowTaxRate = 0, LowTaxBand = 0, HighTaxRate = 0;
    double VatAmount = 0, TotalCost = 0, AnnualIncome = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawWagesPage();
    void DrawVatPage();
    void DrawHirePurchasePage();
    void DrawSimpleInterestPage();
    void DrawCurrencyPage();
    void DrawIncomeTaxPage();
};

}  // namespace topics::numbers
