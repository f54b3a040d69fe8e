#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "framework/FormRelatorioBasico.h"

class QWidget;

// "Conta de Receita Diversa": the payer's revenue items of one day (00:00:00
// to 23:59:00) in the district that are not cancelled, with type, value and
// slip number, and their sum. While the first row is a draft the title reads
// "Esboço da Conta de Receita Diversa" and a note says nothing was saved.
class TFormRelatorioContaReceitaDiversa : public TFormRelatorioBasico {
  public:
    TFormRelatorioContaReceitaDiversa();
    // Binds the day, the payer (upper case) and the district, and reads the
    // rows so that the title fits the first one.
    void Preparar(const QDate& data, const QString& pagante, int comarca);

    relatorio::Texto* lblData;
    relatorio::Texto* lblPagante;
    relatorio::Texto* lblAtencao;
};

// Previews the report (tests replace the preview through Mostrar).
void ImprimirContaReceitaDiversa(QWidget* dono, const QDate& data, const QString& pagante,
                                 int comarca);
extern std::function<void(TFormRelatorioContaReceitaDiversa&, QWidget*)> MostrarContaReceitaDiversa;
