/*
 * Lays out and fills a printed list of prison warrants in one of two modes, sent in a period or
 * pending. The constructor only places the labels and fields and runs no query, so one of the two
 * Preparar methods must be called before the report is shown. Both set the title and end in Abrir,
 * which records the mode in enviados_, binds the shared query and opens it. The same flag then
 * decides, as lines are printed, whether the error column has text.
 */
#include "warrants/FormRelatorioMandadosPendentesBNMP.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The writ's case under its current distribution: the registry office is the
// distribution's, and the court printed is that distribution's court. A sent
// warrant is one the service took ('E') in the period; a pending one either
// a warrant whose send failed ('N' with the send's date) or a status change
// the service refused ('R' with its error).
const QString kSqlPrincipal = QStringLiteral(
    "select v.strVara, p.intProcessoId, m.intMandadoId, mp.strNumeroMandadoPrisao,\n"
    "       to_char(mp.dtaEnvio, 'DD/MM/YYYY HH24:MI') as dtaEnvio, mp.strErro\n"
    "  from tblMandadoPrisao mp\n"
    "  join tblMandado m on m.intMandadoId = mp.intMandadoId\n"
    "   and m.intMunicipioComarcaId = mp.intMunicipioComarcaId\n"
    "  join tblProcesso p on p.intProcessoId = m.intProcessoId\n"
    "   and p.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId\n"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId\n"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    "  join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId and d.intCartorioId = :intCartorioId\n"
    "   and case when :bolEnviados = 'S'\n"
    "            then mp.chrEnvio = 'E' and mp.dtaEnvio >= :dtaInicio and mp.dtaEnvio < :dtaFimExclusivo\n"
    "            else (mp.chrEnvio = 'N' and mp.dtaEnvio is not null)\n"
    "              or (mp.chrEnvio = 'R' and coalesce(mp.strErro, '') <> '')\n"
    "       end\n"
    " order by p.intNAno, p.intProcessoId, mp.strNumeroMandadoPrisao");

}  // namespace

// Each heading has the same left edge and width as its detail field: 0/20, 22/20, 44/56, 102/26
// and 130/60, which ends at 190 like the rule under the headings. Move a heading and its field
// together. lblErro is kept because Abrir changes its text afterwards.
TFormRelatorioMandadosPendentesBNMP::TFormRelatorioMandadosPendentesBNMP() {
    auto& titulo = rel.Titulo().Altura(7);
    strvara = &titulo.Campo(QStringLiteral("strVara"), 0, 0, 190, 5)
                   .Nome(QStringLiteral("strvara"))
                   .Centro()
                   .Negrito();

    auto& colunas = rel.CabecalhoColunas().Altura(6);
    colunas.Rotulo(QStringLiteral("Processo"), 0, 0, 20, 5).Tamanho(8).Negrito();
    colunas.Rotulo(QStringLiteral("Mandado"), 22, 0, 20, 5).Tamanho(8).Negrito();
    colunas.Rotulo(QStringLiteral("No. Mandado Prisão"), 44, 0, 56, 5).Tamanho(8).Negrito();
    colunas.Rotulo(QStringLiteral("Data Envio"), 102, 0, 26, 5).Tamanho(8).Negrito();
    lblErro = &colunas.Rotulo(QStringLiteral("Mensagem de Erro"), 130, 0, 60, 5)
                   .Nome(QStringLiteral("lblErro"))
                   .Tamanho(8)
                   .Negrito();
    colunas.Linha(0, 5.5, 190, 5.5);

    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("intProcessoId"), 0, 0, 20, 4.5)
        .Nome(QStringLiteral("intprocessoid"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("intMandadoId"), 22, 0, 20, 4.5)
        .Nome(QStringLiteral("intmandadoid"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("strNumeroMandadoPrisao"), 44, 0, 56, 4.5)
        .Nome(QStringLiteral("strnumeromandadoprisao"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("dtaEnvio"), 102, 0, 26, 4.5)
        .Nome(QStringLiteral("dtaenvio"))
        .Tamanho(8);
    // The sent list has no error to show.
    QRBand2
        ->Formula(
            [this](const relatorio::Contexto& c) {
                // Read when a line is printed, not when the layout is built, so Abrir can still
                // set the mode after construction.
                return enviados_ ? QString() : c.Texto("strErro");
            },
            130, 0, 60, 4.5)
        .Nome(QStringLiteral("strerro"))
        .Tamanho(8)
        .QuebrarLinhas()
        .Esticar();
    QRLabel4->texto = QStringLiteral("Total:");
}

void TFormRelatorioMandadosPendentesBNMP::PrepararEnviados(const QDate& inicio, const QDate& fim) {
    Titulo->texto = QStringLiteral("RELATÓRIO DE MANDADOS ENVIADOS AO BNMP");
    Abrir(true, inicio, fim);
}

void TFormRelatorioMandadosPendentesBNMP::PrepararPendentes() {
    Titulo->texto = QStringLiteral("RELATÓRIO DE MANDADOS PENDENTES DE ENVIO AO BNMP");
    // The dates only give the two period parameters a value: with bolEnviados 'N' the query takes
    // the branch that does not compare them.
    Abrir(false, QDate::currentDate(), QDate::currentDate());
}

void TFormRelatorioMandadosPendentesBNMP::Abrir(bool enviados, const QDate& inicio,
                                                const QDate& fim) {
    enviados_ = enviados;
    lblErro->texto = enviados ? QString() : QStringLiteral("Mensagem de Erro");
    // The query tests dtaEnvio >= start and < end, so the end bound must lie after the last day
    // for a send late on that day to count.
    const lancamento::Periodo periodo = lancamento::LimitesPeriodo(inicio, fim);
    TSessao& sessao = Sessao();
    // Closed first, so that the same report object can be prepared again with another mode or
    // period.
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sqlPrincipal.ParamByName("intCartorioId") = sessao.CartorioId;
    // 'S' picks the period branch of the query's case, and 'N' the failed or refused one.
    sqlPrincipal.ParamByName("bolEnviados") = enviados ? QStringLiteral("S") : QStringLiteral("N");
    sqlPrincipal.ParamByName("dtaInicio") = periodo.inicio;
    sqlPrincipal.ParamByName("dtaFimExclusivo") = periodo.fimExclusivo;
    sqlPrincipal.Open();
}
