/*
 * Adds a party to an existing case, either by a new link or by bringing back one excluded before.
 * FormShow admits only a case in progress and loads the lists; Pesquisar fills SqlPesquisa, whose
 * current row is the choice that SalvarClick reads. SalvarClick gathers the data, has them judged,
 * asks for confirmation and then writes inside one TravaNumeracao block. When the chosen row is a
 * witness, ParteDaTestemunha first creates the party within that same block. Limpar closes
 * SqlPesquisa, so after a save a new search is needed before the next one.
 */
#include "records/FormAditarParteProcesso.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/LimitesColunas.h"
#include "framework/NumeracaoChaves.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "records/FormCadastrarParte.h"
#include "records/VinculoParteRegras.h"
#include "records/VinculosParte.h"

namespace {

// The party's link excluded before comes back with the amended data.
const QString kSqlReativarVinculo = QStringLiteral(
    "update tblProcessoParte set intTipoParticipacaoId = :intTipoParticipacaoId,\n"
    "       intQualificacaoId = :intQualificacaoId, bolSegredoJustica = "
    ":bolSegredoJustica,\n"
    "       bolParteAutora = :bolParteAutora, bolParteExcluida = 'N', bolPreso = "
    ":bolPreso,\n"
    "       strJustificativaAditamento = :strJustificativaAditamento\n"
    " where intProcessoParteId = :intProcessoParteId and intMunicipioComarcaId = "
    ":intMunicipioComarcaId");

// A new link of the party to the case.
const QString kSqlNovoVinculo = QStringLiteral(
    "insert into tblProcessoParte (intProcessoId, intParteId, intTipoParticipacaoId,\n"
    "       intQualificacaoId, bolSegredoJustica, bolParteAutora, "
    "bolParteExcluida, intMunicipioComarcaId,\n"
    "       bolPreso, strJustificativaExclusao, "
    "strJustificativaAditamento, bolSobrestamento)\n"
    "values (:intProcessoId, :intParteId, :intTipoParticipacaoId,\n"
    "       :intQualificacaoId, :bolSegredoJustica, :bolParteAutora, "
    "'N', :intMunicipioComarcaId,\n"
    "       :bolPreso, null, :strJustificativaAditamento, 'N')");

// Natural persons and witnesses with at least one document; a witness
// chosen here becomes a party when it is saved.
const QString kSqlPesquisaFisica = QStringLiteral(
    "select p.intParteId as Codigo, p.strParte as Nome,\n"
    "       max(td.strTipoDocumento || '-' || d.strDocumento) as Documento,\n"
    "       f.strMae as Mae, f.strPai as Pai, fnData103(f.dtaNascimento) as Nascimento, 'Parte "
    "Fisica' as Tipo\n"
    "  from tblParte p\n"
    "  join tblParteDocumento d on d.intParteId = p.intParteId\n"
    "  join tblTipoDocumento td on td.intTipoDocumentoId = d.intTipoDocumentoId\n"
    "  left join tblParteFisica f on f.intParteId = p.intParteId\n"
    " where p.intTipoParteId = 1 and p.strParte like :Nome escape ''\n"
    " group by p.intParteId, p.strParte, f.strMae, f.strPai, f.dtaNascimento\n"
    "union all\n"
    "select t.intTestemunhaId, t.strTestemunha,\n"
    "       max(td.strTipoDocumento || '-' || d.strNumeroDocumento),\n"
    "       t.strMae, t.strPai, fnData103(t.dtaNascimento), 'Testemunha'\n"
    "  from tblTestemunha t\n"
    "  join tblTestemunhaDocumento d on d.intTestemunhaId = t.intTestemunhaId\n"
    "  join tblTipoDocumento td on td.intTipoDocumentoId = d.intTipoDocumentoId\n"
    " where t.strTestemunha like :Nome escape ''\n"
    " group by t.intTestemunhaId, t.strTestemunha, t.strMae, t.strPai, t.dtaNascimento\n"
    " order by Nome, Tipo, Codigo");

// Legal persons and bodies with at least one document.
const QString kSqlPesquisaJuridica = QStringLiteral(
    "select p.intParteId as Codigo, p.strParte as RazaoSocial, j.strNomeFantasia as NomeFantasia,\n"
    "       min(td.strTipoDocumento || '-' || d.strDocumento) as Documento, 'Parte Juridica' as "
    "Tipo\n"
    "  from tblParte p\n"
    "  join tblParteDocumento d on d.intParteId = p.intParteId\n"
    "  join tblTipoDocumento td on td.intTipoDocumentoId = d.intTipoDocumentoId\n"
    "  left join tblParteJuridica j on j.intParteId = p.intParteId\n"
    " where p.intTipoParteId > 1 and p.strParte like :Nome escape ''\n"
    " group by p.intParteId, p.strParte, j.strNomeFantasia\n"
    " order by p.strParte");

// A witness turned into a party: the party row from the witness's name,
// address and contacts, registered in the session's district; its key comes
// from the table's sequence, as the party register takes it.
const QString kSqlParteDaTestemunha = QStringLiteral(
    "insert into tblParte (strParte, strEndereco, strComplemento, strBairro, strCEP,\n"
    "       intMunicipioId, strFoneResidencial, strFoneComercial, strCelular, strFax, strEmail,\n"
    "       intTipoParteId, intMunicipioComarcaId)\n"
    "select strTestemunha, strEndereco, strComplemento, strBairro, strCEP,\n"
    "       intMunicipioId, strFoneResidencial, strFoneComercial, strCelular, strFax, strEmail,\n"
    "       1, :intMunicipioComarcaId\n"
    "  from tblTestemunha where intTestemunhaId = :intTestemunhaId\n"
    "returning intParteId");

// Its natural-person row, from the witness's personal columns.
const QString kSqlParteFisicaDaTestemunha = QStringLiteral(
    "insert into tblParteFisica (intParteId, strPai, strMae, strResponsavel, dtaNascimento,\n"
    "       intEstadoCivilId, intNacionalidadeId, intProfissaoId, intGrauInstrucaoId,\n"
    "       strLocalTrabalho, bolSexo, intMunicipioNaturalidadeId, intMunicipioComarcaId)\n"
    "select :intParteId, strPai, strMae, strResponsavel, dtaNascimento,\n"
    "       intEstadoCivilId, intNacionalidadeId, intProfissaoId, intGrauInstrucaoId,\n"
    "       strLocalTrabalho, bolSexo, intMunicipioNaturalidadeId, :intMunicipioComarcaId\n"
    "  from tblTestemunha where intTestemunhaId = :intTestemunhaId");

// Its documents in full. A party holds one document of each type, so of two
// witness documents of one type the first registered is the one carried.
const QString kSqlDocumentosDaTestemunha = QStringLiteral(
    "insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento,\n"
    "       strOrgaoExpedidor, dtaEmissaoDocumento)\n"
    "select distinct on (intTipoDocumentoId) :intParteId, intTipoDocumentoId,\n"
    "       strNumeroDocumento, strOrgaoExpedidor, dtaEmissaoDocumento\n"
    "  from tblTestemunhaDocumento where intTestemunhaId = :intTestemunhaId\n"
    " order by intTipoDocumentoId, intTestemunhaDocumentoId");

// The qualifications a party may take, by name.
const QString kSqlQualificacoes = QStringLiteral(
    "select intQualificacaoId, strQualificacao from tblQualificacao"
    " order by strQualificacao");

}  // namespace

