/*
 * Lists the cases that moved between the session's sector and others in a period, grouped by the
 * other sector, with a total per group and, if asked for, a line of parties under each case. The
 * constructor lays out what is the same for every filter. The group, its headings and the parties
 * band depend on the filter, so Preparar adds them before it runs the query and expects a newly
 * built report.
 */
#include "reports/FormRelatorioProtocoloRelacao.h"

#include "framework/Sessao.h"

namespace {

// The cases of the status with their parties joined, one row per case and
// movement, through the same selection the counts read.
const QString kSqlPrincipal = QStringLiteral(
    "select coalesce(so.strSetor, '') as strSetorOrigem, lpad(coalesce(p.strNumeroUnico, ''), 25, '0')"
    " as strNumeroUnico,"
    " (select string_agg(pa.strParte, chr(10) order by pa.strParte) from tblProcessoParte pp"
    "   join tblParte pa on pa.intParteId = pp.intParteId where pp.intProcessoId = u.intProcessoId"
    "   and pp.intMunicipioComarcaId = :intMunicipioComarcaId and pp.bolParteExcluida = 'N') as strParte,"
    " to_char(u.dtaMovimento, 'DD/MM/YYYY HH24:MI') as dtaMovimento, u.intProcessoId,"
    " coalesce(sd.strSetor, '') as strSetorDestino"
    " from fnProtocoloUltimoMovimentoPeriodo(:dtaInicial, :dtaFinal, :intSetorOrigemId, :intSetorDestinoId,"
    " :intStatus, :intMunicipioComarcaId) u"
    " join tblProcesso p on p.intProcessoId = u.intProcessoId and p.intMunicipioComarcaId = :intMunicipioComarcaId"
    " left join tblSetor so on so.intSetorId = u.intSetorOrigemId"
    " left join tblSetor sd on sd.intSetorId = u.intSetorDestinoId"
    " order by case when :intStatus = 2 then sd.strSetor else so.strSetor end, u.dtaMovimento, u.intProcessoId");

}  // namespace

// Names the session's own sector on the side where Origem and Destino place it, so the three must
// change together: origin for status 2, destination for the rest.
QString FiltroProtocolo::LinhaSetor() const {
    return (status == 2 ? QStringLiteral("Setor Origem: ") : QStringLiteral("Setor Destino: ")) +
           nomeSetorSessao;
}

// The last wording is for status 2, but any value other than 0 and 1 ends up there as well.
QString FiltroProtocolo::LinhaStatus() const {
    switch (status) {
        case 0:
            return QStringLiteral("Somente processos recebidos");
        case 1:
            return QStringLiteral("Somente processos não recebidos");
        default:
            return QStringLiteral("Processos recebidos enviados");
    }
}

TFormRelatorioProtocoloRelacao::TFormRelatorioProtocoloRelacao() {
    Titulo->texto = QStringLiteral("RELAÇÃO DE PROCESSOS VIA PROTOCOLO ELETRÔNICO");
    auto& titulo = rel.Titulo().Altura(16);
    lblPeriodo = &titulo.Rotulo(QString(), 0, 0, 190, 5).Nome(QStringLiteral("lblPeriodo"));
    lblSetor = &titulo.Rotulo(QString(), 0, 5.5, 190, 5).Nome(QStringLiteral("lblSetor"));
    lblStatus = &titulo.Rotulo(QString(), 0, 11, 190, 5).Nome(QStringLiteral("lblStatus"));
    // The headings of these three fields are created in Preparar, inside the group header, at the
    // same x positions 0, 42 and 104.
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("dtaMovimento"), 0, 0, 40, 4.5)
        .Nome(QStringLiteral("dtaMovimento"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("strNumeroUnico"), 42, 0, 60, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("intProcessoId"), 104, 0, 25, 4.5)
        .Nome(QStringLiteral("intProcessoId"))
        .Tamanho(8);
    // The label is made 25 wide and the value moved to 26 so that it follows directly, in line
    // with the group totals, which also start at 26.
    QRLabel4->texto = QStringLiteral("Total Geral:");
    QRLabel4->ret.setWidth(25);
    QRExpr1->ret.moveLeft(26);
}

void TFormRelatorioProtocoloRelacao::Preparar(const FiltroProtocolo& f) {
    // The grouping is by the sector that varies: with status 2 the session's sector is the origin,
    // so the destination is used. The statement's order by makes the same test on intStatus; if
    // the two disagreed, the rows of a sector would not arrive together and its group would break
    // up.
    const bool porDestino = f.status == 2;
    const QString campo =
        porDestino ? QStringLiteral("strSetorDestino") : QStringLiteral("strSetorOrigem");
    auto* grupo = &rel.AgruparPor(campo);
    auto& cab = grupo->Cabecalho().Altura(11);
    cab.Rotulo(porDestino ? QStringLiteral("Setor Destino:") : QStringLiteral("Setor Origem:"), 0,
               0.5, 28, 5)
        .Negrito();
    cab.Campo(campo, 29, 0.5, 160, 5).Nome(QStringLiteral("SetorGrupo")).Negrito();
    cab.Rotulo(QStringLiteral("Data Movimento"), 0, 6, 40, 4.5).Tamanho(8).Negrito();
    cab.Rotulo(QStringLiteral("Nº Processo"), 42, 6, 60, 4.5).Tamanho(8).Negrito();
    cab.Rotulo(QStringLiteral("Nº Antigo"), 104, 6, 25, 4.5).Tamanho(8).Negrito();
    // The counter is tied to the group, so the footer shows the rows of that sector and not of the
    // whole report.
    auto* total = &rel.Contar(grupo);
    auto& rod = grupo->Rodape().Altura(6);
    rod.Rotulo(QStringLiteral("Total Setor:"), 0, 0.5, 25, 5).Negrito();
    rod.ValorTotal(*total, QStringLiteral("0"), 26, 0.5, 30, 5).Nome(QStringLiteral("TotalSetor"));
    // The parties hang on a child band of the detail band, so they print below their case. The
    // statement joins the names with line breaks, one per line, and the field stretches to hold
    // them: three parties take three lines. bandaPartes is assigned only in this branch.
    if (f.mostrarPartes) {
        bandaPartes = &QRBand2->Filha();
        bandaPartes->Altura(5);
        bandaPartes->Rotulo(QStringLiteral("Parte(s):"), 10, 0, 18, 4.5).Tamanho(8).Negrito();
        bandaPartes->Campo(QStringLiteral("strParte"), 29, 0, 160, 4.5)
            .Nome(QStringLiteral("strParte"))
            .Tamanho(8)
            .QuebrarLinhas()
            .Esticar();
    }
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    // This parameter and intStatus occur several times in the statement but are bound once, by
    // name.
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dtaInicial") = f.inicio;
    sqlPrincipal.ParamByName("dtaFinal") = f.fim;
    // A null stands for "any sector"; it can only come from the other sector, as the session's
    // side always has a value.
    sqlPrincipal.ParamByName("intSetorOrigemId") = f.Origem() ? QVariant(*f.Origem()) : QVariant();
    sqlPrincipal.ParamByName("intSetorDestinoId") =
        f.Destino() ? QVariant(*f.Destino()) : QVariant();
    sqlPrincipal.ParamByName("intStatus") = f.status;
    sqlPrincipal.Open();
    lblPeriodo->texto = QStringLiteral("Periodo de %1 a %2")
                            .arg(f.inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                 f.fim.toString(QStringLiteral("dd/MM/yyyy")));
    lblSetor->texto = f.LinhaSetor();
    lblStatus->texto = f.LinhaStatus();
}
