/*
 * Prints one block for each distribution made in a period, with the case's data, its origin, an
 * optional reason line and its parties. The constructor builds the bands and binds nothing;
 * Preparar closes both statements and binds the main one, so it must come before printing. The
 * parties are not read there: the first case printed triggers LerPartes, which loads the parties
 * of all listed cases at once, and partes_ is then filtered to the case of the current block.
 * QuickRepBeforePrint closes sqlParte so that a new run reads them again.
 */
#include "distribution/FormRelatorioProcessoDistribuido.h"

#include "distribution/RelatoriosDistribuicaoComum.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// Rows are distributions, not cases: a case distributed twice in the period is listed twice. The
// two lateral joins take only the first precatory letter and the first inquiry, so that a case
// with several does not multiply its rows. The lpad length is the greater of 25 and the number's
// own length because lpad cuts longer text: 20 characters gain five zeros, 30 stay whole. A status
// 5 anywhere in the history, not just as the latest, leaves the case out.
const QString kSqlPrincipal = QStringLiteral(
    "select d.*, p.bolSegredoJustica, v.strVara, j.strJuiz, c.strCartorio, oj.strOficialJustica,"
    " m.strMunicipio,\n"
    "       cl.intClassificacaoId, p.intClasseCNJId, co.strCompetencia,\n"
    "       FDescricaoClasseCNJ(p.intClasseCNJId) as strDescricaoClasseCNJ, p.monAcao,"
    " td.strTipoDistribuicao, e.strEscrivao,\n"
    "       case cl.intClassificacaoId when 2 then dp.strDistritoPolicial"
    " when 3 then cp.strDeprecante end as Origem,\n"
    "       lpad(p.strNumeroUnico, greatest(25, length(p.strNumeroUnico)), '0') as strNumeroUnico\n"
    "  from tblDistribuicao d\n"
    "  join tblProcesso p on p.intProcessoId = d.intProcessoId\n"
    "   and p.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblCartorio c on c.intCartorioId = d.intCartorioId\n"
    "   and c.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblMunicipio m on m.intMunicipioId = d.intMunicipioComarcaId\n"
    "  left join tblOficialJustica oj on oj.intOficialJusticaId = d.intOficialJusticaId\n"
    "  left join tblJuiz j on j.intJuizId = d.intJuizId\n"
    "  left join tblTipoDistribuicao td on td.intTipoDistribuicaoId = d.intTipoDistribuicaoId\n"
    "  left join tblCompetencia co on co.intCompetenciaId = p.intCompetenciaId\n"
    "  left join tblClasseCNJ cl on cl.intClasseCNJId = p.intClasseCNJId\n"
    "  left join tblEscrivao e on e.intEscrivaoId = d.intEscrivaoId\n"
    "  left join lateral (select x.strDeprecante from tblCartaPrecatoria x\n"
    "                      where x.intProcessoId = p.intProcessoId\n"
    "                        and x.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "                      order by x.intCartaPrecatoriaId limit 1) cp on true\n"
    "  left join lateral (select x.intDistritoPolicialId from tblInquerito x\n"
    "                      where x.intProcessoId = p.intProcessoId\n"
    "                        and x.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "                      order by x.intInqueritoId limit 1) iq on true\n"
    "  left join tblDistritoPolicial dp on dp.intDistritoPolicialId = iq.intDistritoPolicialId\n"
    "   and dp.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    " where d.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and d.dtaDistribuicao >= :dataInicial and d.dtaDistribuicao < :dataFinal\n"
    "   and p.bolSegredoJustica like :bolSegredoJustica\n"
    "   and not exists (select from tblProcessoStatusHistorico h\n"
    "                    where h.intProcessoId = d.intProcessoId\n"
    "                      and h.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "                      and h.intProcessoStatusId = 5)\n"
    " order by d.dtaDistribuicao, d.intDistribuicaoId");

