#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <optional>

// An amount of money, held as a whole number of centavos: what numeric(18,2)
// columns keep, exactly, up to 9.999.999.999.999.999,99 and beyond. A double
// cannot hold those cents (2,675 is 2,67499... for it), so no amount of the
// costs desk passes through one.
//
// A text with more than two decimals is rounded to the cent half away from
// zero: "1,005" is 1,01 and "-1,005" is -1,01.
class Dinheiro {
  public:
    constexpr Dinheiro() = default;
    static constexpr Dinheiro DeCentavos(qint64 centavos) {
        Dinheiro d;
        d.centavos_ = centavos;
        return d;
    }

    // The text the server gives for a numeric value ("1234.56", "-0.5",
    // "12"): a point before the decimals, no grouping. None when it is no
    // such number or does not fit.
    static std::optional<Dinheiro> DoNumeric(QStringView texto);
    // A value typed by the user: a comma before the decimals and points
    // grouping the thousands ("1.234,56", "1234,5", "-3", "(3,00)" for a
    // negative, an optional "R$" and blanks around). None when it is no
    // such number (an empty text included) or does not fit.
    static std::optional<Dinheiro> DoTexto(QStringView texto);

    constexpr qint64 Centavos() const { return centavos_; }
    constexpr bool Zero() const { return centavos_ == 0; }

    // The value as a statement's numeric parameter: "1234.56", "-0.05".
    QString TextoNumerico() const;
    // The value written with a picture: "#,##0.00" (1.234,56),
    // "###0.00" (1234,56), "#,###,##0.00"; a second section after ';'
    // writes the negatives ("#,##0.00;(#,##0.00)" gives (1.234,56)). A
    // comma in the picture groups the thousands with points; the zeros
    // after the point give the decimals (two at most).
    QString Formatar(QStringView mascara) const;

    constexpr Dinheiro operator+(Dinheiro outro) const {
        return DeCentavos(centavos_ + outro.centavos_);
    }
    constexpr Dinheiro operator-(Dinheiro outro) const {
        return DeCentavos(centavos_ - outro.centavos_);
    }
    constexpr Dinheiro operator-() const { return DeCentavos(-centavos_); }
    constexpr Dinheiro& operator+=(Dinheiro outro) {
        centavos_ += outro.centavos_;
        return *this;
    }
    constexpr auto operator<=>(const Dinheiro&) const = default;

  private:
    qint64 centavos_ = 0;
};

// The amount as the screens show it: "1.234,56", "-0,05".
QString TextoDeValor(Dinheiro valor);
