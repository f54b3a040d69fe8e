/*
 * Records one new movement of a convict. The opener gives the convict through DefinirApenado;
 * FormShow then loads the four lookup lists and calls InserirClick, which prepares an empty entry.
 * Choosing a kind of movement reads the S/N flags of its row and enables the matching fields.
 * SalvarClick gathers the fields and a fresh reading of the convict into one structure, lets
 * RecusaMovimentacao judge it, and inserts the movement in a transaction only when nothing is
 * refused. Labels, the end date and the sort of leave also depend on the kind, through functions
 * of movimentacao_apenado.
 */
#include "penal/FormMovimentarApenado.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QToolButton>

#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

using namespace movimentacao_apenado;

namespace {

// The kinds a clerk records for a convict (the automatic ones are the
// system's own), with the flags that say which fields each asks for.
const QString kSqlTipos = QStringLiteral(
    "select intTipoMovimentacaoVECId, strTipoMovimentacaoVEC, bolRemicao, bolPeriodo, bolRegimePena,"
    " bolLocal, bolSaida, bolData from tblTipoMovimentacaoVEC"
    " where bolAutomatico = 'N' and bolApenado = 'S' order by strTipoMovimentacaoVEC");

const QString kSqlRegimes = QStringLiteral(
    "select intRegimePenaId, strRegimePena from tblRegimePena order by strRegimePena");

// The left joins keep a place in the list even when it has no municipality or state; those columns
// are then empty.
const QString kSqlLocais = QStringLiteral(
    "select l.intLocalCumprimentoPenaId, l.strLocalCumprimentoPena, m.strMunicipio, u.strSigla"
    " from tblLocalCumprimentoPena l"
    " left join tblMunicipio m on m.intMunicipioId = l.intMunicipioId"
    " left join tblUF u on u.intUFId = m.intUFId"
    " order by l.strLocalCumprimentoPena");

// The district's leave programmes, of one kind when the movement's kind says.
const QString kSqlSaidas = QStringLiteral(
    "select s.intSaidaTemporariaId, s.strSaidaTemporaria, m.strMunicipio, u.strSigla"
    " from tblSaidaTemporaria s"
    " left join tblMunicipio m on m.intMunicipioId = s.intMunicipioId"
    " left join tblUF u on u.intUFId = m.intUFId"
    " where s.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and (cast(:bolConvencional as char(1)) is null or s.bolConvencional = :bolConvencional)"
    " order by s.strSaidaTemporaria");

// The convict as the checks read it.
const QString kSqlApenado = QStringLiteral(
    "select a.intApenadoStatusId, coalesce(a.intDiasRemidos, 0) as intDiasRemidos,"
    " coalesce(a.intDiasSursis, 0) as intDiasSursis,"
    " case when exists (select from tblProcessoVEC v where v.intApenadoId = a.intApenadoId"
    " and v.intMunicipioComarcaId = a.intMunicipioComarcaId and v.intProcessoVECStatusId = 4)"
    " then 'S' else 'N' end as bolPendente"
    " from tblApenado a"
    " where a.intApenadoId = :intApenadoId and a.intMunicipioComarcaId = :intMunicipioComarcaId");

// The movement; its number comes from the database, under the district's lock.
const QString kSqlInserir = QStringLiteral(
    "insert into tblMovimentacaoVEC (intMunicipioComarcaId, intTipoMovimentacaoVECId,"
    " dtaMovimentacaoVEC, strMovimentacaoVEC, dtaInicio, dtaTermino, intRegimePenaId, intDiasRemidos,"
    " intApenadoId, intPenaAno, intPenaMes, intPenaDia, intLocalCumprimentoPenaId, bolTrabalhoInterno,"
    " bolTrabalhoExterno, intSaidaTemporariaId, dtaSoltura)"
    " values (:intMunicipioComarcaId, :intTipoMovimentacaoVECId, :dtaMovimentacaoVEC,"
    " :strMovimentacaoVEC, :dtaInicio, :dtaTermino, :intRegimePenaId, :intDiasRemidos, :intApenadoId,"
    " null, null, null, :intLocalCumprimentoPenaId, :bolTrabalhoInterno, :bolTrabalhoExterno,"
    " :intSaidaTemporariaId, :dtaSoltura)"
    " returning intMovimentacaoVECId");

// The id to write, or a null when the field is disabled or nothing is chosen. The enabled test
// matters because a list keeps its choice when the kind changes: without it, a regime picked under
// one kind would be saved with another.
QVariant Id(const TwwDBLookupCombo* lista, bool habilitado) {
    if (!habilitado || lista->LookupValue().isEmpty()) return {};
    return lista->LookupValue().toInt();
}

// The same rule for dates: a disabled picker may still hold a date from an earlier kind, so its
// content counts only when the kind asks for it. An enabled but empty picker also gives null.
QVariant Data(const TwwDBDateTimePicker* data, bool habilitado) {
    const QDateTime valor = data->Date();
    if (!habilitado || !valor.isValid()) return {};
    return valor;
}

}  // namespace

