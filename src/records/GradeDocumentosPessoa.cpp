/*
 * Edits the documents of one witness or juror directly in a grid, with the same code for both and
 * a separate set of statements for each. Abrir sets the person and loads the rows; the current row
 * is copied into the editors, typing marks it as being edited, and leaving the grid posts it,
 * cancels it or does nothing. Two flags carry this: carregando_ while the code itself fills the
 * editors, and editando_ once the user has changed something. The functions outside the class
 * build lookup lists and turn typed entries into database values for a person's data page.
 */
#include "records/GradeDocumentosPessoa.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/EdicaoNaGrade.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "records/DocumentosPessoaRegras.h"

namespace {

const QString kSqlTiposDocumento = QStringLiteral(
    "select intTipoDocumentoId, strTipoDocumento, strSiglaDocumento from tblTipoDocumento"
    " order by intTipoDocumentoId");

// The statements of each owner's documents; :intPessoaId is the witness or
// juror, :intDocumentoId the document.
struct SqlDocumentosDono {
    // Has to return the key under the alias intDocumentoId, which loading and locating use for
    // both owners.
    QString ler;
    // Returns the new key as intDocumentoId, so that Postar can find the row again after
    // rereading.
    QString inserir;
    // Returns the key too: no row back means that nothing matched the document and its person.
    QString alterar;
    // Asks for the person as well as the document, so a key belonging to someone else deletes
    // nothing.
    QString apagar;
};

// The only set with strOrgaoExpedidor; its editor and grid column exist only for witnesses.
const SqlDocumentosDono kSqlTestemunha{
    QStringLiteral(
        "select d.intTestemunhaId, d.intTestemunhaDocumentoId, d.intTestemunhaDocumentoId as"
        " intDocumentoId, d.intTipoDocumentoId, t.strTipoDocumento, d.strNumeroDocumento,"
        " d.dtaEmissaoDocumento, d.strOrgaoExpedidor"
        " from tblTestemunhaDocumento d"
        " join tblTipoDocumento t on t.intTipoDocumentoId = d.intTipoDocumentoId"
        " where d.intTestemunhaId = :intPessoaId order by d.intTestemunhaDocumentoId"),
    QStringLiteral(
        "insert into tblTestemunhaDocumento (intTestemunhaId, intTipoDocumentoId,"
        " strNumeroDocumento, dtaEmissaoDocumento, strOrgaoExpedidor)"
        " values (:intPessoaId, :intTipoDocumentoId, :strNumeroDocumento, :dtaEmissaoDocumento,"
        " :strOrgaoExpedidor) returning intTestemunhaDocumentoId as intDocumentoId"),
    QStringLiteral(
        "update tblTestemunhaDocumento set intTipoDocumentoId = :intTipoDocumentoId,"
        " strNumeroDocumento = :strNumeroDocumento, dtaEmissaoDocumento = :dtaEmissaoDocumento,"
        " strOrgaoExpedidor = :strOrgaoExpedidor"
        " where intTestemunhaDocumentoId = :intDocumentoId and intTestemunhaId = :intPessoaId"
        " returning intTestemunhaDocumentoId as intDocumentoId"),
    QStringLiteral("delete from tblTestemunhaDocumento where intTestemunhaDocumentoId ="
                   " :intDocumentoId and intTestemunhaId = :intPessoaId")};

// Has no :strOrgaoExpedidor parameter, which is why Postar sets that one only when the editor
// exists.
const SqlDocumentosDono kSqlJurado{
    QStringLiteral("select d.intJuradoId, d.intJuradoDocumentoId, d.intJuradoDocumentoId as"
                   " intDocumentoId, d.intTipoDocumentoId, t.strTipoDocumento,"
                   " d.strNumeroDocumento, d.dtaEmissaoDocumento"
                   " from tblJuradoDocumento d"
                   " join tblTipoDocumento t on t.intTipoDocumentoId = d.intTipoDocumentoId"
                   " where d.intJuradoId = :intPessoaId order by d.intJuradoDocumentoId"),
    QStringLiteral("insert into tblJuradoDocumento (intJuradoId, intTipoDocumentoId,"
                   " strNumeroDocumento, dtaEmissaoDocumento)"
                   " values (:intPessoaId, :intTipoDocumentoId, :strNumeroDocumento,"
                   " :dtaEmissaoDocumento) returning intJuradoDocumentoId as intDocumentoId"),
    QStringLiteral("update tblJuradoDocumento set intTipoDocumentoId = :intTipoDocumentoId,"
                   " strNumeroDocumento = :strNumeroDocumento,"
                   " dtaEmissaoDocumento = :dtaEmissaoDocumento"
                   " where intJuradoDocumentoId = :intDocumentoId and intJuradoId = :intPessoaId"
                   " returning intJuradoDocumentoId as intDocumentoId"),
    QStringLiteral("delete from tblJuradoDocumento where intJuradoDocumentoId = :intDocumentoId"
                   " and intJuradoId = :intPessoaId")};

// Answers a reference to one of the two constants. Any owner other than Testemunha gets the
// juror's set, so a third kind of owner would need its own branch.
const SqlDocumentosDono& Sql(DonoDocumentos dono) {
    return dono == DonoDocumentos::Testemunha ? kSqlTestemunha : kSqlJurado;
}

// The "is null" part is needed because a comparison with null is not true in SQL: with "= 1"
// alone, municipalities without a type would vanish from the list. Those without a matching state
// are dropped by the inner join.
const QString kSqlMunicipios = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla from tblMunicipio m"
    " join tblUF u on u.intUFId = m.intUFId"
    " where m.intTipoComarcaId = 1 or m.intTipoComarcaId is null order by m.strMunicipio");
