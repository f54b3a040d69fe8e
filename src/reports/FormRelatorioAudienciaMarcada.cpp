/*
 * Prints the hearings of one registry office in a period, with the parties of each case beneath,
 * and can write the same data as plain text. FiltroDoDialogo turns the selection dialog into a
 * filter, and Preparar turns the filter into SQL, bound values and a title without opening the
 * query. QuickRepBeforePrint opens it, then reads the parties and composes the appeal panel's
 * text, both of which depend on the hearings. Printing and TextoExportacao share these queries and
 * texts, so Preparar has to come before either.
 */
#include "reports/FormRelatorioAudienciaMarcada.h"

#include <QCheckBox>
#include <QLocale>

#include "framework/ConfProcesso.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarDataCartorio.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"

namespace {

// clang-format off
// The office of a hearing is the office of its case's latest distribution.
// The five markers take one fixed clause each, with bound values.
const QString kSqlPrincipal = QStringLiteral(
    "select d.intCartorioId as IntCartorioId, c.strCartorio,\n"
    "       coalesce(vp.strClasseCNJ, vp.strTipoAcao) as Classe_TipoAcao,\n"
    "       a.*, t.strTipoAudiencia as STRTIPOAUDIENCIA, s.strAudienciaSituacao,\n"
    "       coalesce(vp.strCompetencia, vp.strNatureza) as Competencia_Natureza,\n"
    "       lpad(vp.strNumeroUnico, 25, '0') as strnumerounico,\n"
    "       case when length(a.strObservacao) > 200 then left(a.strObservacao, 200) || '...'\n"
    "            else coalesce(a.strObservacao, '') end as strobs\n"
    "  from tblAudiencia a\n"
    "  join tblTipoAudiencia t on t.intTipoAudienciaId = a.intTipoAudienciaId\n"
    "  join lateral (select x.intCartorioId, x.intMunicipioComarcaId from tblDistribuicao x\n"
    "                 where x.intProcessoId = a.intProcessoId\n"
    "                   and x.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    "                 order by x.dtaDistribuicao desc, x.intDistribuicaoId desc limit 1) d on true\n"
    "  join tblCartorio c on c.intCartorioId = d.intCartorioId\n"
    "       and c.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblAudienciaSituacao s on s.intAudienciaSituacaoId = a.intAudienciaSituacaoId\n"
    "  join viewprocesso vp on vp.intProcessoId = a.intProcessoId\n"
    "       and vp.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    " where d.intCartorioId = :intCartorioId\n"
    "   and a.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and a.dtaDesignada between :dtaInicial and :dtaFinal\n"
    "--$andintprocessostatusid\n"
    "--$andCompetenciaNatureza\n"
    "--$andClasseCNJTipoAcao\n"
    "--$andAudienciaSituacao\n"
    "--$andBolRelizada\n"
    " order by a.dtaDesignada, a.intAudienciaId");

// The parties of every case the report lists, read at once (one query, not
// one per hearing) and shown under each hearing by its case. Parties under
// secrecy of justice and excluded parties never print.
const QString kSqlParte = QStringLiteral(
    "select x.intProcessoId, pa.strParte, tp.strTipoParticipacao, tp.bolAtivoPassivo,\n"
    "       ad.strAdvogado, ad.strOAB\n"
    "  from tblProcessoParte x\n"
    "  join tblParte pa on pa.intParteId = x.intParteId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = x.intTipoParticipacaoId\n"
    "  left join tblProcessoParteAdvogado ppa on ppa.intProcessoParteId = x.intProcessoParteId\n"
    "  left join tblAdvogado ad on ad.intAdvogadoId = ppa.intAdvogadoId\n"
    " where x.intProcessoId = any(:Processos::int[])\n"
    "   and x.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and x.bolParteExcluida = 'N' and x.bolSegredoJustica = 'N'\n"
    " order by x.intProcessoId, tp.bolAtivoPassivo, x.intProcessoParteId, x.intParteId");