// Builds the controls row by row, then the queries, then the signal connections. The queries are
// only created here; FormShow opens them.
TFormMovimentarApenado::TFormMovimentarApenado(QWidget* dono) : TFormBasicoVEC(dono) {
    setObjectName(QStringLiteral("FormMovimentarApenado"));
    setWindowTitle(QStringLiteral("Movimentação de Apenados"));
    Titulo->setText(QStringLiteral("Cadastrar Nova Movimentação de Apenado"));
    resize(720, 520);
    for (QToolButton* b : {Inserir, Imprimir, Localizar, VEC, Processo, Calculadora}) b->hide();
    ToolBar3->hide();
    SqlPrincipal->Tag = 1;

    QWidget* p = AreaCliente;
    auto* g = new QGridLayout(p);
    // Hidden carrier of the convict's id: DefinirApenado fills it, InserirClick preserves it and
    // SalvarClick reads it back as a number.
    intApenadoId = new TwwDBEdit(p, QStringLiteral("intApenadoId"));
    intApenadoId->hide();
    intApenadoId->Tag = 1;
    intMovimentacaoVECId = new TwwDBEdit(p, QStringLiteral("intMovimentacaoVECId"));
    intMovimentacaoVECId->hide();
    CampoChave = intMovimentacaoVECId;
    // Makes a lookup list: chave is the column whose value LookupValue returns, and colunas are
    // the columns shown, each as name, width and title separated by tabs.
    const auto lista = [&](const char* nome, const QString& chave, QStringList colunas) {
        auto* l = new TwwDBLookupCombo(p, QString::fromLatin1(nome));
        l->LookupField = chave;
        l->Selected = colunas;
        return l;
    };
    // The row being filled, shared with rotulo by reference. A label is placed before the row's
    // last control, whose linha++ moves on: "Data:" goes to row 2, dtaInicio and lblA stay there,
    // and dtaTermino closes it, so "Dias Remidos:" starts row 3. A control added after the
    // increment would fall into the next row.
    int linha = 0;
    const auto rotulo = [&](const char* texto) {
        auto* r = new QLabel(QString::fromUtf8(texto), p);
        g->addWidget(r, linha, 0);
        return r;
    };
    rotulo("Tipo Movimentação:");
    intTipoMovimentacaoVECId =
        lista("intTipoMovimentacaoVECId", QStringLiteral("intTipoMovimentacaoVECId"),
              {QStringLiteral("strTipoMovimentacaoVEC\t40\tTipo Movimentação")});
    g->addWidget(intTipoMovimentacaoVECId, linha++, 1, 1, 3);
    rotulo("Data Movimentação:");
    dtaMovimentacaoVEC = new TwwDBDateTimePicker(p, QStringLiteral("dtaMovimentacaoVEC"));
    dtaMovimentacaoVEC->DisplayFormat = QStringLiteral("dd/MM/yyyy HH:mm:ss");
    g->addWidget(dtaMovimentacaoVEC, linha++, 1);
    // This text is only the starting one; intTipoMovimentacaoVECIdChange sets it again according
    // to the kind, so the label is kept in a member.
    lblPeriodo = rotulo("Data:");
    lblPeriodo->setObjectName(QStringLiteral("lblPeriodo"));
    dtaInicio = new TwwDBDateTimePicker(p, QStringLiteral("dtaInicio"));
    g->addWidget(dtaInicio, linha, 1);
    lblA = new QLabel(QStringLiteral("a"), p);
    lblA->setObjectName(QStringLiteral("lblA"));
    g->addWidget(lblA, linha, 2);
    dtaTermino = new TwwDBDateTimePicker(p, QStringLiteral("dtaTermino"));
    g->addWidget(dtaTermino, linha++, 3);
    lblDiasRemidos = rotulo("Dias Remidos:");
    intDiasRemidos = new TwwDBEdit(p, QStringLiteral("intDiasRemidos"));
    // Only whole numbers from 0 to 99999 are accepted. The validator does not stop the field from
    // being left empty, which is why the save tests for that separately.
    intDiasRemidos->setValidator(new QIntValidator(0, 99999, intDiasRemidos));
    g->addWidget(intDiasRemidos, linha, 1);
    bolTrabalhoInterno = new QCheckBox(QStringLiteral("Trabalho Interno"), p);
    bolTrabalhoInterno->setObjectName(QStringLiteral("bolTrabalhoInterno"));
    g->addWidget(bolTrabalhoInterno, linha, 2);
    bolTrabalhoExterno = new QCheckBox(QStringLiteral("Trabalho Externo"), p);
    bolTrabalhoExterno->setObjectName(QStringLiteral("bolTrabalhoExterno"));
    g->addWidget(bolTrabalhoExterno, linha++, 3);
    lblRegimePena = rotulo("Regime Pena:");
    intRegimePenaId = lista("intRegimePenaId", QStringLiteral("intRegimePenaId"),
                            {QStringLiteral("strRegimePena\t30\tRegime")});
    g->addWidget(intRegimePenaId, linha++, 1, 1, 3);
    lblLocal = rotulo("Local Cumprimento Pena:");
    intLocalCumprimentoPenaId =
        lista("intLocalCumprimentoPenaId", QStringLiteral("intLocalCumprimentoPenaId"),
              {QStringLiteral("strLocalCumprimentoPena\t40\tLocal"),
               QStringLiteral("strMunicipio\t25\tMunicípio"), QStringLiteral("strSigla\t4\tUF")});
    g->addWidget(intLocalCumprimentoPenaId, linha++, 1, 1, 3);
    lblSaida = rotulo("Saída Temporária:");
    intSaidaTemporariaId = lista(
        "intSaidaTemporariaId", QStringLiteral("intSaidaTemporariaId"),
        {QStringLiteral("strSaidaTemporaria\t40\tSaída ou Programa"),
         QStringLiteral("strMunicipio\t25\tMunicípio"), QStringLiteral("strSigla\t4\tSigla")});
    g->addWidget(intSaidaTemporariaId, linha++, 1, 1, 3);
    lblSoltura = rotulo("Data de Soltura:");
    lblSoltura->setObjectName(QStringLiteral("lblSoltura"));
    dtaSoltura = new TwwDBDateTimePicker(p, QStringLiteral("dtaSoltura"));
    g->addWidget(dtaSoltura, linha++, 1);
    rotulo("Complemento:");
    strMovimentacaoVEC = new TMemo(p, QStringLiteral("strMovimentacaoVEC"));
    g->addWidget(strMovimentacaoVEC, linha++, 1, 1, 3);
    // linha has already moved past the memo, to 9, so linha - 1 is the memo's row, 8, and that row
    // takes the spare height.
    g->setRowStretch(linha - 1, 1);

    Conexao& conexao = Sessao().Conexao;
    SqlTipos = new TADOQuery(this, QStringLiteral("SqlTipos"), conexao, kSqlTipos);
    SqlRegimes = new TADOQuery(this, QStringLiteral("SqlRegimes"), conexao, kSqlRegimes);
    SqlLocais = new TADOQuery(this, QStringLiteral("SqlLocais"), conexao, kSqlLocais);
    SqlSaidas = new TADOQuery(this, QStringLiteral("SqlSaidas"), conexao, kSqlSaidas);
    for (TADOQuery* q : {SqlTipos, SqlRegimes, SqlLocais, SqlSaidas}) q->Tag = 1;

    // Connected after the queries exist, because the handler may reopen SqlSaidas.
    connect(intTipoMovimentacaoVECId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intTipoMovimentacaoVECIdChange(); });
    // The two kinds of work exclude each other.
    connect(bolTrabalhoInterno, &QCheckBox::toggled, this, [this](bool marcado) {
        // Unchecking the other box fires its own toggled signal with false, which does nothing, so
        // the two handlers cannot chase each other. Both boxes may be clear at the same time.
        if (marcado) bolTrabalhoExterno->setChecked(false);
    });
    connect(bolTrabalhoExterno, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado) bolTrabalhoInterno->setChecked(false);
    });
}

