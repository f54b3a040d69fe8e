/*
 * Adds to the editing form a header with the data of one case and a way to jump to another. The
 * hidden intProcessoId ties it together: AbrirProcesso writes it, ProcessoId and
 * ParametrosDoProcesso read it, and FormShow passes it to MostrarDadosProcesso, which runs the
 * queries and fills the labels, so the case has to be set before the form is shown. AlternarClick
 * turns what the user types into an id, checks its sector, hands it over and closes the form. The
 * free functions near the end test a case's status or sector and tell the user what is restricted.
 */
#include "framework/FormBasicoProcesso.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>
#include <memory>

#include "framework/AlteracaoCompetenciaClasse.h"
#include "framework/Sessao.h"
#include "framework/VinculoControles.h"
#include "framework/Vocabulario.h"
#include "platform/Mensagens.h"
#include "platform/relatorio/Formatos.h"

namespace {

// Both summary selects are joined from this text when the program starts, in order of definition,
// so it must stay above them. It ends without a comma because one select goes on with "from" and
// the other with ", intMunicipioComarcaId".
const QString kColunasResumo = QStringLiteral(
    "intProcessoId, intProcessoPrincipalId, strObservacao, intQuantidadeDocumentos, intVolumes, "
    "strObjetoAcao,\n"
    "       intCompetenciaId, strCompetencia, intClasseCNJId, strClasseCNJ, strProcedimento, "
    "strProcessoFase,\n"
    "       strProcessoStatus, strSetor, strMunicipioComarca, strMunicipioTermo,\n"
    "       FDescricaoClasseCNJ(intClasseCNJId) as strclassecnjcompleta, intvaraid, strvara, "
    "intcartorioid,\n"
    "       strcartorio, dtadistribuicao, strtipodistribuicao, intProcessoReferenciaId, "
    "intSetorid,\n"
    "       bolAssistenciaJudiciaria, bolParteIsentaCustas, monAcao, bolSegredoJustica, "
    "bolReuPreso,\n"
    "       strNumeroUnico, intProcessoStatusId, strJuiz");

// The summary of the case on screen, within the user's district.
const QString kSqlProcesso = QStringLiteral("select ") + kColunasResumo +
                             QStringLiteral(
                                 "\n  from ViewResumoProcesso\n"
                                 " where intProcessoId = :intProcessoId\n"
                                 "   and intMunicipioComarcaId = :intMunicipioComarcaId");

// The cases attached to the case on screen.
const QString kSqlRelacionados = QStringLiteral(
    "select intProcessoId, strNumeroUnico from tblProcesso\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and intProcessoPrincipalId = :intProcessoId\n"
    " order by intProcessoId");

// One CNJ class and its parent, to walk the class tree upwards.
const QString kSqlEstruturaClasseCnj = QStringLiteral(
    "select intClasseCNJId, StrClasseCNJ, IntClasseCnjPaiId\n"
    "  from TblClasseCnj where intClasseCNJId = :intClasseCnjId");

// The summary of a case the user asks to switch to, with its district.
const QString kSqlProcessoAlternado = QStringLiteral("select ") + kColunasResumo +
                                      QStringLiteral(
                                          ", intMunicipioComarcaId\n  from ViewResumoProcesso\n"
                                          " where intProcessoId = :intProcessoId\n"
                                          "   and intMunicipioComarcaId = :intMunicipioComarcaId");

// The case with a formatted unique number in the user's district.
const QString kSqlProcessoPorNumeroUnico = QStringLiteral(
    "select intProcessoId from tblProcesso\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and strNumeroUnico = :strNumeroUnico");

// The case whose unique number has these parts, in the user's district.
const QString kSqlProcessoPorPartesDoNumero = QStringLiteral(
    "select intProcessoId from tblProcesso\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and intNSequencial = :intNSequencial and intNDV = :intNDV\n"
    "   and intNAno = :intNAno and intNUnidadeOrigemId = :intNUnidadeOrigemId");

// The sector that holds a case.
const QString kSqlSetorDoProcesso = QStringLiteral(
    "select strSetor, intSetorId from viewProcesso\n"
    " where intProcessoId = :intProcessoId and "
    "intMunicipioComarcaId = :intMunicipioComarcaId");

// The default text survives only on labels that LimparDadosProcesso leaves alone: when no case is
// found, lblProcessoPrincipal and lblComarca still show it.
QLabel* ValorCabecalho(QWidget* pai, const char* nome,
                       const QString& texto = QStringLiteral("NÃO INFORMADO")) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

QLabel* Aviso(QWidget* pai, const char* nome, const QString& texto) {
    QLabel* rotulo = ValorCabecalho(pai, nome, texto);
    QFont fonte = rotulo->font();
    fonte.setItalic(true);
    rotulo->setFont(fonte);
    rotulo->setStyleSheet(QStringLiteral("color: red"));
    return rotulo;
}

}  // namespace