TFormAditarParteProcesso::TFormAditarParteProcesso(QWidget* dono)
    : TFormBasicoParteProcesso(dono, QStringLiteral("Aditar Parte ao Processo"),
                               QStringLiteral(" order by p.strParte"), QStringLiteral("&Partes")) {
    // These base form buttons are hidden, not destroyed, so inherited code that touches them still
    // finds valid objects.
    for (QToolButton* oculto : {Inserir, Imprimir, Localizar, Apagar}) oculto->hide();
    tsAditar = NovaAba(PageControl1, QStringLiteral("tsAditar"), QStringLiteral("Aditar"));
    tsPartesProcesso = NovaAba(PageControl1, QStringLiteral("tsPartesProcesso"),
                               QStringLiteral("Partes Processso"));

    auto* aditar = new QGridLayout(tsAditar);
    rbParteFisica = new QRadioButton(QStringLiteral("Parte Física"), tsAditar);
    rbParteFisica->setObjectName(QStringLiteral("rbParteFisica"));
    // One of the two must start checked. Both share the parent tsAditar, which makes them
    // exclusive, and the rest of the form tests only rbParteJuridica, taking "not checked" as
    // natural person.
    rbParteFisica->setChecked(true);
    rbParteJuridica = new QRadioButton(QStringLiteral("Parte Jurídica"), tsAditar);
    rbParteJuridica->setObjectName(QStringLiteral("rbParteJuridica"));
    edtNome = new TEdit(tsAditar, QStringLiteral("edtNome"));
    edtNome->Tag = 1;
    aditar->addWidget(rbParteFisica, 0, 0);
    aditar->addWidget(rbParteJuridica, 0, 1);
    LinhaRotulada(aditar, 1, 0, Rotulo(tsAditar, {}, QStringLiteral("Parte a Aditar:")), edtNome);
    aditar->addWidget(GradePesquisa(tsAditar), 2, 0, 1, 2);
    // The link fields start at row 3 and the justification at row 6, so the fields have rows 3 to
    // 5; another row of fields means moving the justification down.
    CriarCamposVinculo(aditar, tsAditar, 3);
    strJustificativaAditamento = new TMemo(tsAditar, QStringLiteral("strJustificativaAditamento"));
    strJustificativaAditamento->Tag = 1;
    // Ties the memo's length to the column that both the insert and the re-activating update
    // write.
    LimitarPelaColuna(strJustificativaAditamento, QStringLiteral("tblProcessoParte"),
                      QStringLiteral("strJustificativaAditamento"));
    aditar->addWidget(Rotulo(tsAditar, {}, QStringLiteral("Justificativa:")), 6, 0);
    aditar->addWidget(strJustificativaAditamento, 7, 0, 1, 2);

    // Filled by LerPartesVinculadas, when the form is shown and again after each successful save.
    grdPartes = GradePartesVinculadas(tsPartesProcesso, QStringLiteral("grdPartes"));

    // Only created here; FormShow opens it and hands it to the combo. The form owns it.
    SqlQualificacao =
        new TADOQuery(this, QStringLiteral("SqlQualificacao"), Sessao().Conexao, kSqlQualificacoes);
    SqlQualificacao->Tag = 1;

    connect(edtNome, &QLineEdit::returnPressed, this, [this] { Pesquisar(); });
    connect(btnPartes, &QToolButton::clicked, this, [this] { btnPartesClick(); });
}