void TFormMovimentarApenado::DefinirApenado(int apenadoId) {
    intApenadoId->setText(QString::number(apenadoId));
}

// The lists are closed and reopened at each showing, so they follow changes made in their tables
// meanwhile. The convict must already be set, since InserirClick at the end carries the id over
// into the new entry.
void TFormMovimentarApenado::FormShow() {
    TFormBasicoVEC::FormShow();
    SqlTipos->Close();
    SqlTipos->Open();
    intTipoMovimentacaoVECId->DefinirConsulta(*SqlTipos);
    SqlRegimes->Close();
    SqlRegimes->Open();
    intRegimePenaId->DefinirConsulta(*SqlRegimes);
    SqlLocais->Close();
    SqlLocais->Open();
    intLocalCumprimentoPenaId->DefinirConsulta(*SqlLocais);
    // A null lists the district's leaves of both sorts, until a kind of movement narrows them.
    AbrirSaidas(QVariant());
    // The form opens ready for the new movement.
    InserirClick();
}

// Lists the leave programmes of the session's district. A null convencional satisfies the "is
// null" test in kSqlSaidas and so drops the condition; another value must equal bolConvencional.
// The cast in that test gives the parameter a type even when it is null.
void TFormMovimentarApenado::AbrirSaidas(const QVariant& convencional) {
    SqlSaidas->Close();
    SqlSaidas->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlSaidas->ParamByName("bolConvencional") = convencional;
    SqlSaidas->Open();
    // The list is given the query again after each reopening, so that it offers the new rows.
    intSaidaTemporariaId->DefinirConsulta(*SqlSaidas);
}