// The panel's judges in office (situation 12), the president first.
const QString kSqlJuiz = QStringLiteral(
    "select j.strJuiz, vj.bolPresidenteTurma\n"
    "  from tblVaraJuiz vj\n"
    "  join tblJuiz j on j.intJuizId = vj.intJuizId\n"
    " where vj.intMunicipioComarcaId = :intMunicipioComarcaId and vj.intTipoSituacaoJuizId = 12\n"
    " order by vj.bolPresidenteTurma desc, j.strJuiz");
// Read in Preparar for the appeal panel's title; upper() is there because the rest of that title
// is in capitals.
const QString kSqlNomeComarca = QStringLiteral(
    "select upper(strMunicipio) as strComarca from tblMunicipio\n"
    " where intMunicipioId = :intMunicipioComarcaId");
// clang-format on

const QString kStatus = QStringLiteral("   and vp.intProcessoStatusId = :intProcessoStatusId");
// Competence and nature share one parameter name, as do class and action type below, so Preparar
// can bind the id without asking again which clause it put in.
const QString kCompetencia = QStringLiteral("   and vp.intCompetenciaId = :intCompetenciaNatureza");
const QString kNatureza = QStringLiteral("   and vp.intNaturezaId = :intCompetenciaNatureza");
const QString kClasse = QStringLiteral("   and vp.intClasseCNJId = :intClasseTipoAcao");
const QString kTipoAcao = QStringLiteral("   and vp.intTipoAcaoId = :intClasseTipoAcao");
const QString kSituacao =
    QStringLiteral("   and a.intAudienciaSituacaoId = :intAudienciaSituacaoId");
// This clause needs no bound value, so Preparar has no matching parameter line for it.
const QString kRealizadas = QStringLiteral("   and s.bolRelizada = 'S'");

// %1 is the president, %2 the other judges, %3 the date and %4 the hour of the first hearing;
// MontarTextoRecursal passes them in that order.
const QString kTextoRecursal = QStringLiteral(
    "Serão julgados pela Turma Recursal Cível e Criminal, em Sessão Ordinária, sob a "
    "presidência do %1 e a presença do %2, a ser realizada na %3, a partir das %4 horas, ou, "
    "não se realizando, nas segundas-feiras subsequentes, os RECURSOS abaixo discriminados,");

using relatorio::Banda;
using relatorio::Contexto;
using relatorio::Secao;

// Reads a list that mixes two kinds of entry. The id alone is ambiguous, so the row's "tipo" goes
// with it: id 5 with "CLASSECNJ" filters on the CNJ class 5, and with another type on the action
// type 5. A checked "all" box or an empty list gives nullopt, meaning no filter.
std::optional<std::pair<QString, int>> Escolha(const QCheckBox* todos,
                                               const TwwDBLookupCombo* lista) {
    if (todos->isChecked() || lista->LookupValue().isEmpty()) return std::nullopt;
    return std::make_pair(lista->ValorDaColuna(QStringLiteral("tipo")),
                          lista->ValorDaColuna(QStringLiteral("id")).toInt());
}

// Pads with blanks but does not cut: a text longer than the width stays whole and pushes the later
// columns to the right.
QString Preencher(QString texto, int largura) {
    return texto.leftJustified(largura, u' ');
}

// Wraps at `largura` columns on blanks.
QStringList Quebrar(const QString& texto, int largura) {
    QStringList linhas;
    QString linha;
    for (const QString& palavra : texto.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 counts the blank before the word. At width 10, "Sessão" (6) plus 1 plus "sob" (3)
        // makes 10 and still fits; one more letter would start a new line. A single word longer
        // than the width gets a line of its own, unbroken.
        if (!linha.isEmpty() && linha.size() + 1 + palavra.size() > largura) {
            linhas.append(linha);
            linha.clear();
        }
        linha += (linha.isEmpty() ? QString() : QStringLiteral(" ")) + palavra;
    }
    // The last line has not been stored by the loop. A text that is empty or all blanks gives no
    // lines at all.
    if (!linha.isEmpty()) linhas.append(linha);
    return linhas;
}

}  // namespace