// The parties, not removed, of every listed case, each with its lawyers
// on one line; a secret case's or a secret link's name is masked.
const QString kSqlParte = QStringLiteral(
    "select x.intProcessoId, tp.bolAtivoPassivo, x.intProcessoParteId, x.intParteId,\n"
    "       case when p.bolSegredoJustica = 'S' or x.bolSegredoJustica = 'S'"
    " then 'SEGREDO DE JUSTIÇA' else pa.strParte end as strParte,\n"
    "       (select string_agg(a.strAdvogado, ', ' order by a.strAdvogado)\n"
    "          from tblProcessoParteAdvogado ppa\n"
    "          join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId\n"
    "         where ppa.intProcessoParteId = x.intProcessoParteId) as stradvogado,\n"
    "       tp.strTipoParticipacao,\n"
    "       case when pa.intTipoParteId = 1 then pf.strMae else pj.strNomeFantasia end as MaeFantasia\n"
    "  from tblProcessoParte x\n"
    "  join tblProcesso p on p.intProcessoId = x.intProcessoId\n"
    "   and p.intMunicipioComarcaId = x.intMunicipioComarcaId\n"
    "  join tblParte pa on pa.intParteId = x.intParteId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = x.intTipoParticipacaoId\n"
    "  left join tblParteFisica pf on pf.intParteId = x.intParteId\n"
    "  left join tblParteJuridica pj on pj.intParteId = x.intParteId\n"
    " where x.intProcessoId = any(:Processos::int[])\n"
    "   and x.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and x.bolParteExcluida = 'N'\n"
    " order by x.intProcessoId, tp.bolAtivoPassivo, x.intProcessoParteId, x.intParteId");

int Inteiro(const relatorio::Contexto& c, const char* campo) {
    return c.Campo(campo).AsInteger();
}

}  // namespace

// Codes 2 and 3 are the ones for which the statement's `case` fills Origem, so a new code needs a
// change there, here and in the formula that prints the value. Any other code, 1 included, is
// captioned as the competence.
QString TFormRelatorioProcessoDistribuido::RotuloOrigem(int classificacao) {
    if (classificacao == 2) return QStringLiteral("Distrito Policial");
    if (classificacao == 3) return QStringLiteral("Juízo Deprecante");
    return QStringLiteral("Competência");
}

// The empty result is also the signal that hides the reason band. The pairs must match the test in
// the band's value formula: type 6, for example, prints "Processo Referência:" followed by
// intProcessoReferenciaId, and type 5 prints "Motivo:" followed by strMotivo.
QString TFormRelatorioProcessoDistribuido::RotuloMotivo(int tipo) {
    if (tipo == 2 || tipo == 6) return QStringLiteral("Processo Referência");
    if (tipo == 3 || tipo == 5) return QStringLiteral("Motivo");
    return {};
}