// Starts a new entry for the same convict. The id is taken before the base class prepares the
// record and put back afterwards, so the entry keeps its convict whatever the base does to the
// fields.
void TFormMovimentarApenado::InserirClick() {
    const QString apenado = intApenadoId->text();
    TFormBasicoVEC::InserirClick();
    intApenadoId->setText(apenado);
    Apagar->setEnabled(false);
    bolTrabalhoInterno->setChecked(false);
    bolTrabalhoExterno->setChecked(false);
    // Proposed from the workstation's clock; the clerk may change it, and the save writes what the
    // field then holds.
    dtaMovimentacaoVEC->SetDate(QDateTime::currentDateTime());
    // Called directly so that enabling, labels and visibility match the kind even if resetting the
    // list raised no change signal.
    intTipoMovimentacaoVECIdChange();
    EsquecerDigitado();
    intTipoMovimentacaoVECId->setFocus();
}

// Reads the flags from the chosen row of the kinds list. Only "S" counts as yes; "N", an empty
// value or a missing choice counts as no, so with no kind chosen every dependent field is
// disabled. The values are given by position and must follow the order of the fields in
// CamposDoTipo.
CamposDoTipo TFormMovimentarApenado::CamposDoTipoEscolhido() const {
    const auto flag = [this](const char* coluna) {
        return intTipoMovimentacaoVECId->ValorDaColuna(QString::fromLatin1(coluna)) == u"S";
    };
    return {flag("bolRemicao"), flag("bolPeriodo"), flag("bolRegimePena"),
            flag("bolLocal"),   flag("bolSaida"),   flag("bolData")};
}

