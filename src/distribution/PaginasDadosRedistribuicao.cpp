/*
 * Builds three read-only pages over one case and fills them on request. The pages share no state;
 * their queries use the session's connection and stay closed until a load method sets their
 * parameters. The first page copies its labels from a row the caller already has and reads the
 * subjects later, when its tab is shown: Mostrar comes first and makes the next TabProcessoShow
 * read again. The parties page is a master list with three details that follow its current row.
 * The costs page reads a single row into labels.
 */
#include "distribution/PaginasDadosRedistribuicao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "platform/relatorio/Formatos.h"

namespace {

// clang-format off
const QString kSqlAssunto = QStringLiteral(
    "select intOrdem, FDescricaoAssuntoCNJ(intAssuntoId) as strProcessoAssunto\n"
    "  from tblProcessoAssunto\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by intOrdem");

// The natural persons of the case, then the legal ones with their trade name
// where a natural person shows the mother's name.
const QString kSqlPartes = QStringLiteral(
    "select pp.intProcessoId, pa.intParteId, pa.strParte, tp.strTipoParticipacao, q.strQualificacao,\n"
    "       pf.strMae, tpa.strTipoParte, 'F' as bolFisicaOuJuridica\n"
    "  from tblParte pa\n"
    "  join tblProcessoParte pp on pp.intParteId = pa.intParteId\n"
    "  join tblParteFisica pf on pf.intParteId = pa.intParteId\n"
    "  left join tblQualificacao q on q.intQualificacaoId = pp.intQualificacaoId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    "  left join tblTipoParte tpa on tpa.intTipoParteId = pa.intTipoParteId\n"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "union\n"
    "select pp.intProcessoId, pa.intParteId, pa.strParte, tp.strTipoParticipacao, q.strQualificacao,\n"
    "       pj.strNomeFantasia, tpa.strTipoParte, 'J'\n"
    "  from tblParte pa\n"
    "  join tblProcessoParte pp on pp.intParteId = pa.intParteId\n"
    "  join tblParteJuridica pj on pj.intParteId = pa.intParteId\n"
    "  left join tblQualificacao q on q.intQualificacaoId = pp.intQualificacaoId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    "  left join tblTipoParte tpa on tpa.intTipoParteId = pa.intTipoParteId\n"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by strParte, intParteId");

// The lawyers of one party in the case.
const QString kSqlAdvogados = QStringLiteral(
    "select pp.intProcessoParteId, a.strAdvogado, a.strOAB, a.intUFOABId\n"
    "  from tblAdvogado a\n"
    "  join tblProcessoParteAdvogado ppa on ppa.intAdvogadoId = a.intAdvogadoId\n"
    "  join tblProcessoParte pp on pp.intProcessoParteId = ppa.intProcessoParteId\n"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and pp.intParteId = :intParteId\n"
    " order by a.strAdvogado");

// The aliases hang on the natural person's own key, so the party's id is first exchanged for it
// through tblParteFisica. No case is involved: the same person shows the same aliases in any case.
const QString kSqlAlcunhas = QStringLiteral(
    "select al.strParteFisicaAlcunha\n"
    "  from tblParteFisica pf\n"
    "  join tblParteFisicaAlcunha al on al.intParteFisicaId = pf.intParteFisicaId\n"
    " where pf.intParteId = :intParteId\n"
    " order by al.strParteFisicaAlcunha");

// In SQL a null joined with || makes the whole text null, hence the coalesce on both sides: a
// document "123" without a type shows as " - 123" instead of a blank row. The alias Documento is
// the name the grid's column uses.
const QString kSqlDocumentos = QStringLiteral(
    "select coalesce(t.strTipoDocumento, '') || ' - ' || coalesce(d.strDocumento, '') as Documento\n"
    "  from tblParteDocumento d\n"
    "  left join tblTipoDocumento t on t.intTipoDocumentoId = d.intTipoDocumentoId\n"
    " where d.intParteId = :intParteId\n"
    " order by d.intParteDocumentoId");

// The case's slip and its first cost account, with the sum of the account's amounts.
const QString kSqlCustas = QStringLiteral(
    "select b.intNumeroBoleto, b.dtaPagamento, c.intCustasId,\n"
    "       (select coalesce(sum(d.monCustasDiscriminacao), 0) from tblCustasDiscriminacao d\n"
    "         where d.intCustasId = c.intCustasId and d.intMunicipioComarcaId = c.intMunicipioComarcaId)\n"
    "       as monTotalCustas\n"
    "  from tblProcesso p\n"
    "  join tblBoleto b on b.intBoletoId = p.intBoletoId and b.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  join tblCustas c on c.intProcessoId = p.intProcessoId and c.intBoletoId = p.intBoletoId\n"
    "   and c.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    " where p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by c.intCustasId\n"
    " limit 1");
// clang-format on

const QString kMascaraValor = QStringLiteral("###,##0.00");

TADOQuery* Consulta(QObject* dono, const QString& nome, const QString& sql) {
    auto* consulta = new TADOQuery(dono, nome, Sessao().Conexao, sql);
    consulta->Tag = 1;
    return consulta;
}

// The data source is created with the grid as its owner and named after it with "ds" in front,
// such as dsgrdPartes. Each column is given as field, width and title split by tabs.
TwwDBGrid* Grade(QWidget* pai, const QString& nome, TADOQuery* consulta,
                 const QStringList& colunas) {
    auto* grade = new TwwDBGrid(pai, nome);
    grade->SetSelected(colunas);
    grade->SetDataSource(new TDataSource(grade, QStringLiteral("ds") + nome, consulta));
    return grade;
}

QWidget* Grupo(QWidget* pai, const QString& titulo, QWidget* conteudo) {
    auto* grupo = new QGroupBox(titulo, pai);
    conteudo->setParent(grupo);
    (new QVBoxLayout(grupo))->addWidget(conteudo);
    return grupo;
}

}  // namespace