// Sets up the layout once, before the filter is known. The formulas read members when the report
// prints, so the values that Preparar and QuickRepBeforePrint set later still appear. The lambdas
// hold this, so the report object must outlive the printing.
TFormRelatorioAudienciaMarcada::TFormRelatorioAudienciaMarcada()
    : sqlParte(Sessao().Conexao, kSqlParte),
      sqlJuiz(Sessao().Conexao, kSqlJuiz),
      partes_(sqlParte, QStringLiteral("intProcessoId")) {
    sqlPrincipal.setSql(kSqlPrincipal);
    rel.fontePadrao = relatorio::Fonte::Arial(8);
    rel.Paisagem();
    Titulo->texto = QStringLiteral("AUDIÊNCIAS MARCADAS");
    Titulo->ret.setWidth(277);
    QRSysData1->ret.moveLeft(227);
    QRSysData2->ret.moveLeft(227);
    QRBand1->Altura(28);
    strCartorio =
        &QRBand1->Formula([](const Contexto& c) { return c.Texto("strCartorio"); }, 0, 21, 277, 5)
             .Nome(QStringLiteral("strCartorio"))
             .Negrito()
             .Centro();

    // The appeal panel's agenda: place and text.
    QRBand5 = &rel.Titulo().Altura(24);
    QRBand5->Rotulo(QStringLiteral("Local:"), 0, 0, 12, 5)
        .Nome(QStringLiteral("lblLocal"))
        .Negrito();
    // Filled by MontarTextoRecursal, which must run before this band prints.
    LocalSessao = &QRBand5->Formula([this](const Contexto&) { return localSessao_; }, 13, 0, 264, 5)
                       .Nome(QStringLiteral("LocalSessao"));
    lblTextoRecursal =
        &QRBand5->Formula([this](const Contexto&) { return textoRecursal_; }, 0, 6, 277, 16)
             .Nome(QStringLiteral("lblTextoRecursal"))
             .QuebrarLinhas();

    Banda& colunas = rel.CabecalhoColunas().Altura(6);
    // The x positions repeat those of the QRBand2 fields below; a column that moves has to move in
    // both places.
    const std::pair<const char*, double> cabecalhos[] = {
        {"Data Audiência", 0}, {"Nº Único Processo", 26}, {"Tipo de Audiência", 72},
        {"Situação", 118},     {"Classe/TipoAção", 150},  {"Competência / Natureza", 196},
        {"NªAntigo", 238},     {"Pessoas Ouvidas", 256}};
    for (const auto& [texto, x] : cabecalhos)
        colunas.Rotulo(QString::fromUtf8(texto), x, 0, 44, 5).Negrito();

    QRBand2->Altura(5.5);
    QRBand2->Campo(QStringLiteral("dtaDesignada"), 0, 0, 25, 4.5)
        .Nome(QStringLiteral("dtaDesignada"))
        .Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
    QRBand2->Campo(QStringLiteral("strnumerounico"), 26, 0, 45, 4.5)
        .Nome(QStringLiteral("strnumerounico"));
    QRBand2->Campo(QStringLiteral("STRTIPOAUDIENCIA"), 72, 0, 45, 4.5)
        .Nome(QStringLiteral("STRTIPOAUDIENCIA"));
    QRBand2->Campo(QStringLiteral("strAudienciaSituacao"), 118, 0, 31, 4.5)
        .Nome(QStringLiteral("strAudienciaSituacao"));
    QRBand2->Campo(QStringLiteral("Classe_TipoAcao"), 150, 0, 45, 4.5)
        .Nome(QStringLiteral("Classe_TipoAcao"));
    QRBand2->Campo(QStringLiteral("Competencia_Natureza"), 196, 0, 41, 4.5)
        .Nome(QStringLiteral("Competencia_Natureza"));
    QRBand2->Campo(QStringLiteral("intProcessoId"), 238, 0, 17, 4.5)
        .Nome(QStringLiteral("intProcessoId"));
    QRBand2->Campo(QStringLiteral("intPessoasASeremOuvidas"), 256, 0, 20, 4.5)
        .Nome(QStringLiteral("intPessoasASeremOuvidas"));
    // The remark sits at 5.5, just below the first line of the band, and stays out of sight until
    // the handler below makes the band taller.
    auto* lblObs = &QRBand2->Rotulo(QStringLiteral("Observação:"), 0, 5.5, 20, 4.5)
                        .Nome(QStringLiteral("lblObservacao"))
                        .Negrito();
    auto* obs = &QRBand2->Campo(QStringLiteral("strobs"), 21, 5.5, 256, 4.5)
                     .Nome(QStringLiteral("strobs"))
                     .Esticar();
    // The remark line prints only when there is a remark.
    QRBand2->AntesDeImprimir([lblObs, obs](relatorio::EventoBanda& e) {
        // A remark of blanks alone counts as none. Visibility and height are set for every
        // hearing, both ways, because the same band is reused: 11 gives two lines of 5.5, and
        // without the reset a hearing with no remark would keep the height of the one before.
        const bool comObservacao = !e.contexto.Texto("strobs").trimmed().isEmpty();
        lblObs->visivel = obs->visivel = comObservacao;
        e.banda.altura = comObservacao ? 11 : 5.5;
    });

    // The case's parties: the header prints also when it has none.
    Secao& partes = rel.Principal()
                        .SubDetalhe(partes_)
                        .AoIniciar([this](const Contexto& mestre) {
                            // Runs for each hearing. LerPartes costs nothing when the hearings
                            // have not changed, and the filter then narrows the shared rows to
                            // this case. Two hearings of one case show the same parties.
                            LerPartes();
                            partes_.Filtrar(mestre.Campo("intProcessoId").AsLargeInt());
                        })
                        .ImprimirSeVazia();
    Banda& cabecalhoPartes = partes.Cabecalho().Altura(5);
    // Participation, party, lawyer and OAB start at the same x as the fields of the detail band
    // below, indented from the hearing's own line.
    const std::pair<const char*, double> titulosPartes[] = {
        {"Participação", 10}, {"Parte", 50}, {"Advogado", 150}, {"OAB", 240}};
    for (const auto& [texto, x] : titulosPartes)
        cabecalhoPartes.Rotulo(QString::fromUtf8(texto), x, 0, 38, 4.5)
            .Nome(QStringLiteral("lbl") + QString::fromUtf8(texto))
            .Negrito()
            .Italico();
    Banda& parte = partes.Detalhe().Altura(4.5);
    parte.Campo(QStringLiteral("strTipoParticipacao"), 10, 0, 38, 4)
        .Nome(QStringLiteral("strTipoParticipacao"));
    parte.Campo(QStringLiteral("strParte"), 50, 0, 98, 4).Nome(QStringLiteral("strParte"));
    parte.Campo(QStringLiteral("strAdvogado"), 150, 0, 88, 4).Nome(QStringLiteral("strAdvogado"));
    parte.Campo(QStringLiteral("strOAB"), 240, 0, 37, 4).Nome(QStringLiteral("strOAB"));

    // The inherited total gives way to the worded count in the formula below.
    QRLabel4->visivel = false;
    QRExpr1->visivel = false;
    QRBand3
        ->Formula(
            [this](const Contexto&) {
                // The cast selects the whole-number form of toString, and the Brazilian locale
                // groups the digits: 1234 prints as "1.234 audiência(s)".
                return QLocale(QLocale::Portuguese, QLocale::Brazil)
                           .toString(static_cast<qlonglong>(linhasImpressas->Valor())) +
                       QStringLiteral(" audiência(s)");
            },
            0, 1, 80, 5)
        .Nome(QStringLiteral("lblTotalAudiencias"))
        .Negrito();
}

