/*
 * Maintains the judges' register: lists them, checks and saves one, and deletes one without links.
 * SalvarClick gathers a DadosJuiz in stages, and RecusaJuiz judges it twice: first on the typed
 * fields alone, then with the answers of the personnel service and the database. Only then does
 * Gravar insert or update, after which the list is reopened on the judge. Whether the record is
 * new is read from the state of the Inserir button, so the handlers that enable it again also end
 * the insertion.
 */
#include "admin/FormJuiz.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QToolButton>

#include "admin/JuizesVarasRegras.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

const QString kSqlJuizes = QStringLiteral("select * from tblJuiz order by strJuiz, intJuizId");

// The municipalities of an address: those of first-instance districts and
// those that are no district.
const QString kSqlMunicipios = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m left join tblUF u on u.intUFId = m.intUFId"
    " where m.intTipoComarcaId = 1 or m.intTipoComarcaId is null"
    " order by m.strMunicipio, m.intMunicipioId");

// Compares the name exactly, so callers pass it trimmed and in upper case, the form in which
// Gravar stores it. It doesn't leave out the judge's own row and so suits new judges only.
const QString kSqlNomeRepetido =
    QStringLiteral("select count(*) from tblJuiz where strJuiz = :strJuiz");
// Looks for the number on any other judge. "is distinct from" makes one statement serve both
// cases: with key 7 bound, row 7 is left out; with null bound for a new judge, every row holding
// the number counts. A plain "<>" against null would match no row at all.
const QString kSqlMatriculaRepetida = QStringLiteral(
    "select count(*) from tblJuiz where intMatriculaId = :intMatriculaId"
    "   and intJuizId is distinct from cast(:intJuizId as integer)");

const QString kSqlVinculos = QStringLiteral("select fnVinculosJuiz(:intJuizId)");

// The single :numero fills both the key and the registration number, which keeps the two equal
// from the start.
const QString kSqlInserir = QStringLiteral(
    "insert into tblJuiz (intJuizId, intMatriculaId, strJuiz, strEndereco, strComplemento,"
    " strBairro, strCEP, intMunicipioId, strFoneResidencial, strFoneComercial, strCelular, strFax,"
    " strEmail)"
    " values (:numero, :numero, :strJuiz, :strEndereco, :strComplemento, :strBairro, :strCEP,"
    " :intMunicipioId, :strFoneResidencial, :strFoneComercial, :strCelular, :strFax, :strEmail)");

// The key changes with the number: the rows naming the judge follow it.
const QString kSqlAlterar = QStringLiteral(
    "update tblJuiz set intJuizId = :numero, intMatriculaId = :numero, strJuiz = :strJuiz,"
    " strEndereco = :strEndereco, strComplemento = :strComplemento, strBairro = :strBairro,"
    " strCEP = :strCEP, intMunicipioId = :intMunicipioId,"
    " strFoneResidencial = :strFoneResidencial, strFoneComercial = :strFoneComercial,"
    " strCelular = :strCelular, strFax = :strFax, strEmail = :strEmail"
    " where intJuizId = :intJuizId");

const QString kSqlApagar = QStringLiteral("delete from tblJuiz where intJuizId = :intJuizId");

}  // namespace

// Reads the settings afresh at each call, so a changed file takes effect at the next save. Without
// a server it returns early with an empty Endereco, which SalvarClick takes as "no check". The
// port and time limit defaults apply only where the key is absent.
ServicoPessoal ServicoPessoal::DaInstalacao() {
    const QSettings instalacao(ConfiguracaoInstalacao::CaminhoArquivo(), QSettings::IniFormat);
    ServicoPessoal servico;
    const QString servidor =
        instalacao.value(QStringLiteral("pessoal/servidor")).toString().trimmed();
    servico.TempoLimiteMs =
        instalacao.value(QStringLiteral("pessoal/tempoLimiteMs"), 10000).toInt();
    if (servidor.isEmpty()) return servico;
    servico.Endereco.setScheme(QStringLiteral("http"));
    servico.Endereco.setHost(servidor);
    servico.Endereco.setPort(instalacao.value(QStringLiteral("pessoal/porta"), 81).toInt());
    return servico;
}