// These hooks start empty, and calling an empty std::function throws, so each use tests the hook
// first; a button whose hook is not installed does nothing.
std::function<void(QWidget*, const QString&, int)> TFormBasicoProcesso::AbrirResumoProcesso;
std::function<void(QWidget*, const QString&, const QString&)>
    TFormBasicoProcesso::AbrirLocalizacaoProcesso;
std::function<void(int)> TFormBasicoProcesso::EntregarProcessoEscolhido;

TFormBasicoProcesso::TFormBasicoProcesso(QWidget* dono) : TFormBasico(dono) {
    // Only the caption of the base's Localizar changes. The word "Localização" goes to the new
    // button Procurar, so neither button's name matches what the user reads on it.
    Localizar->setText(QStringLiteral("&Pesquisar"));
    Procurar = NovoBotao(ToolBar2, QStringLiteral("Procurar"), QStringLiteral("&Localização"));
    ToolButton1 = NovoBotao(ToolBar2, QStringLiteral("ToolButton1"), QStringLiteral("&Processo"));
    Alternar = NovoBotao(ToolBar2, QStringLiteral("Alternar"), QStringLiteral("Alternar (F5)"),
                         QStringLiteral("Mude para um novo processo sem fechar esta tela.\n"
                                        "Tecle F5 para informar um novo número de processo."));

    // The object name matters: the base binds controls to columns and parameters by name, so a
    // descendant's statement with :intProcessoId takes its value from this hidden edit.
    intProcessoId = new TwwDBEdit(Panel4, QStringLiteral("intProcessoId"));
    intProcessoId->hide();
    LayoutTitulo()->addWidget(intProcessoId);

    gb_DadosProcessos = new QGroupBox(QStringLiteral("   Dados do Processo"), this);
    gb_DadosProcessos->setObjectName(QStringLiteral("gb_DadosProcessos"));
    gb_DadosProcessos->setFixedHeight(176);
    // Disabling the box disables its children too, the combo and the memo included; enabling one
    // of them alone has no effect while the box is off.
    gb_DadosProcessos->setEnabled(false);
    auto* cabecalho = new QGridLayout(gb_DadosProcessos);
    cabecalho->setVerticalSpacing(2);
    QWidget* g = gb_DadosProcessos;
    lblNumeroUnico = ValorCabecalho(g, "lblNumeroUnico", QStringLiteral("9-99.9999.9.99.9999"));
    lblProcesso = ValorCabecalho(g, "lblProcesso", QStringLiteral("99999999"));
    lblProcessoPrincipal = ValorCabecalho(g, "lblProcessoPrincipal");
    lblComarca = ValorCabecalho(g, "lblComarca");
    lblVara = ValorCabecalho(g, "lblVara");
    lblCartorio = ValorCabecalho(g, "lblCartorio");
    lblDistribuicao = ValorCabecalho(g, "lblDistribuicao");
    lblTipoDistribuicao = ValorCabecalho(g, "lblTipoDistribuicao");
    lblCompetencia = ValorCabecalho(g, "lblCompetencia");
    lblClasseCNJ = ValorCabecalho(g, "lblClasseCNJ");
    lblJuizProcesso = ValorCabecalho(g, "lblJuizProcesso");
    lblProcessoFase = ValorCabecalho(g, "lblProcessoFase");
    lblProcessoStatus = ValorCabecalho(g, "lblProcessoStatus");
    lblProcessoSetor = ValorCabecalho(g, "lblProcessoSetor");
    lblMonAcao = ValorCabecalho(g, "lblMonAcao");
    lblAssitenciaJudiciaria =
        Aviso(g, "lblAssitenciaJudiciaria", QStringLiteral("PARTE ISENTA DE CUSTAS"));
    lblReuPreso = Aviso(g, "lblReuPreso", QStringLiteral("RÉU PRESO"));
    lblJuizTitulo = new QLabel(QStringLiteral("Juiz:"), g);
    lblJuizTitulo->setObjectName(QStringLiteral("lblJuizTitulo"));
    lblProcessosRelacionados = new QLabel(QStringLiteral("Processos Relacionados:"), g);
    lblProcessosRelacionados->setObjectName(QStringLiteral("lblProcessosRelacionados"));
    lblProcessosRelacionados->hide();
    lkp_ProcessoRelacionado = new TwwDBLookupCombo(g, QStringLiteral("lkp_ProcessoRelacionado"));
    lkp_ProcessoRelacionado->Tag = 1;
    lkp_ProcessoRelacionado->LookupField = QStringLiteral("intProcessoId");
    lkp_ProcessoRelacionado->Selected = {QStringLiteral("strNumeroUnico\t25\tProcesso")};
    lkp_ProcessoRelacionado->hide();
    StrEstruturaCnj = new TMemo(g, QStringLiteral("StrEstruturaCnj"));
    StrEstruturaCnj->Tag = 1;
    StrEstruturaCnj->setReadOnly(true);
    StrEstruturaCnj->setMaximumHeight(36);

    const QList<QPair<QString, QLabel*>> esquerda{
        {QStringLiteral("Número:"), lblNumeroUnico},
        {QStringLiteral("Número Antigo:"), lblProcesso},
        {QStringLiteral("Comarca:"), lblComarca},
        {QStringLiteral("Vara:"), lblVara},
        {QStringLiteral("Secretaria:"), lblCartorio},
        {QStringLiteral("Distribuição:"), lblDistribuicao},
        {QStringLiteral("Tipo Distribuição:"), lblTipoDistribuicao}};
    // Must keep as many entries as esquerda, now seven each: the loop below counts on esquerda
    // alone and uses the same index here.
    const QList<QPair<QString, QLabel*>> direita{
        {QStringLiteral("Processo Principal:"), lblProcessoPrincipal},
        {QStringLiteral("Fase Processual:"), lblProcessoFase},
        {QStringLiteral("Status Processo:"), lblProcessoStatus},
        {QStringLiteral("Situação/Localização:"), lblProcessoSetor},
        {QStringLiteral("Competência:"), lblCompetencia},
        {QStringLiteral("Classe (CNJ):"), lblClasseCNJ},
        {QStringLiteral("Valor da Ação:"), lblMonAcao}};
    for (int i = 0; i < esquerda.size(); ++i) {
        cabecalho->addWidget(new QLabel(esquerda[i].first, g), i, 0);
        cabecalho->addWidget(esquerda[i].second, i, 1);
        cabecalho->addWidget(new QLabel(direita[i].first, g), i, 2);
        cabecalho->addWidget(direita[i].second, i, 3);
    }
    cabecalho->addWidget(lblJuizTitulo, 0, 4);
    cabecalho->addWidget(lblJuizProcesso, 0, 5);
    cabecalho->addWidget(lblProcessosRelacionados, 1, 4);
    cabecalho->addWidget(lkp_ProcessoRelacionado, 1, 5);
    // Covers rows 2 and 3 across the last two columns, which is why the two notices start at row
    // 4.
    cabecalho->addWidget(StrEstruturaCnj, 2, 4, 2, 2);
    cabecalho->addWidget(lblAssitenciaJudiciaria, 4, 4, 1, 2);
    cabecalho->addWidget(lblReuPreso, 5, 4, 1, 2);
    cabecalho->setColumnStretch(1, 1);
    cabecalho->setColumnStretch(3, 1);
    cabecalho->setColumnStretch(5, 1);
    // Under the title band, above the descendant's own controls.
    LayoutFormulario()->insertWidget(LayoutFormulario()->indexOf(Panel4) + 1, gb_DadosProcessos);

    BolEscolherProcesso = new TCheckBox(AreaCliente, QStringLiteral("BolEscolherProcesso"));
    BolEscolherProcesso->Tag = 1;
    BolEscolherProcesso->hide();
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

    Conexao& conexao = Sessao().Conexao;
    SqlProcesso = new TADOQuery(this, QStringLiteral("SqlProcesso"), conexao, kSqlProcesso);
    SqlProcesso->Tag = 1;
    SqlRelacionados =
        new TADOQuery(this, QStringLiteral("SqlRelacionados"), conexao, kSqlRelacionados);
    SqlRelacionados->Tag = 1;
    DsSqlRelacionados = new TDataSource(this, QStringLiteral("DsSqlRelacionados"), SqlRelacionados);
    SqlEstruturaClasseCNJ = new TADOQuery(this, QStringLiteral("SqlEstruturaClasseCNJ"), conexao,
                                          kSqlEstruturaClasseCnj);
    SqlEstruturaClasseCNJ->Tag = 1;

    connect(Procurar, &QToolButton::clicked, this, [this] { ProcurarClick(); });
    connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    connect(Alternar, &QToolButton::clicked, this, [this] { AlternarClick(); });
}