// Copies the dialog's choices into a plain filter, so Preparar does not depend on the dialog.
// Optional members stay empty when their "all" box is checked, and also when nothing was picked in
// the list, so a forgotten choice acts as "all" here.
FiltroAudienciaMarcada TFormRelatorioAudienciaMarcada::FiltroDoDialogo(
    const TFormSelecionarDataCartorio& d) {
    FiltroAudienciaMarcada f;
    f.inicio = d.DataInicial->Date().date();
    f.fim = d.DataFinal->Date().date();
    // The office is not optional like the others. With none picked, 0 is bound, and the query
    // compares it like any other id instead of reading it as "all".
    f.cartorio = IdEscolhido(d.intCartorioId).value_or(0);
    f.competenciaNatureza = Escolha(d.chkTodosCompetencia, d.dbLkpCompetenciaNatureza);
    f.classeTipoAcao = Escolha(d.chkTodosCNJTipo, d.dbLkpCNJTipo);
    if (!d.chkTodosSituacaoAudiencia->isChecked())
        f.situacao = IdEscolhido(d.dbLkpSituacaoAudiencia);
    f.somenteRealizadas = d.cbRealizadas->isChecked();
    if (!d.chkProcessoStatus->isChecked()) f.status = IdEscolhido(d.IntProcessoStatusId);
    return f;
}