// The base step comes first because the status is then read from the base form's label. A case
// with another status closes the form before the linked parties and qualifications are read.
void TFormAditarParteProcesso::FormShow() {
    TFormBasicoParteProcesso::FormShow();
    LerParticipacoes();
    // Upper-casing lets "Tramitando" pass as well; any other text, an empty label included, counts
    // as invalid.
    StatusInvalido = lblProcessoStatus->text().toUpper() != QLatin1String("TRAMITANDO");
    if (StatusInvalido) {
        MensagemAviso(QStringLiteral("Status do processo inválido para esta operação."));
        Close();
        return;
    }
    LerPartesVinculadas();
    // Closing before opening runs the query again, so a form shown a second time lists the current
    // qualifications. The combo gets its list before its value, since "0" has to be looked up in
    // that list; Limpar returns to the same "0".
    SqlQualificacao->Close();
    SqlQualificacao->Open();
    intQualificacaoId->DefinirConsulta(*SqlQualificacao);
    intQualificacaoId->SetLookupValue(QStringLiteral("0"));
}

void TFormAditarParteProcesso::AlternarClick() {
    TFormBasicoParteProcesso::AlternarClick();
    LerParticipacoes();
    // Set after the base's own step, so the box ends up checked whatever state that step left.
    BolEscolherProcesso->setChecked(true);
}