void TFormBasicoProcesso::FormCreate() {
    TFormBasico::FormCreate();
    // Switching cases starts turned off. A descendant that allows it must check the box after
    // calling this method, since an earlier check would be undone here.
    BolEscolherProcesso->setChecked(false);
}

void TFormBasicoProcesso::FormShow() {
    TFormBasico::FormShow();
    // MostrarDadosProcesso returns without touching the labels when the case is not found, so they
    // are emptied first and cannot keep an earlier case's data.
    LimparDadosProcesso();
    MostrarDadosProcesso(static_cast<int>(vinculo::TextoParaInteiro(intProcessoId->text())));
}

void TFormBasicoProcesso::InserirClick() {
    // The case id is carried over the base's handler, whatever that does to the bound controls, so
    // the new record still belongs to the case on screen.
    const QString processo = intProcessoId->text();
    TFormBasico::InserirClick();
    intProcessoId->setText(processo);
}

void TFormBasicoProcesso::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    TFormBasico::FormKeyDown(Key, Shift);
    // The base sees the key first, and if it sets Key to 0 the shortcut does not run. Key is
    // cleared before the click because the click may close the form. Going through the button also
    // respects its state: click() does nothing on a disabled button.
    if (Key == Qt::Key_F5) {
        Key = 0;
        Alternar->click();
    }
}