// ---------------------------------------------------------------- "Processo"

TPaginaProcessoRedistribuicao::TPaginaProcessoRedistribuicao(QWidget* aba) : QWidget(aba) {
    setObjectName(QStringLiteral("PaginaProcesso"));
    auto* grade = new QGridLayout(this);
    // The value labels start empty and can be selected with the mouse, so a number can be copied
    // from a page that has no edit fields.
    auto valor = [this](const char* nome) {
        QLabel* rotulo = Rotulo(this, QString::fromLatin1(nome), {});
        rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return rotulo;
    };
    lblNumeroProcessoAntigo =
        LinhaRotulada(grade, 0, 0, Rotulo(this, {}, QStringLiteral("Número Antigo Processo:")),
                      valor("lblNumeroProcessoAntigo"));
    lblTermo =
        LinhaRotulada(grade, 1, 0, Rotulo(this, {}, QStringLiteral("Termo:")), valor("lblTermo"));
    lblQuantidadeDocumentos =
        LinhaRotulada(grade, 2, 0, Rotulo(this, {}, QStringLiteral("Qtde Documentos:")),
                      valor("lblQuantidadeDocumentos"));
    lblVolumes = LinhaRotulada(grade, 3, 0, Rotulo(this, {}, QStringLiteral("Volumes:")),
                               valor("lblVolumes"));
    lblObservacao = LinhaRotulada(grade, 4, 0, Rotulo(this, {}, QStringLiteral("Observação:")),
                                  valor("lblObservacao"));
    lblObservacao->setWordWrap(true);
    // The note wraps over several lines, and its caption would otherwise sit halfway down.
    // itemAtPosition gives null for an empty cell, so this has to follow the call that fills row
    // 4.
    grade->itemAtPosition(4, 0)->setAlignment(Qt::AlignTop);

    SqlAssunto = Consulta(this, QStringLiteral("SqlAssunto"), kSqlAssunto);
    grdAssuntos = Grade(
        this, QStringLiteral("grdAssuntos"), SqlAssunto,
        {QStringLiteral("intOrdem\t6\tOrdem"), QStringLiteral("strProcessoAssunto\t60\tAssunto")});
    // Five subjects in view.
    grdAssuntos->setFixedHeight(grdAssuntos->fontMetrics().height() * 8 + 12);
    grade->addWidget(grdAssuntos, 5, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(6, 1);
}

// Forgets the subjects even when the same case is shown again, so the next TabProcessoShow reads
// them afresh.
void TPaginaProcessoRedistribuicao::Mostrar(const TADOQuery& caso) {
    const auto texto = [&caso](const char* campo) {
        return caso.FieldByName(QLatin1String(campo)).AsString();
    };
    lblNumeroProcessoAntigo->setText(texto("strNumeroProcessoAntigo"));
    lblTermo->setText(texto("strMunicipioTermo"));
    lblQuantidadeDocumentos->setText(texto("intQuantidadeDocumentos"));
    lblVolumes->setText(texto("intVolumes"));
    lblObservacao->setText(texto("strObservacao"));
    SqlAssunto->Close();
    // Zero stands for no case read, so AssuntosCarregados answers false until the subjects are
    // read.
    assuntosDe_ = 0;
}

// Coming back to the tab for the same case costs no query: with case 120 read, a second call with
// 120 returns at once, and one with 121 reads again. Before anything is read, an id of 0 returns
// too, as it equals the initial value.
void TPaginaProcessoRedistribuicao::TabProcessoShow(int processoId) {
    if (assuntosDe_ == processoId) return;
    SqlAssunto->Close();
    SqlAssunto->ParamByName("intProcessoId") = processoId;
    SqlAssunto->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlAssunto->Open();
    // Set only after Open, so if Open throws the id isn't recorded and the next showing tries
    // again. It comes before the test for an empty result because a case without subjects also
    // counts as read.
    assuntosDe_ = processoId;
    // A case without subjects leaves the list closed.
    if (SqlAssunto->IsEmpty()) SqlAssunto->Close();
}

// ---------------------------------------------------------------- "Partes"

TPaginaPartesRedistribuicao::TPaginaPartesRedistribuicao(QWidget* aba) : QWidget(aba) {
    setObjectName(QStringLiteral("PaginaPartes"));
    SqlPartes = Consulta(this, QStringLiteral("SqlPartes"), kSqlPartes);
    SqlAdvogados = Consulta(this, QStringLiteral("SqlAdvogados"), kSqlAdvogados);
    SqlAlcunhas = Consulta(this, QStringLiteral("SqlAlcunhas"), kSqlAlcunhas);
    SqlDocumentos = Consulta(this, QStringLiteral("SqlDocumentos"), kSqlDocumentos);

    auto* coluna = new QVBoxLayout(this);
    grdPartes = Grade(this, QStringLiteral("grdPartes"), SqlPartes,
                      {QStringLiteral("strParte\t35\tNome Parte"),
                       QStringLiteral("strTipoParticipacao\t18\tTipo Participação"),
                       QStringLiteral("strQualificacao\t18\tQualificação"),
                       QStringLiteral("strMae\t30\tNome Mãe / Nome Fantasia"),
                       QStringLiteral("strTipoParte\t14\tTipo Parte")});
    coluna->addWidget(Grupo(this, QStringLiteral("Partes"), grdPartes), 2);
    auto* detalhes = new QHBoxLayout;
    grdAdvogados = Grade(this, QStringLiteral("grdAdvogados"), SqlAdvogados,
                         {QStringLiteral("strAdvogado\t30\tNome Advogado"),
                          QStringLiteral("strOAB\t10\tOAB"), QStringLiteral("intUFOABId\t4\tUF")});
    detalhes->addWidget(Grupo(this, QStringLiteral("Advogados"), grdAdvogados), 2);
    grdAlcunhas = Grade(this, QStringLiteral("grdAlcunhas"), SqlAlcunhas,
                        {QStringLiteral("strParteFisicaAlcunha\t20\tAlcunha")});
    detalhes->addWidget(Grupo(this, QStringLiteral("Alcunha"), grdAlcunhas), 1);
    grdDocumentos = Grade(this, QStringLiteral("grdDocumentos"), SqlDocumentos,
                          {QStringLiteral("Documento\t30\tDocumento")});
    detalhes->addWidget(Grupo(this, QStringLiteral("Documentos"), grdDocumentos), 1);
    coluna->addLayout(detalhes, 1);

    // Set last, once the detail queries it uses exist; from here on a move in the party list
    // reloads the details.
    SqlPartes->AfterScroll = [this](TADOQuery&) { SqlPartesAfterScroll(); };
}

// The case number is stored first because the details read it from processo_, and a scroll event
// may arrive while SqlPartes is opening.
void TPaginaPartesRedistribuicao::CarregaSQLPartes(int processoId) {
    processo_ = processoId;
    // Closed before the parties are read, so if that read throws, no details of the former case's
    // party stay on screen.
    for (TADOQuery* consulta : {SqlAdvogados, SqlAlcunhas, SqlDocumentos}) consulta->Close();
    SqlPartes->Close();
    SqlPartes->ParamByName("intProcessoId") = processoId;
    SqlPartes->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPartes->Open();
    // Loads the details of the first party without relying on Open to fire the scroll event; if it
    // does fire, they are just read twice. For a case without parties this leaves the details
    // closed.
    SqlPartesAfterScroll();
}

// Closes all three details before deciding what to open. Moving from a natural person to a legal
// one thus leaves the aliases closed instead of showing those of the former row.
void TPaginaPartesRedistribuicao::SqlPartesAfterScroll() {
    for (TADOQuery* consulta : {SqlAdvogados, SqlAlcunhas, SqlDocumentos}) consulta->Close();
    if (!SqlPartes->Active() || SqlPartes->IsEmpty()) return;
    const int parte = SqlPartes->FieldByName("intParteId").AsInteger();
    // Lawyers are bound to a party within a case, so this query takes the case, ComarcaId and the
    // party. The aliases and documents belong to the party alone and take only its id.
    SqlAdvogados->ParamByName("intProcessoId") = processo_;
    SqlAdvogados->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlAdvogados->ParamByName("intParteId") = parte;
    SqlAdvogados->Open();
    // Only a natural person has aliases.
    if (SqlPartes->FieldByName("bolFisicaOuJuridica").AsString() == u"F") {
        SqlAlcunhas->ParamByName("intParteId") = parte;
        SqlAlcunhas->Open();
    }
    SqlDocumentos->ParamByName("intParteId") = parte;
    SqlDocumentos->Open();
}

// ---------------------------------------------------------------- "Custas"

TPaginaCustasRedistribuicao::TPaginaCustasRedistribuicao(QWidget* aba) : QWidget(aba) {
    setObjectName(QStringLiteral("PaginaCustas"));
    auto* grade = new QGridLayout(this);
    auto linha = [&](int l, const QString& legenda, const char* nome) {
        return LinhaRotulada(grade, l, 0, Rotulo(this, {}, legenda),
                             Rotulo(this, QString::fromLatin1(nome), {}));
    };
    lblNumeroBoleto = linha(0, QStringLiteral("Número Boleto:"), "lblNumeroBoleto");
    lblValorAcao = linha(1, QStringLiteral("Valor Ação:"), "lblValorAcao");
    lblTotalCustas = linha(2, QStringLiteral("Total Custas:"), "lblTotalCustas");
    lblDataPagamento = linha(3, QStringLiteral("Data Pagamento:"), "lblDataPagamento");
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(4, 1);
    SqlCustas = Consulta(this, QStringLiteral("SqlCustas"), kSqlCustas);
}

// The value of the claim comes from the caller and shows even when the case has no costs; the rest
// comes from SqlCustas. The labels are reset before the query runs, so an empty result or an
// exception leaves a blank slip and date and a zero total, not the former case's figures.
void TPaginaCustasRedistribuicao::Carregar(int processoId, double valorAcao) {
    lblValorAcao->setText(relatorio::FormatarNumero(kMascaraValor, valorAcao));
    lblNumeroBoleto->clear();
    lblDataPagamento->clear();
    lblTotalCustas->setText(relatorio::FormatarNumero(kMascaraValor, 0));
    SqlCustas->Close();
    SqlCustas->ParamByName("intProcessoId") = processoId;
    SqlCustas->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlCustas->Open();
    // The query uses inner joins for the slip and the cost account, so a case lacking either gives
    // no row. A slip without a cost account therefore shows no number either.
    if (SqlCustas->IsEmpty()) return;
    lblNumeroBoleto->setText(SqlCustas->FieldByName("intNumeroBoleto").AsString());
    const QDate pagamento = SqlCustas->FieldByName("dtaPagamento").AsDate();
    lblDataPagamento->setText(pagamento.isValid() ? pagamento.toString(QStringLiteral("dd/MM/yyyy"))
                                                  : QString());
    lblTotalCustas->setText(relatorio::FormatarNumero(
        kMascaraValor, SqlCustas->FieldByName("monTotalCustas").AsFloat()));
}