// Starts again from kSqlPrincipal on each call, so clauses of an earlier filter do not pile up. A
// marker left in place is an SQL comment on its own line and has no effect, so an absent choice
// needs no clause. The query stays closed here; QuickRepBeforePrint opens it.
void TFormRelatorioAudienciaMarcada::Preparar(const FiltroAudienciaMarcada& filtro) {
    using lancamento::TrocarMarcador;
    filtro_ = filtro;
    QString sql = kSqlPrincipal;
    // Any type other than "COMPETÊNCIA" is taken as a nature; the class below works the same way,
    // with "CLASSECNJ" as the text compared.
    if (filtro.competenciaNatureza)
        sql = TrocarMarcador(sql, QStringLiteral("--$andCompetenciaNatureza"),
                             filtro.competenciaNatureza->first == QStringLiteral("COMPETÊNCIA")
                                 ? kCompetencia
                                 : kNatureza);
    if (filtro.classeTipoAcao)
        sql = TrocarMarcador(
            sql, QStringLiteral("--$andClasseCNJTipoAcao"),
            filtro.classeTipoAcao->first == QStringLiteral("CLASSECNJ") ? kClasse : kTipoAcao);
    if (filtro.situacao)
        sql = TrocarMarcador(sql, QStringLiteral("--$andAudienciaSituacao"), kSituacao);
    if (filtro.somenteRealizadas)
        sql = TrocarMarcador(sql, QStringLiteral("--$andBolRelizada"), kRealizadas);
    if (filtro.status)
        sql = TrocarMarcador(sql, QStringLiteral("--$andintprocessostatusid"), kStatus);
    // The new text must be set before the values, since the parameters come from it. The
    // conditions below repeat those above so that a value is bound only where its clause was put
    // in.
    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    if (filtro.competenciaNatureza)
        sqlPrincipal.ParamByName("intCompetenciaNatureza") = filtro.competenciaNatureza->second;
    if (filtro.classeTipoAcao)
        sqlPrincipal.ParamByName("intClasseTipoAcao") = filtro.classeTipoAcao->second;
    if (filtro.situacao) sqlPrincipal.ParamByName("intAudienciaSituacaoId") = *filtro.situacao;
    if (filtro.status) sqlPrincipal.ParamByName("intProcessoStatusId") = *filtro.status;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intCartorioId") = filtro.cartorio;
    sqlPrincipal.ParamByName("dtaInicial") = filtro.inicio.startOfDay();
    // between includes both ends, and a bare date would mean midnight: a hearing at 14:30 on the
    // last day would fall out. The end is therefore 23:59:59 of that day.
    sqlPrincipal.ParamByName("dtaFinal") = QDateTime(filtro.fim, QTime(23, 59, 59));

    const QString formato = QStringLiteral("dd/MM/yyyy");
    // An appeal panel prints an agenda titled with the district's name; other courts get the
    // period in the title.
    if (Sessao().ObterConfProcesso().EhTurmaRecursal()) {
        Query comarca(Sessao().Conexao, kSqlNomeComarca);
        comarca.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        comarca.Open();
        Titulo->texto = QStringLiteral("PAUTA DE JULGAMENTO DA ") +
                        comarca.FieldByName("strComarca").AsString();
    } else
        Titulo->texto = QStringLiteral("Relatório de Audiências - Período Designado:  ") +
                        filtro.inicio.toString(formato) + QStringLiteral(" e ") +
                        filtro.fim.toString(formato);
    // Appended after both branches, each of which assigns the title anew, so repeated calls do not
    // add the suffix twice.
    if (filtro.somenteRealizadas) Titulo->texto += QStringLiteral(" - REALIZADAS");
}