// ---------------------------------------------------------------- the header

void TFormBasicoProcesso::LimparDadosProcesso() {
    for (QLabel* rotulo :
         {lblCompetencia, lblClasseCNJ, lblJuizProcesso, lblProcessoFase, lblProcessoStatus,
          lblProcessoSetor, lblDistribuicao, lblTipoDistribuicao, lblVara, lblCartorio, lblMonAcao})
        rotulo->clear();
    StrEstruturaCnj->clear();
}

bool TFormBasicoProcesso::OferecerCompetenciaClasse() {
    // Relies on the header already being loaded, since the missing class is judged by the label
    // and not by the query. True is returned only when the dialog reports a change; refusing,
    // cancelling or having no case gives false.
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty() ||
        !lblClasseCNJ->text().trimmed().isEmpty())
        return false;
    if (MessageDlg(QStringLiteral("Este processo não possui Classe CNJ definida. Deseja informar a "
                                  "Competência e a Classe CNJ agora?"),
                   TipoMensagem::Confirmacao, Botoes::SimNao) != Resposta::Sim ||
        !AlteracaoCompetenciaClasse::Abrir)
        return false;
    const int processo = ProcessoId();
    if (!AlteracaoCompetenciaClasse::Abrir(this, Sessao().ComarcaId, processo)) return false;
    // Refreshes the class label; with the old blank text the next call would ask again.
    MostrarDadosProcesso(processo);
    return true;
}

