/*
 * Prints the convicts not in liberty with their execution cases, one row per case under a head per
 * convict. Imprimir hands the launcher a function that builds the form and opens it; the
 * constructor sets the layout, and Abrir runs kSql for the session's district and counts the
 * convicts. The count rests on the statement's order, which keeps a convict's rows together.
 */
#include "penal/RelatorioApenadosProcessos.h"

#include <memory>

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"
#include "penal/RelatoriosExecucaoComum.h"
#include "platform/Mensagens.h"

namespace relatorio_apenados_processos {

// The inner joins leave out a convict with no case or no place of serving. The lateral select
// gives at most one origin per case, so several origins do not repeat the case. false sorts before
// true, so an origin not unified comes first, then the lowest id: of 7, unified, and 9, not
// unified, 9 is chosen. If all are unified, the lowest id is taken; a case with no origin stays,
// with that column empty.
const QString kSql = QStringLiteral(
    "select a.intApenadoId, a.strApenado, a.strPai, a.strMae, a.dtaDataNascimento,\n"
    "       case a.bolSexo when 'M' then 'Masculino' when 'F' then 'Feminino' end as sexo,\n"
    "       s.strApenadoStatus, l.strLocalCumprimentoPena, v.intPenaEmDias,\n"
    "       v.dtaTerminoPenaRecalculado, pv.intProcessoVECId, pv.strNumeroProcessoVEC,\n"
    "       r.intProcessoId, p.strParte, pv.intPenaAno, pv.intPenaMes, pv.intPenaDia,\n"
    "       rp.strRegimePena, pv.intDiasMulta\n"
    "  from tblApenado a\n"
    "  join viewCalculoApenado v on v.intApenadoId = a.intApenadoId\n"
    "  join tblApenadoStatus s on s.intApenadoStatusId = a.intApenadoStatusId\n"
    "  join tblLocalCumprimentoPena l on l.intLocalCumprimentoPenaId = a.intLocalCumprimentoPenaId\n"
    "  join tblProcessoVEC pv\n"
    "    on pv.intApenadoId = a.intApenadoId and pv.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    // The principal origin: the one not unified into another case.
    "  left join lateral (select o.intProcessoId from tblProcessoRelacionadoVEC o\n"
    "                      where o.intProcessoVECPrincipalId = pv.intProcessoVECId\n"
    "                        and o.intMunicipioComarcaId = pv.intMunicipioComarcaId\n"
    "                      order by (o.intProcessoVECUnificadoId is not null),\n"
    "                               o.intProcessoRelacionadoVECId\n"
    "                      limit 1) r on true\n"
    "  left join tblParte p on p.intParteId = pv.intParteId\n"
    "  left join tblRegimePena rp on rp.intRegimePenaId = pv.intRegimePenaId\n"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId and a.intApenadoStatusId <> 4\n"
    " order by a.strApenado, a.intApenadoId, pv.intProcessoVECId");

bool Imprimir(QWidget* dono, const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    // The form is opened inside the function, so a failing query fails while the launcher is
    // running and not before it.
    return relatorios_execucao::Lancar(
        dono,
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto r = std::make_unique<TFormRelatorioApenadosProcessos>();
            r->Abrir();
            return r;
        },
        mostrar);
}

}  // namespace relatorio_apenados_processos

TFormRelatorioApenadosProcessos::TFormRelatorioApenadosProcessos() {
    Titulo->texto = QStringLiteral("RELATÓRIO DE APENADOS E PROCESSOS");
    auto& porApenado = rel.AgruparPor(QStringLiteral("intApenadoId"));
    auto& cab = porApenado.Cabecalho().Altura(33);
    relatorios_execucao::BlocoDoApenado(
        cab, {{"Nº Apenado:", "intApenadoId", 0, 1},
              {"Apenado:", "strApenado", 0, 6},
              {"Pai:", "strPai", 0, 11},
              {"Mãe:", "strMae", 0, 16},
              {"Status:", "strApenadoStatus", 100, 1},
              {"Nascimento:", "dtaDataNascimento", 100, 6},
              {"Sexo:", "sexo", 100, 11},
              {"Local de Cumprimento:", "strLocalCumprimentoPena", 100, 16}});
    cab.Rotulo(QStringLiteral("Processos"), 0, 22, 40, 5).Negrito();
    // One table places a heading and its value at the same x, so the two cannot drift apart. A
    // column ends 1 mm before the next, and the last, 173 + 17, ends at 190, like the closing
    // line.
    const struct {
        const char* titulo;
        const char* campo;
        double x, largura;
    } colunas[] = {
        {"Número", "strNumeroProcessoVEC", 0, 30}, {"Processo Origem", "intProcessoId", 31, 25},
        {"Parte Vinculada", "strParte", 57, 55},   {"Anos", "intPenaAno", 113, 10},
        {"Meses", "intPenaMes", 124, 10},          {"Dias", "intPenaDia", 135, 10},
        {"Regime", "strRegimePena", 146, 26},      {"Dias/Multa", "intDiasMulta", 173, 17}};
    QRBand2->Altura(5);
    for (const auto& c : colunas) {
        cab.Rotulo(QString::fromUtf8(c.titulo), c.x, 28, c.largura, 5).Negrito().Tamanho(8);
        QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4.5)
            .Nome(QString::fromLatin1(c.campo))
            .Tamanho(8);
    }
    porApenado.Rodape().Altura(3).Linha(0, 1.5, 190, 1.5);
    // "Total" counts the convicts, not their cases.
    QRExpr1->Visivel(false);
    QRBand3
        ->Formula([this](const relatorio::Contexto&) { return QString::number(totalApenados); }, 20,
                  1, 30, 5)
        .Nome(QStringLiteral("apenados"));
}

void TFormRelatorioApenadosProcessos::Abrir() {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(relatorio_apenados_processos::kSql);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.Open();
    // Counts the changes of number from row to row: 5, 5, 8 gives 2. -1 stands for no previous
    // row, so the first row counts, and an empty result leaves 0.
    totalApenados = 0;
    int anterior = -1;
    for (sqlPrincipal.First(); !sqlPrincipal.Eof(); sqlPrincipal.Next()) {
        const int id = sqlPrincipal.FieldByName("intApenadoId").AsInteger();
        if (id != anterior) ++totalApenados;
        anterior = id;
    }
    // The count has run the query to its end; this puts it back on the first row for the printing.
    sqlPrincipal.First();
}