TFormJuiz::TFormJuiz(QWidget* dono) : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Cadastrar Juiz"));
    Consultar->hide();
    ToolButton7->hide();
    // The list is not printed from here.
    Imprimir->hide();
    // Judges serve every district: the district is none of their columns.
    intMunicipioComarcaId->Tag = 1;

    auto* grade = new QGridLayout(AreaCliente);
    intJuizId = new TwwDBEdit(AreaCliente, QStringLiteral("intJuizId"));
    intJuizId->hide();
    // Creates a label and its edit on the same grid row, storing the label in the member passed by
    // reference. Labels sit in columns 0, 2 and 4; an edit of width 3 starting after column 0
    // covers columns 1 to 3, leaving column 4 for the next label.
    auto campo = [&](QLabel*& rotulo, const char* nome, const char* rotuloNome,
                     const QString& texto, int linha, int coluna, int largura, int maximo) {
        rotulo = Rotulo(AreaCliente, QString::fromLatin1(rotuloNome), texto);
        auto* edit = LinhaRotulada(grade, linha, coluna, rotulo,
                                   new TwwDBEdit(AreaCliente, QString::fromLatin1(nome)), largura);
        edit->setMaxLength(maximo);
        return edit;
    };
    strJuiz = campo(lblJuiz, "strJuiz", "lblJuiz", QStringLiteral("Juiz: *"), 0, 0, 3, 150);
    // Nine digits at most: 999999999 still fits a 32-bit int, so the toInt in SalvarClick can't
    // overflow.
    intMatriculaId = campo(lblMatricula, "intMatriculaId", "lblMatricula",
                           QStringLiteral("Matrícula: *"), 0, 4, 1, 9);
    strEndereco =
        campo(lblEndereco, "strEndereco", "lblEndereco", QStringLiteral("Endereço:"), 1, 0, 3, 150);
    strComplemento = campo(lblComplemento, "strComplemento", "lblComplemento",
                           QStringLiteral("Complemento:"), 1, 4, 1, 50);
    strBairro = campo(lblBairro, "strBairro", "lblBairro", QStringLiteral("Bairro:"), 2, 0, 1, 50);
    lblCEP = Rotulo(AreaCliente, QStringLiteral("lblCEP"), QStringLiteral("CEP:"));
    strCEP =
        LinhaRotulada(grade, 2, 2, lblCEP, new TMaskEdit(AreaCliente, QStringLiteral("strCEP")));
    strCEP->SetEditMask(QStringLiteral("#####-###"));
    lblMunicipio =
        Rotulo(AreaCliente, QStringLiteral("lblMunicipio"), QStringLiteral("Município:"));
    intMunicipioId =
        LinhaRotulada(grade, 2, 4, lblMunicipio,
                      new TwwDBLookupCombo(AreaCliente, QStringLiteral("intMunicipioId")));
    intMunicipioId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioId->Selected = {QStringLiteral("strMunicipio\t30\tMunicípio"),
                                QStringLiteral("strSigla\t4\tUF")};
    strFoneResidencial = campo(lblFoneResidencial, "strFoneResidencial", "lblFoneResidencial",
                               QStringLiteral("Fone Residencial:"), 3, 0, 1, 20);
    strFoneComercial = campo(lblFoneComercial, "strFoneComercial", "lblFoneComercial",
                             QStringLiteral("Fone Comercial:"), 3, 2, 1, 20);
    strCelular =
        campo(lblCelular, "strCelular", "lblCelular", QStringLiteral("Celular:"), 3, 4, 1, 30);
    strFax = campo(lblFax, "strFax", "lblFax", QStringLiteral("Fax:"), 4, 0, 1, 30);
    strEmail = campo(lblEmail, "strEmail", "lblEmail", QStringLiteral("E-mail:"), 4, 2, 3, 100);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    grade->setColumnStretch(5, 1);

    Eventos->Registrar(
        {{QStringLiteral("strJuiz"), QuandoControle::Sair, [this] { strJuizExit(); }},
         {QStringLiteral("intMatriculaId"), QuandoControle::Tecla, [](QKeyEvent& tecla) {
              // Navigation keys pass; any other key that is no digit is dropped.
              if (tecla.text().isEmpty() && tecla.key() != Qt::Key_Backspace) return false;
              // True drops the key, hence the negation. Backspace comes here even when it carries
              // no text, so TeclaDeMatricula has to let it through.
              return !TeclaDeMatricula(tecla.key(), tecla.text());
          }}});

    SqlPrincipal->setSql(kSqlJuizes);
    wwDBGrid1->SetSelected(
        {QStringLiteral("strJuiz\t50\tJuiz"), QStringLiteral("intJuizId\t10\tCódigo")});
}