// Closing SqlPesquisa matters as much as emptying the fields: without an active result SalvarClick
// sees no chosen party, so pressing save again cannot repeat the last one. The kind of person and
// the case stay as they are.
void TFormAditarParteProcesso::Limpar() {
    edtNome->clear();
    intTipoParticipacaoId->SetLookupValue({});
    intQualificacaoId->SetLookupValue(QStringLiteral("0"));
    strJustificativaAditamento->clear();
    bolPreso->setChecked(false);
    bolSegredoJustica->setChecked(false);
    SqlPesquisa->Close();
}

void TFormAditarParteProcesso::InserirClick() {
    // Taken before the page is cleared, so that the same case is opened again below.
    const int processo = ProcessoId();
    PageControl1->setCurrentWidget(tsAditar);
    Limpar();
    AbrirProcesso(processo);
    rbParteFisica->setFocus();
}

void TFormAditarParteProcesso::Pesquisar() {
    const QString nome = edtNome->text().trimmed();
    // A blank name does nothing and leaves the previous result in place.
    if (nome.isEmpty()) return;
    // The two statements return different columns, so the old result is dropped before the text
    // changes.
    SqlPesquisa->Close();
    SqlPesquisa->setSql(rbParteJuridica->isChecked() ? kSqlPesquisaJuridica : kSqlPesquisaFisica);
    // The name may lie anywhere: "SILVA" becomes "%SILVA%". A "%" or "_" typed by the user works
    // as a wildcard, because the statements switch the escape character off with escape ''.
    SqlPesquisa->ParamByName("Nome") = QString(u'%' + nome + u'%');
    SqlPesquisa->Open();
    // The query stays open with no rows, which SalvarClick treats like a closed one: nothing
    // chosen.
    if (SqlPesquisa->IsEmpty()) {
        MensagemAviso(QStringLiteral("Nenhum registro Encontrado!"));
        edtNome->setFocus();
    }
}

// A refusal, a declined question or a database error returns before Limpar, so what the user typed
// remains for another try.
void TFormAditarParteProcesso::SalvarClick() {
    TSessao& sessao = Sessao();
    const int processoId = ProcessoId();
    DadosAditamentoParte dados;
    dados.ParteSelecionada = SqlPesquisa->Active() && !SqlPesquisa->IsEmpty();
    dados.TipoParticipacaoId =
        intTipoParticipacaoId->ValorDaColuna(QStringLiteral("intTipoParticipacaoId"));
    dados.Qualificacao = intQualificacaoId->LookupValue();
    const QString justificativa = strJustificativaAditamento->Text();
    dados.Justificativa = justificativa;
    int codigo = 0;
    bool testemunha = false;
    if (dados.ParteSelecionada) {
        // Codigo is a party's id or a witness's id depending on Tipo, and the same number may
        // exist in both tables: party 15 and witness 15 are different people. Tipo therefore has
        // to be read along with it. The legal person search returns no witnesses, hence the test
        // of the radio button first.
        codigo = SqlPesquisa->FieldByName("Codigo").AsInteger();
        testemunha = !rbParteJuridica->isChecked() &&
                     SqlPesquisa->FieldByName("Tipo").AsString() == QLatin1String("Testemunha");
        // A witness is no party yet and has no link.
        if (!testemunha) dados.Vinculos = VinculosDaParte(sessao, processoId, codigo);
    }
    // The steps below rely on this having stopped a save without a chosen row, since the name is
    // read from the current row of SqlPesquisa.
    if (const std::optional<Recusa> recusa = RecusaAditamentoParte(dados)) {
        MostrarMensagemRecusa(*recusa);
        return;
    }
    // An excluded link of the party is re-activated rather than doubled.
    const int vinculoExcluido = VinculoParaReativar(dados.Vinculos);
    const QString nome =
        SqlPesquisa->FieldByName(rbParteJuridica->isChecked() ? "RazaoSocial" : "Nome").AsString();
    if (!Confirmar(QStringLiteral("Tem Certeza que você quer ADITAR a Parte ") + nome.trimmed() +
                   QStringLiteral(" com a seguinte justificativa: ") + justificativa.trimmed() +
                   u'?'))
        return;

    try {
        // The key joins district and case: district 3 and case 1200 give "3:1200". The guard is
        // declared inside the try so that it is destroyed, and the work undone, before the handler
        // shows its message.
        TravaNumeracao trava(sessao.Conexao, QStringLiteral("tblProcessoParte"),
                             QStringLiteral("%1:%2").arg(sessao.ComarcaId).arg(processoId));
        // Runs under the guard, so if the link cannot be written, the party just made from the
        // witness is undone too.
        const int parteId = testemunha ? ParteDaTestemunha(codigo) : codigo;
        // The update finds its row by the link's own key and needs neither case nor party; the
        // insert needs both and no link key.
        Query gravar(sessao.Conexao, vinculoExcluido > 0 ? kSqlReativarVinculo : kSqlNovoVinculo);
        if (vinculoExcluido > 0) {
            gravar.ParamByName("intProcessoParteId") = vinculoExcluido;
        } else {
            gravar.ParamByName("intProcessoId") = processoId;
            gravar.ParamByName("intParteId") = parteId;
        }
        // Binds the values both statements share: participation, qualification, secrecy, author
        // side and prison flag. A column added to one statement only must not be bound there.
        ParametrosDoVinculo(gravar);
        gravar.ParamByName("strJustificativaAditamento") = justificativa;
        gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        gravar.ExecSQL();
        // Has to be the last step: an exception before it skips it, and the guard then undoes
        // everything since the lock.
        trava.Concluir();
    } catch (const ErroBanco&) {
        // The lock's guard has already undone the work on leaving the block.
        MensagemAviso(QStringLiteral("Não foi possível inserir a testemunha como parte!"));
        return;
    }
    // Clearing empties the search, and the list is read again before the message, so the new link
    // is already in the grid when the user is told.
    Limpar();
    LerPartesVinculadas();
    MensagemAviso(QStringLiteral("Parte Aditada!"));
    rbParteFisica->setFocus();
}