// The order matters: the parties are looked up by the case ids of the open hearings, and the
// agenda text takes its date from the first of them. An already open query is kept, not read
// again.
void TFormRelatorioAudienciaMarcada::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    if (!sqlPrincipal.Active()) sqlPrincipal.Open();
    LerPartes();
    MontarTextoRecursal();
}

// Reads the parties of all listed cases with one query. It is called from several places as a
// cheap check, so callers need not know whether the parties were already read.
void TFormRelatorioAudienciaMarcada::LerPartes() {
    // Once per set of hearings: read again only when the hearings were.
    auto audiencias = sqlPrincipal.Result();
    if (sqlParte.Active() && audiencias == partesLidasDe_) return;
    sqlParte.Close();
    // Collects the case ids of the hearings into one array, which the query matches with any().
    sqlParte.ParamByName("Processos") = relatorio::ArrayDeInteiros(
        relatorio::DadosQuery(sqlPrincipal), QStringLiteral("intProcessoId"));
    sqlParte.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlParte.Open();
    // Remembers which result the parties belong to, and only after the query has opened; a failed
    // read is thus not taken for a finished one.
    partesLidasDe_ = std::move(audiencias);
}

// Composes the place and the agenda paragraph that the title band and the text export share. It
// moves sqlPrincipal to its first row, so a caller in the middle of a loop over the hearings would
// lose its position.
void TFormRelatorioAudienciaMarcada::MontarTextoRecursal() {
    QStringList local;
    // Without an open district row the list stays empty and so does the place; with one, court
    // building and address are joined by " - ".
    for (const char* campo : {"strForum", "strEndereco"})
        if (sqlComarca.Active() && !sqlComarca.IsEmpty())
            local.append(sqlComarca.FieldByName(campo).AsString());
    localSessao_ = local.join(QStringLiteral(" - "));
    // The place is already set at this point. With the band hidden the paragraph is emptied, so no
    // text from an earlier run remains, and the judges are not read.
    if (!QRBand5->visivel) {
        textoRecursal_.clear();
        return;
    }
    sqlJuiz.Close();
    sqlJuiz.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlJuiz.Open();
    QString presidente;
    QStringList membros;
    for (sqlJuiz.First(); !sqlJuiz.Eof(); sqlJuiz.Next()) {
        const QString juiz =
            QStringLiteral("MM. Juiz ") + sqlJuiz.FieldByName("strJuiz").AsString();
        // The row marked "S" fills the president's place in the text; the others are collected and
        // joined with " e " below.
        if (sqlJuiz.FieldByName("bolPresidenteTurma").AsString() == QStringLiteral("S"))
            presidente = juiz;
        else
            membros.append(juiz);
    }
    QString data;
    QString hora;
    // The query sorts by date, so the first row is the earliest hearing. With no hearings, date
    // and hour stay empty in the text.
    if (sqlPrincipal.Active() && !sqlPrincipal.IsEmpty()) {
        sqlPrincipal.First();
        const QDateTime designada = sqlPrincipal.FieldByName("dtaDesignada").AsDateTime();
        data = QLocale(QLocale::Portuguese, QLocale::Brazil)
                   .toString(designada.date(), QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"));
        // Only the hour is kept, since the sentence goes on with "horas": 14:30 gives "14".
        hora = designada.toString(QStringLiteral("hh"));
    }
    // The four texts go in with a single arg call, which replaces all places in one pass, so a "%"
    // sequence inside a name is not taken for a place to fill.
    textoRecursal_ =
        kTextoRecursal.arg(presidente, membros.join(QStringLiteral(" e ")), data, hora);
}

// Writes the report as plain text: place, wrapped agenda paragraph, then a block per hearing with
// its parties in columns padded with blanks. It leaves sqlPrincipal past its last row.
QString TFormRelatorioAudienciaMarcada::TextoExportacao() {
    // Without a prior preview the queries are still closed, and this runs the same preparation as
    // printing; otherwise the texts already composed are used.
    if (!sqlPrincipal.Active()) QuickRepBeforePrint();
    LerPartes();
    // The columns are looked up once, after LerPartes has opened the parties' query, instead of
    // for each party.
    const int participacao = partes_.Coluna(u"strTipoParticipacao");
    const int parte = partes_.Coluna(u"strParte");
    const int advogado = partes_.Coluna(u"strAdvogado");
    const int oab = partes_.Coluna(u"strOAB");
    QStringList linhas;
    linhas << QStringLiteral("Local: ") + localSessao_;
    // An empty paragraph adds no line here, so only the blank separator follows the place.
    linhas << Quebrar(textoRecursal_, 80);
    linhas << QString();
    const QString tab2 = QStringLiteral("\t\t");
    for (sqlPrincipal.First(); !sqlPrincipal.Eof(); sqlPrincipal.Next()) {
        const auto campo = [this](const char* nome) {
            return sqlPrincipal.FieldByName(nome).AsString();
        };
        linhas << QStringLiteral("Número do Recurso: ") + tab2 + campo("strnumerounico")
               << QStringLiteral("Número do Antigo: ") + tab2 + campo("intProcessoId")
               << QStringLiteral("Competência/Natureza: ") + tab2 + campo("Competencia_Natureza")
               << QStringLiteral("Classe/Tipo da Ação: ") + tab2 + campo("Classe_TipoAcao")
               << QStringLiteral("Tipo de Audiência: ") + tab2 + campo("STRTIPOAUDIENCIA")
               << QStringLiteral("Situação: \t\t\t\t") + campo("strAudienciaSituacao")
               << QStringLiteral("Pessoas ouvidas: \t\t\t") + campo("intPessoasASeremOuvidas")
               << QString();
        // Narrows the shared rows to this case, as the printed report does, so the count and the
        // row numbers below refer to this hearing's parties alone.
        partes_.Filtrar(sqlPrincipal.FieldByName("intProcessoId").AsLargeInt());
        if (partes_.Linhas() == 0) {
            linhas << QStringLiteral("Sem partes cadastradas");
        } else {
            // The heading and the rows below must use the same widths, 16 + 45 + 42 + 7 = 110
            // characters, or the columns no longer line up.
            linhas << Preencher(QStringLiteral("Participação"), 16) +
                          Preencher(QStringLiteral("Parte do processo"), 45) +
                          Preencher(QStringLiteral("Advogado"), 42) +
                          Preencher(QStringLiteral("OAB"), 7);
            for (int p = 0; p < partes_.Linhas(); ++p)
                linhas << Preencher(partes_.Texto(p, participacao), 16) +
                              Preencher(partes_.Texto(p, parte), 45) +
                              Preencher(partes_.Texto(p, advogado), 42) +
                              Preencher(partes_.Texto(p, oab), 7);
        }
        linhas << QString();
    }
    // join puts breaks only between lines, so the final one is added by hand.
    return linhas.join(u'\n') + u'\n';
}