void TFormJuiz::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intJuizId;
    CampoLocalizar = QStringLiteral("strJuiz");
}

void TFormJuiz::FormShow() {
    Query municipios(Sessao().Conexao, kSqlMunicipios);
    municipios.Open();
    intMunicipioId->DefinirConsulta(municipios);
    TFormBasicoAdministracao::FormShow();
}

// There is no separate flag: a disabled Inserir means a new judge is being entered. Enabling that
// button before the save is over would turn the insertion into an update.
bool TFormJuiz::Novo() const {
    return !Inserir->isEnabled();
}

// Runs a query whose first column is a number and returns it. The map's keys must be the parameter
// names used in the SQL; an invalid QVariant is passed on for null.
int TFormJuiz::Contar(const QString& sql, const QVariantMap& parametros) {
    Query contagem(Sessao().Conexao, sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        contagem.ParamByName(it.key()) = it.value();
    contagem.Open();
    return contagem.Fields(0).AsInteger();
}

// Early check of the name alone, when the field is left: "-" is passed instead of the typed
// number, which may not be filled in yet. The database is asked only for a new judge with a name.
// The outcome is lowered to a warning, as SalvarClick repeats both checks before writing.
void TFormJuiz::strJuizExit() {
    std::optional<Recusa> recusa;
    if (strJuiz->text().trimmed().isEmpty())
        recusa = RecusaJuiz({strJuiz->text(), QStringLiteral("-")});
    else if (Novo() && Contar(kSqlNomeRepetido, {{QStringLiteral("strJuiz"),
                                                  strJuiz->text().trimmed().toUpper()}}) > 0)
        recusa = RecusaJuiz({strJuiz->text(), QStringLiteral("-"), true, std::nullopt, true});
    if (!recusa) return;
    recusa->Tipo = TipoMensagem::Aviso;
    MostrarRecusaNaTela(this, *recusa);
}

void TFormJuiz::SalvarClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, early returns and exceptions included.
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;

    DadosJuiz dados;
    dados.Nome = strJuiz->text().trimmed().toUpper();
    dados.Matricula = intMatriculaId->text().trimmed();
    dados.Novo = Novo();
    // First pass, on the typed fields only, so that incomplete data is refused before the network
    // and the database are used.
    if (const std::optional<Recusa> recusa = RecusaJuiz(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    const ServicoPessoal servico = ServicoPessoal::DaInstalacao();
    if (!servico.Endereco.isEmpty()) {
        dados.Consulta =
            ConsultarMatricula(servico.Endereco, dados.Matricula, servico.TempoLimiteMs);
        // A failed consultation is reported but doesn't end the save here; the answer stays in
        // dados.Consulta for the second RecusaJuiz to weigh.
        if (*dados.Consulta == RespostaMatricula::Falha) MensagemErro(MensagemFalhaMatricula());
    }
    const int numero = dados.Matricula.toInt();
    // An existing judge would find his own row under his own name, so only a new one is checked.
    if (dados.Novo)
        dados.NomeRepetido =
            Contar(kSqlNomeRepetido, {{QStringLiteral("strJuiz"), dados.Nome}}) > 0;
    QVariantMap matricula{{QStringLiteral("intMatriculaId"), numero}};
    // The key as read, not the number just typed: it leaves the judge's own row out of the search
    // even when his number is being changed.
    matricula.insert(QStringLiteral("intJuizId"),
                     dados.Novo ? QVariant() : QVariant(intJuizId->text().toInt()));
    dados.MatriculaRepetida = Contar(kSqlMatriculaRepetida, matricula) > 0;
    if (const std::optional<Recusa> recusa = RecusaJuiz(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // On a database error the handler returns before the list is reopened, so the typed values
    // stay on screen for another attempt.
    try {
        Gravar(dados.Novo, numero);
    } catch (const ErroBanco&) {
        MensagemErro(dados.Novo
                         ? QStringLiteral("Erro ao inserir juiz. Tente novamente. Se o erro "
                                          "persitir, entre em conato com a informática.")
                         : QStringLiteral("Erro ao atualizar dados do juiz. Tente novamente. "
                                          "Se o erro persitir, entre em conato com a "
                                          "informática."));
        return;
    }
    SqlPrincipal->Close();
    SqlPrincipal->Open();
    // Uses the upper-cased name, as stored by Gravar; the typed spelling might not match.
    SqlPrincipal->Locate(u"strJuiz", dados.Nome);
    Apagar->setText(QStringLiteral("&Apagar"));
    for (QToolButton* botao : {Inserir, Imprimir, Localizar, Fechar}) botao->setEnabled(true);
}

// Writes the judge without checking anything; SalvarClick does that first and catches the
// ErroBanco. Name and address are trimmed and upper-cased, while postcode, phones and e-mail go as
// they stand in their fields. Changing number 123 to 456 binds numero = 456 and intJuizId = 123,
// so the row is found by its old key and given the new one.
void TFormJuiz::Gravar(bool novo, int numero) {
    Query gravar(Sessao().Conexao, novo ? kSqlInserir : kSqlAlterar);
    gravar.ParamByName("numero") = numero;
    gravar.ParamByName("strJuiz") = strJuiz->text().trimmed().toUpper();
    gravar.ParamByName("strEndereco") = strEndereco->text().trimmed().toUpper();
    gravar.ParamByName("strComplemento") = strComplemento->text().trimmed().toUpper();
    gravar.ParamByName("strBairro") = strBairro->text().trimmed().toUpper();
    gravar.ParamByName("strCEP") = strCEP->text();
    // Without a municipality the judge's is 0, also when an existing judge loses his.
    gravar.ParamByName("intMunicipioId") = intMunicipioId->LookupValue().toInt();
    gravar.ParamByName("strFoneResidencial") = strFoneResidencial->text();
    gravar.ParamByName("strFoneComercial") = strFoneComercial->text();
    gravar.ParamByName("strCelular") = strCelular->text();
    gravar.ParamByName("strFax") = strFax->text();
    gravar.ParamByName("strEmail") = strEmail->text();
    // Only kSqlAlterar has this parameter; a new judge has no earlier key.
    if (!novo) gravar.ParamByName("intJuizId") = intJuizId->text().toInt();
    gravar.ExecSQL();
}

void TFormJuiz::ApagarClick() {
    // The button's caption decides what a click does, ampersand included, so changing the text
    // elsewhere would send a cancelled insertion down the deletion path.
    if (Apagar->text() == QLatin1String("&Cancelar")) {
        // A new judge given up: back to the list, without a question.
        SqlPrincipal->Close();
        SqlPrincipal->Open();
        Apagar->setText(QStringLiteral("&Apagar"));
        for (QToolButton* botao : {Inserir, Imprimir, Localizar, Fechar}) botao->setEnabled(true);
        return;
    }
    // No key means no current judge, as with an empty list.
    if (intJuizId->text().isEmpty()) return;
    // Links are counted before the question is asked, so the user isn't asked to confirm a
    // deletion that would be refused.
    if (const std::optional<Recusa> recusa = RecusaExclusaoJuiz(
            Contar(kSqlVinculos, {{QStringLiteral("intJuizId"), intJuizId->text().toInt()}}))) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja apagar o registro!"))) return;
    Query apagar(Sessao().Conexao, kSqlApagar);
    apagar.ParamByName("intJuizId") = intJuizId->text().toInt();
    apagar.ExecSQL();
    SqlPrincipal->Close();
    SqlPrincipal->Open();
}