const QString kSqlProfissoes =
    QStringLiteral("select intProfissaoId, strProfissao from tblProfissao order by strProfissao");
const QString kSqlNacionalidades = QStringLiteral(
    "select intNacionalidadeId, strNacionalidade from tblNacionalidade order by strNacionalidade");
const QString kSqlEstadosCivis = QStringLiteral(
    "select intEstadoCivilId, strEstadoCivil from tblEstadoCivil order by strEstadoCivil");
const QString kSqlGrausInstrucao = QStringLiteral(
    "select intGrauInstrucaoId, strGrauInstrucao from tblGrauInstrucao order by strGrauInstrucao");

QString Digitado(const QLineEdit* edit) {
    return TextoDigitadoPessoa(edit);
}

}  // namespace

// Builds the editors, the grid and its query, then joins them through Edicao. The owner is fixed
// here for the object's life and chooses the statements, the columns and their headings; no rows
// are read until Abrir is called.
TGradeDocumentosPessoa::TGradeDocumentosPessoa(QWidget* pai, DonoDocumentos dono)
    : QWidget(pai), dono_(dono) {
    setObjectName(QStringLiteral("GradeDocumentos"));
    auto* layout = new QGridLayout(this);
    const bool testemunha = dono == DonoDocumentos::Testemunha;

    intTipoDocumentoId = new TwwDBLookupCombo(this, QStringLiteral("intTipoDocumentoId"));
    intTipoDocumentoId->LookupField = QStringLiteral("intTipoDocumentoId");
    // The witness's list leads with the abbreviation, the juror's with the type's name.
    const QString sigla = QStringLiteral("strSiglaDocumento\t6\tSigla");
    const QString tipo = QStringLiteral("strTipoDocumento\t30\tTipo Documento");
    intTipoDocumentoId->Selected = testemunha ? QStringList{sigla, tipo} : QStringList{tipo, sigla};
    strNumeroDocumento = new TMaskEdit(this, QStringLiteral("strNumeroDocumento"));
    strNumeroDocumento->setMaxLength(50);
    dtaEmissaoDocumento = new TMaskEdit(this, QStringLiteral("dtaEmissaoDocumento"));
    dtaEmissaoDocumento->SetEditMask(QStringLiteral("99/99/9999"));

    // Made for witnesses only; the code that follows tests the pointer before using it.
    if (testemunha) {
        strOrgaoExpedidor = new TwwDBEdit(this, QStringLiteral("strOrgaoExpedidor"));
        strOrgaoExpedidor->setMaxLength(50);
    }

    btnNovoDocumento = BotaoFerramenta(this, QStringLiteral("btnNovoDocumento"),
                                       QStringLiteral("+"), QStringLiteral("Novo documento"));
    connect(btnNovoDocumento, &QToolButton::clicked, this, [this] {
        // The row being typed is kept as the grid keeps it when the clerk leaves it.
        Sair();
        // editando_ is still true here when Sair could not post the row because it was refused.
        // The row is then kept for correction, where calling Novo would throw away what was typed.
        if (!editando_) Novo();
        intTipoDocumentoId->setFocus();
    });

    GridDocumentos = new TwwDBGrid(
        this, testemunha ? QStringLiteral("GridDocumentos") : QStringLiteral("gridDocumentos"));
    layout->addWidget(Rotulo(this, {}, QStringLiteral("Documentos:")), 0, 0);
    layout->addWidget(btnNovoDocumento, 0, 1, Qt::AlignRight);
    layout->addWidget(GridDocumentos, 1, 0, 1, 2);
    layout->setRowStretch(1, 1);

    // The row is the grid's own, never the form's main query.
    intTipoDocumentoId->Tag = 1;
    strNumeroDocumento->Tag = 1;
    dtaEmissaoDocumento->Tag = 1;
    if (strOrgaoExpedidor) strOrgaoExpedidor->Tag = 1;

    Conexao& conexao = Sessao().Conexao;
    SqlDocumentos = new TADOQuery(this, QStringLiteral("SqlDocumentos"), conexao, Sql(dono).ler);
    SqlDocumentos->Tag = 1;
    DsDocumentos = new TDataSource(this, QStringLiteral("dsDocumentos"), SqlDocumentos);
    QStringList colunas = {testemunha ? QStringLiteral("strTipoDocumento\t25\tTipo Documento")
                                      : QStringLiteral("strTipoDocumento\t25\tTipo do Documento"),
                           testemunha
                               ? QStringLiteral("strNumeroDocumento\t20\tNúmero Documento")
                               : QStringLiteral("strNumeroDocumento\t20\tNúmero do Documento"),
                           testemunha ? QStringLiteral("dtaEmissaoDocumento\t12\tData Emissão")
                                      : QStringLiteral("dtaEmissaoDocumento\t12\tData de Emissão")};
    if (testemunha) colunas << QStringLiteral("strOrgaoExpedidor\t20\tÒrgão Emissor");
    GridDocumentos->SetSelected(colunas);
    GridDocumentos->SetDataSource(DsDocumentos);
    // From here on the grid's editing is driven through callbacks: Edicao asks whether a row is
    // being edited and passes on ending, inserting, deleting and cancelling, while the decisions
    // stay in this class.
    Edicao = new TEdicaoNaGrade(GridDocumentos);
    // The column shows the type's name, but its editor is the combo whose value is the type's id;
    // Postar writes the id.
    Edicao->Editor(QStringLiteral("strTipoDocumento"), intTipoDocumentoId);
    Edicao->Editor(QStringLiteral("strNumeroDocumento"), strNumeroDocumento);
    Edicao->Editor(QStringLiteral("dtaEmissaoDocumento"), dtaEmissaoDocumento);
    if (strOrgaoExpedidor) Edicao->Editor(QStringLiteral("strOrgaoExpedidor"), strOrgaoExpedidor);
    Edicao->Editando = [this] { return editando_; };
    Edicao->TerminarLinha = [this] { Sair(); };
    Edicao->Inserir = [this] {
        Novo();
        intTipoDocumentoId->setFocus();
    };
    Edicao->Apagar = [this] { ApagarClick(); };
    Edicao->Cancelar = [this] { Cancelar(); };
    // Moving to another row loads it into the editors. The load replaces their content and resets
    // editando_, so a changed row has to be posted before the query moves.
    SqlDocumentos->AfterScroll = [this](TADOQuery&) { CarregarLinhaAtual(); };

    Query tipos(conexao, kSqlTiposDocumento);
    tipos.Open();
    intTipoDocumentoId->DefinirConsulta(tipos);

    // A change of type goes through AplicarMascaraGrid, which sets editando_ itself; the text
    // edits below use Mudou.
    connect(intTipoDocumentoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this](const QString& valor) { AplicarMascaraGrid(valor.toInt()); });
    // textEdited is sent for the user's typing and not for setText(), so loading a row does not
    // mark it as changed. The null entry stands for the juror's absent editor and is skipped.
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{
             strNumeroDocumento, dtaEmissaoDocumento,
             strOrgaoExpedidor ? static_cast<QLineEdit*>(strOrgaoExpedidor) : nullptr})
        if (edit) connect(edit, &QLineEdit::textEdited, this, [this] { Mudou(); });
}