// Adapts the form to the chosen kind. Fields are disabled, not cleared, so going back to the
// earlier kind finds the typed values again; the save therefore has to leave out what is disabled.
void TFormMovimentarApenado::intTipoMovimentacaoVECIdChange() {
    const CamposDoTipo campos = CamposDoTipoEscolhido();
    for (QWidget* w : std::initializer_list<QWidget*>{lblDiasRemidos, intDiasRemidos,
                                                      bolTrabalhoInterno, bolTrabalhoExterno})
        w->setEnabled(campos.remicao);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPeriodo, dtaInicio, lblA, dtaTermino})
        w->setEnabled(campos.periodo);
    lblRegimePena->setEnabled(campos.regime);
    intRegimePenaId->setEnabled(campos.regime);
    lblLocal->setEnabled(campos.local);
    intLocalCumprimentoPenaId->setEnabled(campos.local);
    lblSaida->setEnabled(campos.saida);
    intSaidaTemporariaId->setEnabled(campos.saida);
    lblSoltura->setEnabled(campos.data);
    dtaSoltura->setEnabled(campos.data);

    // No choice gives an empty text, which toInt turns into 0, so the functions below must also
    // accept 0 as a kind.
    const int tipo = intTipoMovimentacaoVECId->LookupValue().toInt();
    lblPeriodo->setText(RotuloPeriodo(tipo, lblPeriodo->text()));
    // Separate from enabling: a kind may ask for a period and yet have no end, and then only the
    // start date stays visible.
    lblA->setVisible(ComTermino(tipo));
    dtaTermino->setVisible(ComTermino(tipo));
    lblSoltura->setText(RotuloSoltura(tipo, lblSoltura->text()));
    if (const std::optional<QString> saida = TipoSaidaDoTipo(tipo)) AbrirSaidas(*saida);
}

