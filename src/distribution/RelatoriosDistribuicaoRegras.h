#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "framework/Recusa.h"

// The rules of the distribution listings' filter dialogs, without widgets:
// what each dialog refuses and in which order, the captions the reports
// print, and how the exported file writes a date.
namespace relatorios_distribuicao {

// ---------------------------------------------------------------- distributed cases by action type

// Which kind of row the competence list, or the class list, has chosen.
enum class TipoCompetencia { Competencia, Natureza };
enum class TipoClasse { ClasseCNJ, TipoAcao };

// What the dialog of "Relatório de Processos Distribuídos" hands the report.
struct FiltroProcessoTipoAcao {
    QDate Inicio, Fim;
    bool PorAbertura = false;        // the period applies to the opening, else to the distribution
    std::optional<int> Vara;         // none: every court
    std::optional<int> Competencia;  // none: every competence and nature
    TipoCompetencia TipoDaCompetencia = TipoCompetencia::Competencia;
    QString NomeCompetencia;
    std::optional<int> Classe;  // none: every class and action type
    TipoClasse TipoDaClasse = TipoClasse::ClasseCNJ;
    QString NomeClasse;
    int Cartorio = 0;   // above 0: only the cases and courts of that office
    QChar Assistencia;  // 'S' with legal aid, 'N' without, null: all
    bool MostrarPartes = false;
};

// What the dialog holds when "&Imprimir" is pressed.
struct DadosFiltroProcessoTipoAcao {
    bool DataInicialPreenchida = false;
    bool DataFinalPreenchida = false;
    QDate Inicio, Fim;
    bool TodasVaras = false;
    bool VaraEscolhida = false;
    bool TodasCompetencias = true;
    bool CompetenciaEscolhida = false;
    bool TodasClasses = true;
    bool ClasseEscolhida = false;
};

// The first refusal, in the dialog's order; none when the report may run.
std::optional<Recusa> RecusaProcessoTipoAcao(const DadosFiltroProcessoTipoAcao& dados);

// The four captions under the report's heading, which the export repeats.
QString LegendaPeriodoTipoAcao(const FiltroProcessoTipoAcao& filtro);
QString LegendaCompetenciaNatureza(const FiltroProcessoTipoAcao& filtro);
QString LegendaClasseTipo(const FiltroProcessoTipoAcao& filtro);
QString LegendaAssistencia(const FiltroProcessoTipoAcao& filtro);

// A date of the export: "dd/mm/yyyy hh:mm:ss", the date alone at midnight,
// empty for none.
QString DataHoraExportacao(const QDateTime& momento);

// ---------------------------------------------------------------- statistics of distributed cases

struct DadosFiltroEstatistica {
    bool DataInicialPreenchida = false;
    bool DataFinalPreenchida = false;
    QDate Inicio, Fim;
    bool TodasVaras = false;
    bool VaraEscolhida = false;
    bool TodosStatus = true;
    bool StatusEscolhido = false;
    bool TodasCompetencias = true;
    bool CompetenciaEscolhida = false;
    bool TodasClasses = true;
    bool ClasseEscolhida = false;
};
std::optional<Recusa> RecusaEstatistica(const DadosFiltroEstatistica& dados);

// ---------------------------------------------------------------- yearly statistics by competence

// The year typed in the four-digit mask: none when it is not a whole year
// ("12__", blanks, letters).
std::optional<int> AnoInformado(const QString& texto);

struct DadosFiltroAnoCompetencia {
    QString Ano;
    bool TodasCompetencias = false;
    bool CompetenciaEscolhida = false;
};
std::optional<Recusa> RecusaAnoCompetencia(const DadosFiltroAnoCompetencia& dados);

// ---------------------------------------------------------------- distributions by action group

// What the two reports of distributions by action group read: the cases of
// the user's registry office distributed in a period whose action type, at
// the court that received them, belongs to an action group of the district
// (one group, or every group).
struct FiltroGrupoAcao {
    QDate Inicio, Fim;
    std::optional<int> Grupo;  // none: every group
    int Cartorio = 0;          // the user's office; none (0 or below): nothing
};

struct DadosFiltroGrupoAcao {
    bool DataInicialPreenchida = false;
    bool DataFinalPreenchida = false;
    QDate Inicio, Fim;
    bool TodosGrupos = false;
    bool GrupoEscolhido = false;
};
std::optional<Recusa> RecusaGrupoAcao(const DadosFiltroGrupoAcao& dados);

// ---------------------------------------------------------------- a period of whole days

// Both dates typed and the end not before the start, with the base period
// dialog's words; for the dialogs that check their period themselves.
struct DadosPeriodo {
    bool DataInicialPreenchida = false;
    bool DataFinalPreenchida = false;
    QDate Inicio, Fim;
};
std::optional<Recusa> RecusaPeriodo(const DadosPeriodo& dados);

}  // namespace relatorios_distribuicao