TGradeDocumentosPessoa::~TGradeDocumentosPessoa() {
    // The grid goes with its children after this object: a focus change while it goes
    // must not post into a list already gone.
    Edicao->Editando = nullptr;
    Edicao->TerminarLinha = nullptr;
}

// Marks the row as edited, except while the code is filling the editors.
void TGradeDocumentosPessoa::Mudou() {
    if (!carregando_) editando_ = true;
}

// Gives the number editor the mask of the document type. While a row loads that is all; when the
// user picks the type, the row also counts as edited, and a number typed for another type is
// dropped.
void TGradeDocumentosPessoa::AplicarMascaraGrid(int tipo) {
    // Compared before tipoAnterior_ is overwritten, otherwise the two would always be equal.
    const bool mudou = tipo != tipoAnterior_;
    tipoAnterior_ = tipo;
    if (carregando_) {
        strNumeroDocumento->SetEditMask(MascaraNumeroDocumento(tipo));
        return;
    }
    editando_ = true;
    // Read under the old mask, before the new one can alter the text.
    const bool tinhaNumero = !Digitado(strNumeroDocumento).isEmpty();
    strNumeroDocumento->SetEditMask(MascaraNumeroDocumento(tipo));
    // Going from type 2 to type 3 with a number typed clears it, as it was entered for the other
    // mask. Choosing type 2 again leaves it.
    if (mudou && tinhaNumero) strNumeroDocumento->clear();
}