// Works in a fixed order: collect the form, read the convict, judge, insert, close. Each refusal
// or database error returns before the closing steps, so the form stays open with what was typed.
void TFormMovimentarApenado::SalvarClick() {
    TSessao& sessao = Sessao();
    const CamposDoTipo campos = CamposDoTipoEscolhido();
    DadosMovimentacao dados;
    dados.tipo = intTipoMovimentacaoVECId->LookupValue().toInt();
    dados.campos = campos;
    // Tells only whether the field was filled, not how many days: "0" counts as filled and blanks
    // do not. The number itself is read again for the insert.
    dados.diasRemidos = !intDiasRemidos->text().trimmed().isEmpty();
    dados.trabalhoInterno = bolTrabalhoInterno->isChecked();
    dados.trabalhoExterno = bolTrabalhoExterno->isChecked();
    dados.inicio = dtaInicio->Date().date();
    // The hidden end picker may still hold a date from another kind, so the rules get a null date
    // when this kind has no end.
    dados.termino = ComTermino(dados.tipo) ? dtaTermino->Date().date() : QDate();
    dados.regime = !intRegimePenaId->LookupValue().isEmpty();
    dados.local = !intLocalCumprimentoPenaId->LookupValue().isEmpty();
    dados.saida = !intSaidaTemporariaId->LookupValue().isEmpty();
    dados.soltura = dtaSoltura->Date().isValid();
    // The convict as the database holds it now.
    Query apenado(sessao.Conexao, kSqlApenado);
    // Searched by convict and district together, the same pair that the insert below writes.
    apenado.ParamByName("intApenadoId") = intApenadoId->text().toInt();
    apenado.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    apenado.Open();
    // When no row is found, the convict's fields in dados keep their initial values and the rules
    // judge those.
    if (!apenado.Eof()) {
        dados.status = apenado.FieldByName("intApenadoStatusId").AsInteger();
        dados.remidosApenado = apenado.FieldByName("intDiasRemidos").AsInteger();
        dados.sursisApenado = apenado.FieldByName("intDiasSursis").AsInteger();
        // The query answers 'S' when at least one of the convict's cases in the district has the
        // status it tests for; one such case is enough.
        dados.processoPendente = apenado.FieldByName("bolPendente").AsString() == u"S";
    }
    // Judged before the insert is even prepared, so a refusal leaves the database untouched.
    if (const std::optional<Recusa> recusa = RecusaMovimentacao(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }

    // What the kind disables is written empty.
    Query inserir(sessao.Conexao, kSqlInserir);
    inserir.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    inserir.ParamByName("intTipoMovimentacaoVECId") = dados.tipo;
    inserir.ParamByName("dtaMovimentacaoVEC") = Data(dtaMovimentacaoVEC, true);
    inserir.ParamByName("strMovimentacaoVEC") = strMovimentacaoVEC->Text();
    inserir.ParamByName("dtaInicio") = Data(dtaInicio, campos.periodo);
    // Needs both conditions: the kind uses a period, and that period has an end.
    inserir.ParamByName("dtaTermino") = Data(dtaTermino, campos.periodo && ComTermino(dados.tipo));
    inserir.ParamByName("intRegimePenaId") = Id(intRegimePenaId, campos.regime);
    // Null rather than 0 for a kind without remission, so the row tells "does not apply" from a
    // number of days.
    inserir.ParamByName("intDiasRemidos") =
        campos.remicao ? QVariant(intDiasRemidos->text().toInt()) : QVariant();
    inserir.ParamByName("intApenadoId") = intApenadoId->text().toInt();
    inserir.ParamByName("intLocalCumprimentoPenaId") = Id(intLocalCumprimentoPenaId, campos.local);
    // Gives three results: "S", "N" or null. With remission and only internal work ticked, the two
    // columns get "S" and "N"; without remission both get null, even if a box is still ticked.
    const auto simNao = [&](bool marcado) {
        return campos.remicao ? QVariant(marcado ? QStringLiteral("S") : QStringLiteral("N"))
                              : QVariant();
    };
    inserir.ParamByName("bolTrabalhoInterno") = simNao(dados.trabalhoInterno);
    inserir.ParamByName("bolTrabalhoExterno") = simNao(dados.trabalhoExterno);
    inserir.ParamByName("intSaidaTemporariaId") = Id(intSaidaTemporariaId, campos.saida);
    inserir.ParamByName("dtaSoltura") = Data(dtaSoltura, campos.data);
    try {
        // The insert and the reading of the new id come before Confirmar; an ErroBanco raised in
        // this block skips the steps that remain and goes to the handler.
        Transacao transacao(sessao.Conexao);
        // Opened as a query, not merely executed, because "returning" yields a row: its single
        // column is the new movement's id.
        inserir.Open();
        intMovimentacaoVECId->setText(inserir.Fields(0).AsString());
        transacao.Confirmar();
    } catch (const ErroBanco& erro) {
        // The database's own refusal (another workstation moved the convict
        // first) is told as it is; any other failure by the form's message.
        ShowMessage(MensagemPropria(erro.diagnostico()) ? erro.mensagem() : kErroCadastro);
        return;
    }
    // Reached only after the transaction is confirmed, so the success message never precedes a
    // stored movement. The form then closes: one showing records at most one movement.
    Apagar->setText(QStringLiteral("&Apagar"));
    Salvar->setEnabled(false);
    EsquecerDigitado();
    ShowMessage(kSucesso);
    Close();
}