// partes_ is built over sqlParte, and members are constructed in the order of their declaration,
// so sqlParte has to stay declared before it in the class.
TFormRelatorioProcessoDistribuido::TFormRelatorioProcessoDistribuido()
    : sqlParte(Sessao().Conexao, kSqlParte), partes_(sqlParte, QStringLiteral("intProcessoId")) {
    rel.fontePadrao = relatorio::Fonte::Arial(8);
    Titulo->texto = QStringLiteral("PROCESSOS DISTRIBUÍDOS");
    sqlPrincipal.setSql(kSqlPrincipal);
    QRBand1->Altura(27);
    QRBand1->Rotulo(QStringLiteral("PERÍODO DE "), 0, 21, 20, 5).Negrito();
    // Left empty here and filled by Preparar, as is LabFinal; the fixed words around them are
    // separate labels, so the dates must fit in a width of 20.
    LabInicial = &QRBand1->Rotulo({}, 20, 21, 20, 5).Nome(QStringLiteral("LabInicial")).Negrito();
    QRBand1->Rotulo(QStringLiteral("A"), 41, 21, 4, 5).Negrito();
    LabFinal = &QRBand1->Rotulo({}, 46, 21, 20, 5).Nome(QStringLiteral("LabFinal")).Negrito();

    QRBand2->Altura(35);
    QRBand2->Linha(0, 0, 190, 0);
    QRBand2->Rotulo(QStringLiteral("Processo:"), 0, 0.5, 20, 4.5).Negrito();
    QRBand2->Campo(QStringLiteral("strNumeroUnico"), 21, 0.5, 55, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"));
    QRBand2->Campo(QStringLiteral("intProcessoId"), 77, 0.5, 20, 4.5)
        .Nome(QStringLiteral("intProcessoId"));
    relatorios_distribuicao::CamposRotulados(
        *QRBand2,
        {
            {"Vara", "strVara", 0, 5, 100},
            {"Data", "dtaDistribuicao", 105, 5, 85},
            {"Cartório", "strCartorio", 0, 10, 100},
            {"Juiz", "strJuiz", 105, 10, 85},
            {"Oficial de Justiça", "strOficialJustica", 0, 15, 100},
            {"Classe CNJ", "strDescricaoClasseCNJ", 105, 15, 85},
            {"Tipo Distribuição", "strTipoDistribuicao", 0, 20, 100},
            {"Escrivão", "strEscrivao", 105, 20, 85},
        },
        26);
    // Laid out by hand because the amount needs a number format, and the entries of the table
    // above carry only caption, field, position and width.
    QRBand2->Rotulo(QStringLiteral("Valor Ação:"), 0, 25, 26, 4.5).Negrito();
    QRBand2->Campo(QStringLiteral("monAcao"), 27, 25, 40, 4.5)
        .Nome(QStringLiteral("monAcao"))
        .Formato(QStringLiteral("#,##0.00"));
    // The origin: the competence, or the police district or requesting court
    // the class's classification names.
    QRBand2
        ->Formula(
            [](const relatorio::Contexto& c) {
                return RotuloOrigem(Inteiro(c, "intClassificacaoId")) + u':';
            },
            0, 30, 36, 4.5)
        .Nome(QStringLiteral("LabTipo"))
        .Negrito();
    QRBand2
        ->Formula(
            [](const relatorio::Contexto& c) {
                // Classification 1 takes the competence; 2 and 3 take Origem, which already holds
                // the police district or the requesting court, so one field serves both.
                return Inteiro(c, "intClassificacaoId") == 1 ? c.Texto("strCompetencia")
                                                             : c.Texto("Origem");
            },
            37, 30, 153, 4.5)
        .Nome(QStringLiteral("campo"));

    // The reason: the case it depends on, or the redistribution's reason.
    bandaMotivo = &QRBand2->Filha().Altura(5);
    // A type without a caption, such as 1, has no reason to show, so the whole band is left out
    // instead of printing a lone colon.
    bandaMotivo->imprimirSe = [](const relatorio::Contexto& c) {
        return !RotuloMotivo(Inteiro(c, "intTipoDistribuicaoId")).isEmpty();
    };
    bandaMotivo
        ->Formula(
            [](const relatorio::Contexto& c) {
                return RotuloMotivo(Inteiro(c, "intTipoDistribuicaoId")) + u':';
            },
            0, 0, 36, 4.5)
        .Nome(QStringLiteral("labMotivo"))
        .Negrito();
    bandaMotivo
        ->Formula(
            [](const relatorio::Contexto& c) {
                const int tipo = Inteiro(c, "intTipoDistribuicaoId");
                return tipo == 2 || tipo == 6 ? c.Texto("intProcessoReferenciaId")
                                              : c.Texto("strMotivo");
            },
            37, 0, 153, 4.5)
        .Nome(QStringLiteral("motivo"))
        .QuebrarLinhas();

    // Runs for each case before its parties print. The order matters: the parties must be loaded
    // before the filter can pick those of this case. LerPartes returns at once after the first
    // load, so later cases cost only the filter.
    auto& secaoPartes =
        rel.Principal().SubDetalhe(partes_).AoIniciar([this](const relatorio::Contexto& mestre) {
            LerPartes();
            partes_.Filtrar(mestre.Campo("intProcessoId").AsLargeInt());
        });
    secaoPartes.Cabecalho()
        .Altura(5)
        .Rotulo(QStringLiteral("Partes"), 0, 0.5, 30, 4.5)
        .Nome(QStringLiteral("lblPartes"))
        .Negrito();
    auto& parte = secaoPartes.Detalhe().Altura(4.5);
    parte.Campo(QStringLiteral("strTipoParticipacao"), 5, 0, 45, 4)
        .Nome(QStringLiteral("strTipoParticipacao"))
        .Negrito();
    parte.Campo(QStringLiteral("strParte"), 51, 0, 139, 4).Nome(QStringLiteral("strParte"));
    auto& advogado = parte.Filha().Altura(4.5);
    // string_agg over no rows gives null, so a party without lawyers prints no "Advogado(s):"
    // line.
    advogado.imprimirSe = [](const relatorio::Contexto& c) {
        return !c.Campo("stradvogado").IsNull();
    };
    advogado.Rotulo(QStringLiteral("Advogado(s):"), 10, 0, 22, 4).Italico();
    advogado.Campo(QStringLiteral("stradvogado"), 33, 0, 157, 4)
        .Nome(QStringLiteral("stradvogado"))
        .QuebrarLinhas();

    // The note is one sentence cut by hand over three labels, at 11, 15 and 19, ending at 23 of
    // the band's 26. None of them is set to wrap, so a new wording has to be split again to fit
    // the width of 190.
    QRBand3->Altura(26);
    QRBand3
        ->Rotulo(QStringLiteral("   O SISTEMA DISTRIBUI OS PROCESSOS DE FORMA EQUITATIVA ENTRE AS "
                                "VARAS, DE ACORDO COM A COMPETÊNCIA, "),
                 0, 11, 190, 4)
        .Nome(QStringLiteral("nota1"))
        .Tamanho(7);
    QRBand3
        ->Rotulo(QStringLiteral("   EXCETUANDO-SE OS CASOS DE COMPETÊNCIA EXCLUSIVA (CONFORME AS "
                                "NORMAS DOS SERVIÇOS JUDICIAIS, NO "),
                 0, 15, 190, 4)
        .Nome(QStringLiteral("nota2"))
        .Tamanho(7);
    QRBand3
        ->Rotulo(QStringLiteral("   CAPÍTULO II - DA DISTRIBUIÇÃO, SEÇÃO I - DAS DISPOSIÇÕES "
                                "GERAIS)."),
                 0, 19, 190, 4)
        .Nome(QStringLiteral("nota3"))
        .Tamanho(7);
}

void TFormRelatorioProcessoDistribuido::Preparar(const QDate& inicio, const QDate& fim,
                                                 bool comSegredo) {
    // Both statements are closed, because parties read for an earlier period would otherwise stay
    // active and LerPartes would keep them.
    sqlPrincipal.Close();
    sqlParte.Close();
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(inicio, fim);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dataInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dataFinal") = limites.fimExclusivo;
    // The value is a `like` pattern: "%" accepts both secret and open cases, while "N", having no
    // wildcard, accepts only the open ones.
    sqlPrincipal.ParamByName("bolSegredoJustica") =
        comSegredo ? QStringLiteral("%") : QStringLiteral("N");
    LabInicial->texto = inicio.toString(QStringLiteral("dd/MM/yyyy"));
    LabFinal->texto = fim.toString(QStringLiteral("dd/MM/yyyy"));
}

// LerPartes does nothing while sqlParte is active, so closing it here makes a second run of the
// same report, with no new Preparar between, read the parties for the rows it is about to print.
void TFormRelatorioProcessoDistribuido::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    sqlParte.Close();
}

// Collects the case numbers from the rows of sqlPrincipal, which therefore must be open, and reads
// all the parties in one statement instead of one per case. A case listed twice puts its number in
// the array twice, but `= any` still returns its parties once, and both blocks filter the same
// rows.
void TFormRelatorioProcessoDistribuido::LerPartes() {
    if (sqlParte.Active()) return;
    sqlParte.ParamByName("Processos") = relatorio::ArrayDeInteiros(
        relatorio::DadosQuery(sqlPrincipal), QStringLiteral("intProcessoId"));
    sqlParte.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlParte.Open();
}
