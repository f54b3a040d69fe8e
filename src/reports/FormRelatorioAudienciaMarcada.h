#pragma once

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

#include "framework/FormRelatorioBasico.h"

class TFormSelecionarDataCartorio;

// The choices of the period-and-office dialog that the hearings report reads.
struct FiltroAudienciaMarcada {
    QDate inicio;
    QDate fim;
    int cartorio = 0;
    // A competence ("COMPETÊNCIA") or nature, and its id; none for "Todos".
    std::optional<std::pair<QString, int>> competenciaNatureza;
    // A national class ("CLASSECNJ") or old action type, and its id.
    std::optional<std::pair<QString, int>> classeTipoAcao;
    std::optional<int> situacao;
    bool somenteRealizadas = false;
    std::optional<int> status;
};

// "AUDIÊNCIAS MARCADAS": the hearings of one registry office (the office of
// each case's latest distribution) designated in a period, each with the
// parties and lawyers of its case; parties under secrecy never print. In
// the appeal panel the same report is the panel's judgment agenda, with the
// title band QRBand5 that the caller removes elsewhere.
class TFormRelatorioAudienciaMarcada : public TFormRelatorioBasico {
  public:
    TFormRelatorioAudienciaMarcada();

    // What the open dialog chose.
    static FiltroAudienciaMarcada FiltroDoDialogo(const TFormSelecionarDataCartorio& dialogo);

    // The statement with the filter's clauses and bound values, and the title.
    void Preparar(const FiltroAudienciaMarcada& filtro);

    // The report as text (the appeal panel's agenda): place, agenda text,
    // then each hearing with its parties.
    QString TextoExportacao();

    // The parties of every listed case, read in one query.
    Query sqlParte;
    Query sqlJuiz;
    relatorio::Banda* QRBand5;
    relatorio::Texto* LocalSessao;
    relatorio::Texto* lblTextoRecursal;
    relatorio::Texto* strCartorio;

    void QuickRepBeforePrint() override;

  private:
    // sqlParte's rows shown one case at a time under each hearing.
    relatorio::DadosAgrupados partes_;
    // The hearings whose cases' parties sqlParte holds.
    std::shared_ptr<const Resultado> partesLidasDe_;
    FiltroAudienciaMarcada filtro_;
    QString textoRecursal_;
    QString localSessao_;
    void MontarTextoRecursal();
    // Reads the parties of the hearings' cases, unless read for these rows.
    void LerPartes();
};