void TFormBasicoProcesso::MostrarDadosProcesso(int processoId) {
    const TSessao& sessao = Sessao();
    bool comarcaOk = false;
    const int comarcaEdit = intMunicipioComarcaId->text().trimmed().toInt(&comarcaOk);
    // The form's own district wins when it is a whole number from 1 up: " 12 " gives 12, while "",
    // "0" or "abc" fall back to the session's district.
    const int comarca = (comarcaOk && comarcaEdit >= 1) ? comarcaEdit : sessao.ComarcaId;
    try {
        SqlProcesso->Close();
        SqlProcesso->ParamByName("intMunicipioComarcaId") = comarca;
        SqlProcesso->ParamByName("intProcessoId") = processoId;
        SqlProcesso->Open();
        SqlRelacionados->Close();
        SqlRelacionados->ParamByName("intMunicipioComarcaId") = comarca;
        // The cases attached to the same principal case, or to this one.
        const int principalId = SqlProcesso->RecordCount()
                                    ? SqlProcesso->FieldByName("intProcessoPrincipalId").AsInteger()
                                    : 0;
        // The parameter is named intProcessoId but the SQL compares it with
        // intProcessoPrincipalId. For case 50 attached to case 30 it receives 30, listing
        // everything attached to 30, case 50 included; for case 30 with no principal it receives
        // 30 again, giving the same list.
        SqlRelacionados->ParamByName("intProcessoId") = principalId != 0 ? principalId : processoId;
        SqlRelacionados->Open();
        lkp_ProcessoRelacionado->DefinirConsulta(*SqlRelacionados);
        // The query orders by id, so the preselected case is the one with the lowest id.
        if (!SqlRelacionados->IsEmpty())
            lkp_ProcessoRelacionado->SetLookupValue(
                SqlRelacionados->FieldByName("intProcessoId").AsString());
    } catch (const std::exception&) {
        // The labels are written only after both queries have opened, so a failure in either one
        // leaves the header as it was.
        MensagemAviso(QStringLiteral("Não foi possível exibir os Dados do Processo."));
        return;
    }
    if (SqlProcesso->IsEmpty()) return;

    const auto texto = [this](const char* campo) {
        return SqlProcesso->FieldByName(QLatin1String(campo)).AsString();
    };
    // Zeros are added on the left until there are 25 characters, the length of a formatted unique
    // number: "1234-56.2010.9.99.0001" has 22 and becomes "0001234-56.2010.9.99.0001". An empty
    // number turns into 25 zeros.
    QString numero = texto("strNumeroUnico");
    while (numero.size() <= 24) numero.prepend(u'0');
    lblNumeroUnico->setText(numero);
    lblProcesso->setText(texto("intProcessoId"));
    lblProcessoPrincipal->setText(texto("intProcessoPrincipalId"));
    lblComarca->setText(texto("strMunicipioComarca"));

    const bool assistencia = texto("bolAssistenciaJudiciaria") == QLatin1String("S");
    const bool isenta = texto("bolParteIsentaCustas") == QLatin1String("S");
    // With ComarcaTipo2 set the notice has a fixed text, and the two flags of the case play no
    // part.
    if (sessao.ComarcaTipo2) {
        lblAssitenciaJudiciaria->setText(QStringLiteral("Juizado Especial"));
    } else if (!assistencia && !isenta) {
        lblAssitenciaJudiciaria->hide();
    } else {
        // Shown again explicitly because an earlier case may have hidden it. When both flags are
        // "S", legal aid takes precedence over the exemption.
        lblAssitenciaJudiciaria->show();
        lblAssitenciaJudiciaria->setText(assistencia ? QStringLiteral("ASSISTÊNCIA JUDICIÁRIA")
                                                     : QStringLiteral("PARTE ISENTA DE CUSTAS"));
    }
    lblReuPreso->setVisible(texto("bolReuPreso") == QLatin1String("S"));
    lblCompetencia->setText(texto("strCompetencia"));
    lblClasseCNJ->setText(texto("strClasseCNJ"));
    StrEstruturaCnj->setPlainText(texto("strclassecnjcompleta"));
    lblJuizTitulo->setText(sessao.ComarcaTipo3 ? QStringLiteral("Juiz Relator:")
                                               : QStringLiteral("Juiz:"));
    lblJuizProcesso->setText(texto("strJuiz"));
    lblProcessoFase->setText(texto("strProcessoFase"));
    lblProcessoStatus->setText(texto("strProcessoStatus"));
    lblProcessoSetor->setText(texto("strSetor"));
    lblDistribuicao->setText(texto("dtaDistribuicao"));
    lblVara->setText(texto("strVara"));
    lblCartorio->setText(texto("strCartorio"));
    const QString referencia = texto("intProcessoReferenciaId");
    // The reference case is appended only when there is one: type "X" with reference 1234 reads "X
    // - 1234", and without a reference just "X".
    lblTipoDistribuicao->setText(
        texto("strTipoDistribuicao") +
        (referencia.isEmpty() ? QString() : QStringLiteral(" - ") + referencia));
    // The section after the semicolon is for negative amounts, which appear in parentheses instead
    // of with a minus sign.
    lblMonAcao->setText(relatorio::FormatarNumero(QStringLiteral("#,##0.00;(#,##0.00)"),
                                                  SqlProcesso->FieldByName("monAcao").AsFloat()));
}