// Shows the documents of a person, and also serves as the reread after a delete. With an id of 0
// or less the query stays closed and the grid offers a blank row, which Postar will not write
// until there is a person.
void TGradeDocumentosPessoa::Abrir(int pessoaId) {
    pessoaId_ = pessoaId;
    SqlDocumentos->Close();
    if (pessoaId > 0) {
        SqlDocumentos->ParamByName("intPessoaId") = pessoaId;
        SqlDocumentos->Open();
    }
    if (SqlDocumentos->Active() && !SqlDocumentos->IsEmpty())
        CarregarLinhaAtual();
    else
        Novo();
}

// Puts the editors on a blank row. carregando_ is held while they are emptied, so the changes are
// not taken for the user's and editando_ ends false.
void TGradeDocumentosPessoa::Novo() {
    carregando_ = true;
    // 0 marks a row not yet in the database: Postar inserts it, and ApagarClick has nothing to
    // delete.
    documentoId_ = 0;
    tipoAnterior_ = 0;
    intTipoDocumentoId->SetLookupValue({});
    strNumeroDocumento->SetEditMask({});
    strNumeroDocumento->clear();
    dtaEmissaoDocumento->clear();
    if (strOrgaoExpedidor) strOrgaoExpedidor->clear();
    carregando_ = false;
    editando_ = false;
    Edicao->EditarNovaLinha();
}