// Copies a witness into the party tables and returns the new party's id; the witness's rows are
// only read. It opens no transaction of its own, so call it inside the caller's guard, or a
// failure midway would leave a party without its personal data or documents. Errors leave as
// ErroBanco, which SalvarClick catches.
int TFormAditarParteProcesso::ParteDaTestemunha(int testemunhaId) {
    TSessao& sessao = Sessao();
    Query parte(sessao.Conexao, kSqlParteDaTestemunha);
    parte.ParamByName("intTestemunhaId") = testemunhaId;
    parte.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    // Opened rather than executed because the insert returns the generated key as a row. With no
    // matching witness the select inserts nothing and the result is empty.
    parte.Open();
    // The witness was deleted after the search: there is nobody to add.
    if (parte.IsEmpty()) throw ErroBanco(QStringLiteral("Testemunha não encontrada."));
    const int parteId = parte.FieldByName("intParteId").AsInteger();

    // Needs the party's key, so it can only follow the first insert.
    Query fisica(sessao.Conexao, kSqlParteFisicaDaTestemunha);
    fisica.ParamByName("intParteId") = parteId;
    fisica.ParamByName("intTestemunhaId") = testemunhaId;
    fisica.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    fisica.ExecSQL();

    // Of two documents of type 2 with ids 10 and 14, the one with id 10 is copied: distinct on
    // keeps the first row of each type in the order by, which must therefore begin with the type.
    // This statement has no district parameter, unlike the two above.
    Query documentos(sessao.Conexao, kSqlDocumentosDaTestemunha);
    documentos.ParamByName("intParteId") = parteId;
    documentos.ParamByName("intTestemunhaId") = testemunhaId;
    documentos.ExecSQL();
    return parteId;
}

// The registration form gives back a name, not an id, so the new party is found by the usual
// search and still has to be chosen among those with a similar name. An empty name clears the edit
// and starts no search.
void TFormAditarParteProcesso::btnPartesClick() {
    auto cadastro = TFormModelo::Criar<TFormCadastrarParte>(this);
    cadastro->PermiteAlterarCadastro = false;
    cadastro->CadastrarNovaParte();
    edtNome->setText(cadastro->NomeParte());
    if (!edtNome->text().trimmed().isEmpty()) Pesquisar();
}