// ---------------------------------------------------------------- summary and location

void TFormBasicoProcesso::ToolButton1Click() {
    if (AbrirResumoProcesso)
        AbrirResumoProcesso(this, intProcessoId->text().trimmed(), Sessao().ComarcaId);
}

void TFormBasicoProcesso::ProcurarClick() {
    // Unlike the summary above, this passes the district held by the form, not the session's, and
    // both values go as the text of the hidden edits.
    if (AbrirLocalizacaoProcesso)
        AbrirLocalizacaoProcesso(this, intProcessoId->text(), intMunicipioComarcaId->text());
}

// ---------------------------------------------------------------- switching case (F5)

bool TFormBasicoProcesso::ProcessoPertenceSetor(const QString& processoId) {
    const TSessao& sessao = Sessao();
    bool ok = false;
    const int id = processoId.trimmed().toInt(&ok);
    // Stops empty text, letters and numbers too large for an int before any query runs.
    // AlternarClick depends on this: a search that found nothing arrives here as an empty id.
    if (!ok) return false;
    Query consulta(Sessao().Conexao, kSqlProcessoAlternado);
    consulta.ParamByName("intProcessoId") = id;
    consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    consulta.Open();
    if (consulta.IsEmpty()) return false;
    // The distribution sector may switch to any case of its district; other sectors only to cases
    // they hold themselves. A case of another district has already failed as an empty result.
    if (sessao.SetorId == setor::Distribuicao) return true;
    return consulta.FieldByName("intsetorid").AsInteger() == sessao.SetorId;
}

void TFormBasicoProcesso::AlternarClick() {
    if (!BolEscolherProcesso->isChecked()) return;
    TSessao& sessao = Sessao();
    QString resposta;
    if (!InputQuery(QStringLiteral("Selecione um processo"),
                    QStringLiteral("Digite o número do processo : ") + u'\r' +
                        QStringLiteral("Ex: 00-00.0000.0.00.0000") + u'\r' +
                        QStringLiteral("      000000000000000") + u'\r' +
                        QStringLiteral("      000000"),
                    resposta))
        return;
    resposta = resposta.trimmed();
    if (resposta.isEmpty()) return;

    // The answer as a formatted unique number, as the internal id, or as the
    // unique number's digits read from the right (segment and court are not
    // compared). Every value reaches the statement as a parameter.
    QString id;
    // Fills the parameter that both searches share and takes the first row; with no row, id stays
    // empty and is refused further down.
    const auto procurar = [&sessao, &id](Query& consulta) {
        consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        consulta.Open();
        if (!consulta.IsEmpty()) id = consulta.FieldByName("intProcessoId").AsString();
    };
    if (resposta.contains(u'-') || resposta.contains(u'.')) {
        Query consulta(sessao.Conexao, kSqlProcessoPorNumeroUnico);
        consulta.ParamByName("strNumeroUnico") = resposta;
        procurar(consulta);
    } else if (resposta.size() < 14) {
        // Up to 13 characters are taken as the internal id unchecked; ProcessoPertenceSetor
        // decides whether they form a number.
        id = resposta;
    } else {
        // Takes tamanho characters that end doFim places from the right. For
        // "00012345620109990001" the calls give origin "0001", year "2010", check digits "56" and
        // sequence "0001234". When leading zeros are left out the start goes negative and the
        // length shrinks with it: for "345620109990001" the sequence starts at -5, so two
        // characters, "34", are read. At 13 characters nothing would be left for the sequence,
        // hence the limit of 14 above.
        const auto parte = [&resposta](int doFim, int tamanho) {
            const int inicio = static_cast<int>(resposta.size()) - doFim - tamanho;
            return resposta.mid(qMax(0, inicio), tamanho + qMin(0, inicio));
        };
        bool ok = true;
        // ok can only go from true to false, so one unreadable part out of the four cancels the
        // search. The range test comes before the cast because a larger value would be altered by
        // it.
        const auto inteiro = [&ok](const QString& texto) {
            bool parteOk = false;
            const qint64 valor = texto.toLongLong(&parteOk);
            ok = ok && parteOk && valor >= 0 && valor <= std::numeric_limits<int>::max();
            return static_cast<int>(valor);
        };
        const int origem = inteiro(parte(0, 4));
        const int ano = inteiro(parte(7, 4));
        const int dv = inteiro(parte(11, 2));
        const int sequencial = inteiro(parte(13, 7));
        if (ok) {
            Query consulta(sessao.Conexao, kSqlProcessoPorPartesDoNumero);
            consulta.ParamByName("intNSequencial") = sequencial;
            consulta.ParamByName("intNDV") = dv;
            consulta.ParamByName("intNAno") = ano;
            consulta.ParamByName("intNUnidadeOrigemId") = origem;
            procurar(consulta);
        }
    }

    if (!ProcessoPertenceSetor(id)) {
        MensagemAviso(QStringLiteral("Processo não existe ou não pertence a esta secretaria."));
        return;
    }
    if (EntregarProcessoEscolhido) EntregarProcessoEscolhido(id.toInt());
    // Both the id and this mark must be in place before the click below, because click() runs the
    // closing handlers before it returns. The id is known to parse, as ProcessoPertenceSetor has
    // just accepted it.
    sessao.AlternarPendente = true;
    try {
        Fechar->click();
    } catch (const std::exception& erro) {
        // Reported here because Qt does not support exceptions passing through its event delivery.
        MensagemErro(QStringLiteral("Erro ao mostrar a tela: ") + QString::fromUtf8(erro.what()));
    }
}