// Copies the query's current row into the editors, or falls back to a blank one when there is no
// row. Runs on every scroll, so anything typed and not posted is replaced.
void TGradeDocumentosPessoa::CarregarLinhaAtual() {
    if (!SqlDocumentos->Active() || SqlDocumentos->IsEmpty()) return Novo();
    carregando_ = true;
    documentoId_ = SqlDocumentos->FieldByName("intDocumentoId").AsInteger();
    const int tipo = SqlDocumentos->FieldByName("intTipoDocumentoId").AsInteger();
    intTipoDocumentoId->SetLookupValue(QString::number(tipo));
    // Called directly so that the mask fits the type before the number is put in below, whether or
    // not setting the combo has signalled a change.
    AplicarMascaraGrid(tipo);
    strNumeroDocumento->setText(
        NumeroDocumentoExibido(SqlDocumentos->FieldByName("strNumeroDocumento").AsString(), tipo));
    const Campo emissao = SqlDocumentos->FieldByName("dtaEmissaoDocumento");
    // A null date leaves the editor empty; 5 March 2020 becomes 05/03/2020, which fits the mask.
    dtaEmissaoDocumento->setText(
        emissao.IsNull() ? QString()
                         : emissao.AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    if (strOrgaoExpedidor)
        strOrgaoExpedidor->setText(SqlDocumentos->FieldByName("strOrgaoExpedidor").AsString());
    carregando_ = false;
    editando_ = false;
    // RecNo counts from 1 and the grid's rows from 0, so record 1 is edited in row 0.
    Edicao->EditarLinha(SqlDocumentos->RecNo() - 1);
}

// Checks and writes the row, then rereads the list and returns to the written document. A false
// return for a refused type, number or date, or for a database error, leaves editando_ and the
// editors alone, so the user can correct the row.
bool TGradeDocumentosPessoa::Postar() {
    if (pessoaId_ <= 0) return false;
    DadosDocumentoPessoa dados;
    dados.Tipo = intTipoDocumentoId->LookupValue().toInt();
    dados.Numero = strNumeroDocumento->text();
    if (const std::optional<Recusa> recusa = RecusaDocumentoPessoa(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return false;
    }
    // Goes through Digitado because an untouched date is not empty text: its mask may leave
    // "__/__/____", which has to count as no date and not as a wrong one.
    const QString emissao = Digitado(dtaEmissaoDocumento);
    const QDate dataEmissao = emissao.isEmpty() ? QDate() : DataNascimentoDigitada(emissao);
    if (!emissao.isEmpty() && !dataEmissao.isValid()) {
        ShowMessage(kDataInvalida);
        dtaEmissaoDocumento->setFocus();
        return false;
    }
    // The same key decides the statement and, below, whether :intDocumentoId is set, since the
    // insert has no such parameter.
    const bool novo = documentoId_ <= 0;
    Query gravar(Sessao().Conexao, novo ? Sql(dono_).inserir : Sql(dono_).alterar);
    gravar.ParamByName("intPessoaId") = pessoaId_;
    if (!novo) gravar.ParamByName("intDocumentoId") = documentoId_;
    gravar.ParamByName("intTipoDocumentoId") = dados.Tipo;
    gravar.ParamByName("strNumeroDocumento") = NumeroDocumentoGravado(dados);
    gravar.ParamByName("dtaEmissaoDocumento") =
        dataEmissao.isValid() ? QVariant(QDateTime(dataEmissao, QTime(0, 0))) : QVariant();
    // An empty QVariant carries no type, so the parameter is declared a date and time for the case
    // in which null is sent.
    gravar.ParamByName("dtaEmissaoDocumento").DataType = TipoCampo::DataHora;
    if (strOrgaoExpedidor) {
        const QString orgao = strOrgaoExpedidor->text().trimmed();
        gravar.ParamByName("strOrgaoExpedidor") = orgao.isEmpty() ? QVariant() : QVariant(orgao);
    }
    int gravado = 0;
    try {
        // Opened rather than executed, because both statements return the key of the row they
        // wrote.
        gravar.Open();
        if (!gravar.IsEmpty()) gravado = gravar.FieldByName("intDocumentoId").AsInteger();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return false;
    }
    if (gravado <= 0) {
        // Someone else deleted the document meanwhile.
        MensagemAviso(QStringLiteral("Não foi possível Posicionar no Registro Recém Incluído."));
    }
    // After the reread, opening may scroll and load another row, changing documentoId_. The
    // written key is therefore kept in gravado and used to find the document again.
    SqlDocumentos->Close();
    SqlDocumentos->ParamByName("intPessoaId") = pessoaId_;
    SqlDocumentos->Open();
    editando_ = false;
    if (gravado > 0 && SqlDocumentos->Locate("intDocumentoId", gravado))
        CarregarLinhaAtual();
    else
        Novo();
    return true;
}

// Drops what was typed. An existing document is located and loaded again from the open query
// without asking the database; a new row, or one no longer found, becomes a blank row.
void TGradeDocumentosPessoa::Cancelar() {
    if (documentoId_ > 0 && SqlDocumentos->Active() &&
        SqlDocumentos->Locate("intDocumentoId", documentoId_))
        CarregarLinhaAtual();
    else
        Novo();
}

// Decides what becomes of the row when the user leaves it, from whether it was edited and which
// type it has; no type counts as 0.
void TGradeDocumentosPessoa::Sair() {
    switch (AoSairDaGrade(editando_, intTipoDocumentoId->LookupValue().toInt())) {
        case SaidaGrade::Postar:
            // The result is not needed: a refusal has already been told and leaves editando_ true,
            // which the new-document button checks.
            Postar();
            break;
        case SaidaGrade::Cancelar:
            Cancelar();
            break;
        case SaidaGrade::Nada:
            break;
    }
}

// On a row being edited, deleting means giving up the changes, and the stored document is kept. A
// second click, with nothing being edited, is what deletes it.
void TGradeDocumentosPessoa::ApagarClick() {
    if (editando_) {
        if (Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) Cancelar();
        return;
    }
    // The key is tested first, so a blank new row returns without a question.
    if (documentoId_ <= 0 || !Confirmar(QStringLiteral("Deseja apagar o registro?"))) return;
    try {
        Query apagar(Sessao().Conexao, Sql(dono_).apagar);
        apagar.ParamByName("intPessoaId") = pessoaId_;
        apagar.ParamByName("intDocumentoId") = documentoId_;
        apagar.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
    }
    // Runs after a failed delete as well, so the grid shows what the database really holds.
    Abrir(pessoaId_);
}

// ---------------------------------------------------------------- a person's data page

TwwDBLookupCombo* NovaListaPessoa(QWidget* pai, const QString& nome, ListaPessoa lista) {
    // sql points at one of the constants at the top, which outlive the call, so the text is not
    // copied.
    struct Definicao {
        const QString* sql;
        const char* chave;
        QStringList colunas;
    };
    const Definicao definicao = [lista]() -> Definicao {
        switch (lista) {
            case ListaPessoa::Municipio:
                return {&kSqlMunicipios,
                        "intMunicipioId",
                        {QStringLiteral("strMunicipio\t30\tMunicípio"),
                         QStringLiteral("strSigla\t4\tUF")}};
            case ListaPessoa::Profissao:
                return {&kSqlProfissoes,
                        "intProfissaoId",
                        {QStringLiteral("strProfissao\t30\tProfissão")}};
            case ListaPessoa::Nacionalidade:
                return {&kSqlNacionalidades,
                        "intNacionalidadeId",
                        {QStringLiteral("strNacionalidade\t30\tNacionalidade")}};
            case ListaPessoa::EstadoCivil:
                return {&kSqlEstadosCivis,
                        "intEstadoCivilId",
                        {QStringLiteral("strEstadoCivil\t30\tEstado Civil")}};
            // GrauInstrucao leaves the switch for the return after it, which also gives the
            // function an answer on every path.
            case ListaPessoa::GrauInstrucao:
                break;
        }
        return {&kSqlGrausInstrucao,
                "intGrauInstrucaoId",
                {QStringLiteral("strGrauInstrucao\t30\tGrau de Instrução")}};
    }();
    auto* combo = new TwwDBLookupCombo(pai, nome);
    // The key column has to be in the chosen statement, as the combo's value is taken from it.
    combo->LookupField = QString::fromLatin1(definicao.chave);
    combo->Selected = definicao.colunas;
    Query consulta(Sessao().Conexao, *definicao.sql);
    consulta.Open();
    combo->DefinirConsulta(consulta);
    return combo;
}

// Blank text is stored as null and other text without its outer spaces, so "  " and an empty edit
// give the same value.
QVariant TextoOuNuloPessoa(const QString& texto) {
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? QVariant() : QVariant(limpo);
}

// With nothing chosen toInt() gives 0, and null is sent instead of an id that stands for no row.
QVariant IdOuNuloPessoa(const TwwDBLookupCombo* lista) {
    const int id = lista->LookupValue().toInt();
    return id > 0 ? QVariant(id) : QVariant();
}

// Tells typed text from a mask's own characters. Underscores are removed for good; slashes,
// hyphens and dots are removed only from the copy being tested. So "__/__/____" gives an empty
// string, "05/03/2020" comes back whole, and a half-typed "05/__/____" gives "05//", which is not
// empty and so goes on to the date check.
QString TextoDigitadoPessoa(const QLineEdit* edit) {
    QString texto = edit->text();
    texto.remove(u'_');
    return QString(texto).remove(u'/').remove(u'-').remove(u'.').trimmed().isEmpty()
               ? QString()
               : texto.trimmed();
}

// Answering no leaves the row in the editors, still being edited; nothing is cancelled.
void TGradeDocumentosPessoa::PostarSeConfirmado() {
    if (Editando() && Confirmar(QStringLiteral("Salvar as alterações no documento?"))) Postar();
}

// For leaving the page: here a no reloads the stored row, so the changes do not stay behind. After
// a yes the row can still be refused by Postar, and then it remains in edition.
void TGradeDocumentosPessoa::ConfirmarAoSairDaPagina() {
    if (!Editando()) return;
    if (Confirmar(QStringLiteral("Salvar as alterações no documento?")))
        Postar();
    else
        Cancelar();
}