// ---------------------------------------------------------------- sector check of the descendants

bool AvisarSomenteAtualizacaoCadastral(int statusProcesso) {
    // False does not mean that the case is active: status 3 also gives false while the period is
    // not open. True means that the message was shown, so a caller need not warn again.
    if (!Sessao().PeriodoExcepcionalAberto) return false;
    if (statusProcesso != 3 && statusProcesso != 6 && statusProcesso != 7 && statusProcesso != 8)
        return false;
    MensagemInformacao(QStringLiteral(
        "ATENÇÃO: Este processo está arquivado, baixado ou suspenso e está acessível apenas "
        "para atualização cadastral, conforme período excepcional definido."));
    return true;
}

bool ProcessoNoSetorDoUsuario(int processoId) {
    // Differs from ProcessoPertenceSetor in two ways: it tells the user about a mismatch itself,
    // and it makes no exception for the distribution sector.
    const TSessao& sessao = Sessao();
    QString setor;
    int setorId = 0;
    try {
        Query consulta(Sessao().Conexao, kSqlSetorDoProcesso);
        consulta.ParamByName("intProcessoId") = processoId;
        consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        consulta.Open();
        if (!consulta.IsEmpty()) {
            setor = consulta.FieldByName("strSetor").AsString();
            setorId = consulta.FieldByName("intSetorId").AsInteger();
        }
    } catch (const std::exception&) {
        // Callers ask this on the way to another case: "not the user's
        // sector" only switches functions off, and a lost connection is
        // reported by the next statement the user actually runs.
        return false;
    }
    // A case that was not found leaves setorId at 0; without the second test it would match a
    // session whose SetorId is also 0.
    if (setorId == sessao.SetorId && setorId != 0) return true;
    MensagemInformacao(QStringLiteral("O processo está no setor ") + setor +
                       QStringLiteral(". Algumas funcionalidades foram inativadas."));
    return false;
}

void TFormBasicoProcesso::ParametrosDoProcesso(TADOQuery& consulta) const {
    // Empty or non-numeric text becomes 0. The SQL of the query passed in must declare both
    // parameters, and the district is the session's, not the form's.
    consulta.ParamByName("intProcessoId") = intProcessoId->text().toInt();
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
}

void TFormBasicoProcesso::AbrirProcesso(int processoId) {
    // Loads nothing by itself: FormShow reads the value later, and on a form already shown
    // MostrarDadosProcesso must be called to renew the header.
    intProcessoId->setText(QString::number(processoId));
}

int TFormBasicoProcesso::ProcessoId() const {
    return intProcessoId->text().trimmed().toInt();
}

void TFormBasicoProcesso::ReabrirDoProcesso(TADOQuery& consulta) const {
    // An open query keeps the rows of the previous case, so it is closed, given the current ids
    // and opened again, in that order.
    consulta.Close();
    ParametrosDoProcesso(consulta);
    consulta.Open();
}
